// The tables of cases of libsll's insertions and deletions: the list
// before, the argument, the exact output (every row types "9" when asked)
// and the values left. sll_insert_test.cpp and sll_delete_test.cpp run them,
// and so do the graded exercises sll/insert_n_pos and sll/delete_at_middle
// (exercises/sll/), each on the rows of its operation.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "libsll.h"

namespace sll_cases {

// create_node writes this before it reads, with no newline after it. A row that makes a node
// expects it exactly once, and a refused insertion must not show it at all. The typed value comes
// from standard input, so it is no part of the expected text.
inline constexpr char prompt[] = "\nEnter The Data:";
// node_count prints this on each call with a null head, with no separator between repeats. It must
// stay identical to the literal in node_count.cpp.
inline constexpr char empty_count[] = "Linked List is empty";
// create_node prints this after the prompt, once the value has already been consumed. The
// insertions then hand back the list unchanged, so the full output of such a call is the prompt
// followed by this text.
inline constexpr char malloc_failed[] = "\nMalloc Is failed...";

// One row of an operation table: the list before, the argument, the exact
// output and the values left. Operations without an argument ignore it.
using Op = node *(*)(node *, int);
// An operation that takes only the head, in a table of Op.
template <node *(*Fn)(node *)> node *head_only(node *head, int) {
    // Fn is a template argument, so each instantiation is a plain function whose address converts
    // to Op. The unnamed int is dropped; rows built this way pass 0 for it.
    return Fn(head);
}
// An aggregate, so the order of the fields is the order of the values in every row's braces, and
// moving a field means rewriting both tables. Lists are held as values, not nodes, because the
// operations relink and free nodes; a row can therefore be used again after it has run.
struct Case {
    // Unique within its table only: begin_empty and middle_empty, for instance, occur in both
    // tables.
    const char *name;
    // The returned head must replace the one passed in, which may already be freed (delete_begin)
    // or no longer be first (insert_begin).
    Op op;
    // Values from the head onward; no values stands for the null head.
    std::vector<int> before;
    // A 1-based position for the n_pos operations, a value to search for in the num ones.
    int arg;
    // Newlines count: a message sent with puts ends in one, a message sent with fputs does not.
    std::string out;
    // Values from the returned head onward. A refused call repeats the values of before, which
    // shows that nothing was relinked.
    std::vector<int> after;
};

// Failure messages name the row rather than dump its bytes.
inline void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

namespace insertion {

// What the insertions print.
inline const std::string P = prompt;
// The number of E in a row is the number of node_count calls made on the empty list. insert_n_pos
// at position 1 tests 1 > 0, then 1 != 0 + 1, then 1 == 0 + 1, hence E + E + E before the prompt;
// position 0 fails the first test and is refused after one call. Storing the count in a variable
// there would break these rows.
inline const std::string E = empty_count;
// The last newline comes from puts, not from position_wrong_line itself.
inline const std::string wrong = "\nSorry Your Given position Is Wrong.....\n";
// Sent with fputs, so no newline follows. The search by value never calls node_count, so an empty
// list yields this text alone, without E.
inline const std::string not_found = "Your number Not Found In Linked List";

// Every row types "9" when asked; a row that prints no prompt must leave it unread.
inline const Case insert_cases[] = {
    {"begin_empty", head_only<insert_begin>, {}, 0, P, {9}},
    {"begin_front", head_only<insert_begin>, {1, 2}, 0, P, {9, 1, 2}},
    {"end_empty", head_only<insert_end>, {}, 0, P, {9}},
    {"end_back", head_only<insert_end>, {1, 2}, 0, P, {1, 2, 9}},

    {"n_pos_first", insert_n_pos, {1, 2, 3}, 1, P, {9, 1, 2, 3}},
    {"n_pos_second", insert_n_pos, {1, 2, 3}, 2, P, {1, 9, 2, 3}},
    {"n_pos_count", insert_n_pos, {1, 2, 3}, 3, P, {1, 2, 9, 3}},
    {"n_pos_count_plus_one_appends", insert_n_pos, {1, 2, 3}, 4, P, {1, 2, 3, 9}},
    {"n_pos_count_plus_two_refused", insert_n_pos, {1, 2, 3}, 5, wrong, {1, 2, 3}},
    {"n_pos_zero_refused", insert_n_pos, {1, 2, 3}, 0, wrong, {1, 2, 3}},
    {"n_pos_negative_refused", insert_n_pos, {1, 2, 3}, -4, wrong, {1, 2, 3}},
    {"n_pos_empty_one", insert_n_pos, {}, 1, E + E + E + P, {9}},
    {"n_pos_empty_two_refused", insert_n_pos, {}, 2, E + E + wrong, {}},
    {"n_pos_empty_zero_refused", insert_n_pos, {}, 0, E + wrong, {}},

    {"before_n_pos_first", insert_before_n_pos, {1, 2, 3}, 1, P, {9, 1, 2, 3}},
    {"before_n_pos_count", insert_before_n_pos, {1, 2, 3}, 3, P, {1, 2, 9, 3}},
    {"before_n_pos_count_plus_one_refused", insert_before_n_pos, {1, 2, 3}, 4, wrong, {1, 2, 3}},
    {"before_n_pos_zero_refused", insert_before_n_pos, {1, 2, 3}, 0, wrong, {1, 2, 3}},
    {"before_n_pos_empty_refused", insert_before_n_pos, {}, 1, E + wrong, {}},

    {"after_n_pos_first", insert_after_n_pos, {1, 2, 3}, 1, P, {1, 9, 2, 3}},
    {"after_n_pos_count_appends", insert_after_n_pos, {1, 2, 3}, 3, P, {1, 2, 3, 9}},
    {"after_n_pos_beyond_refused", insert_after_n_pos, {1, 2, 3}, 4, wrong, {1, 2, 3}},
    {"after_n_pos_zero_after_head", insert_after_n_pos, {1, 2, 3}, 0, P, {1, 9, 2, 3}},
    {"after_n_pos_negative_after_head", insert_after_n_pos, {1, 2, 3}, -3, P, {1, 9, 2, 3}},
    {"after_n_pos_empty_zero", insert_after_n_pos, {}, 0, E + E + P, {9}},
    {"after_n_pos_empty_negative_refused", insert_after_n_pos, {}, -1, E + E + wrong, {}},
    {"after_n_pos_empty_one_refused", insert_after_n_pos, {}, 1, E + wrong, {}},

    {"before_num_in_head", insert_before_num_pos, {1, 2, 3}, 1, P, {9, 1, 2, 3}},
    {"before_num_in_last", insert_before_num_pos, {1, 2, 3}, 3, P, {1, 2, 9, 3}},
    {"before_num_first_of_duplicates", insert_before_num_pos, {1, 2, 2}, 2, P, {1, 9, 2, 2}},
    {"before_num_missing", insert_before_num_pos, {1, 2, 3}, 7, not_found, {1, 2, 3}},
    {"before_num_empty", insert_before_num_pos, {}, 7, not_found, {}},

    {"after_num_in_last_appends", insert_after_num_pos, {1, 2, 3}, 3, P, {1, 2, 3, 9}},
    {"after_num_in_head", insert_after_num_pos, {1, 2, 3}, 1, P, {1, 9, 2, 3}},
    {"after_num_first_of_duplicates", insert_after_num_pos, {2, 5, 2}, 2, P, {2, 9, 5, 2}},
    {"after_num_missing", insert_after_num_pos, {1, 2, 3}, 7, not_found, {1, 2, 3}},
    {"after_num_empty", insert_after_num_pos, {}, 7, not_found, {}},

    {"middle_empty", head_only<insert_middle>, {}, 0, E + "\nList Is Empty", {}},
    {"middle_of_1", head_only<insert_middle>, {1}, 0, P, {1, 9}},
    {"middle_of_2", head_only<insert_middle>, {1, 2}, 0, P, {1, 9, 2}},
    {"middle_of_3", head_only<insert_middle>, {1, 2, 3}, 0, P, {1, 9, 2, 3}},
    {"middle_of_4", head_only<insert_middle>, {1, 2, 3, 4}, 0, P, {1, 2, 9, 3, 4}},
    {"middle_of_5", head_only<insert_middle>, {1, 2, 3, 4, 5}, 0, P, {1, 2, 9, 3, 4, 5}},
    {"middle_of_6", head_only<insert_middle>, {1, 2, 3, 4, 5, 6}, 0, P, {1, 2, 3, 9, 4, 5, 6}},
    {"middle_of_7",
     head_only<insert_middle>,
     {1, 2, 3, 4, 5, 6, 7},
     0,
     P,
     {1, 2, 3, 9, 4, 5, 6, 7}},

    {"penultimate_empty", head_only<penultimate_node>, {}, 0, "\nLinked List Is Empty\n", {}},
    {"penultimate_of_1", head_only<penultimate_node>, {1}, 0, P, {9, 1}},
    {"penultimate_of_2", head_only<penultimate_node>, {1, 2}, 0, P, {1, 9, 2}},
    {"penultimate_of_3", head_only<penultimate_node>, {1, 2, 3}, 0, P, {1, 2, 9, 3}},
};

} // namespace insertion

namespace deletion {

// What the deletions print.
inline const std::string E = empty_count;
// The operations taking a position or a value test the head before counting, so no E precedes
// this. delete_begin, delete_end and delete_at_middle word or capitalise their message
// differently, and their rows spell it out.
inline const std::string is_empty = "\nList Is empty";
// Unlike insertion::wrong, this has no final newline, since it goes out through fputs. It also
// appears in middle_of_1, where 1 / 2 gives position 0 and delete_n_pos refuses it.
inline const std::string wrong = "\nYour Position Is wrong";
// delete_before_num_pos also prints this when only the head holds the value, because its search
// starts at the second node. With 7 1 7 and the value 7, it passes over the head, matches the
// third node and releases the 1.
inline const std::string not_found = "\nNumber is Not Found In Linked List\n";
// Must match the literal in delete_after_num_pos byte for byte, spelling included, plus the
// newline added by puts.
inline const std::string in_last = "\nDeletion Not Possible Becasue Given Number is In last Node\n";

// No deletion calls create_node, so no row here expects a prompt. The middle rows pin the
// truncating count / 2: five nodes give position 2 and six give position 3, while two give
// position 1, so the head goes. In after_num_first_of_duplicates the first 2 decides, so the 5
// behind it is released and the later 2 stays.
inline const Case delete_cases[] = {
    {"begin_empty", head_only<delete_begin>, {}, 0, "\nList Is Empty", {}},
    {"begin_one", head_only<delete_begin>, {1}, 0, "", {}},
    {"begin_three", head_only<delete_begin>, {1, 2, 3}, 0, "", {2, 3}},
    {"end_empty", head_only<delete_end>, {}, 0, "\nLinked List Is empty", {}},
    {"end_one", head_only<delete_end>, {1}, 0, "", {}},
    {"end_three", head_only<delete_end>, {1, 2, 3}, 0, "", {1, 2}},

    {"n_pos_empty", delete_n_pos, {}, 1, is_empty, {}},
    {"n_pos_first", delete_n_pos, {10, 20, 30}, 1, "", {20, 30}},
    {"n_pos_inside", delete_n_pos, {10, 20, 30}, 2, "", {10, 30}},
    {"n_pos_count", delete_n_pos, {10, 20, 30}, 3, "", {10, 20}},
    {"n_pos_count_plus_one", delete_n_pos, {10, 20, 30}, 4, wrong, {10, 20, 30}},
    {"n_pos_zero", delete_n_pos, {10, 20, 30}, 0, wrong, {10, 20, 30}},
    {"n_pos_negative", delete_n_pos, {10, 20, 30}, -1, wrong, {10, 20, 30}},
    {"n_pos_only_node", delete_n_pos, {10}, 1, "", {}},

    {"after_n_pos_empty", delete_after_n_pos, {}, 1, is_empty, {}},
    {"after_n_pos_first", delete_after_n_pos, {10, 20, 30}, 1, "", {10, 30}},
    {"after_n_pos_count_minus_one", delete_after_n_pos, {10, 20, 30}, 2, "", {10, 20}},
    {"after_n_pos_count", delete_after_n_pos, {10, 20, 30}, 3, wrong, {10, 20, 30}},
    {"after_n_pos_zero", delete_after_n_pos, {10, 20, 30}, 0, wrong, {10, 20, 30}},

    {"before_n_pos_empty", delete_before_n_pos, {}, 2, is_empty, {}},
    {"before_n_pos_2", delete_before_n_pos, {10, 20, 30, 40}, 2, "", {10, 30, 40}},
    {"before_n_pos_3", delete_before_n_pos, {10, 20, 30, 40}, 3, "", {10, 20, 40}},
    {"before_n_pos_count", delete_before_n_pos, {10, 20, 30, 40}, 4, wrong, {10, 20, 30, 40}},
    {"before_n_pos_1", delete_before_n_pos, {10, 20, 30, 40}, 1, wrong, {10, 20, 30, 40}},
    {"before_n_pos_negative", delete_before_n_pos, {10, 20}, -2, wrong, {10, 20}},

    {"after_num_empty", delete_after_num_pos, {}, 1, is_empty, {}},
    {"after_num_first_of_duplicates", delete_after_num_pos, {1, 2, 5, 2, 3}, 2, "", {1, 2, 2, 3}},
    {"after_num_in_head", delete_after_num_pos, {1, 2, 3}, 1, "", {1, 3}},
    {"after_num_in_last", delete_after_num_pos, {1, 2, 3}, 3, in_last, {1, 2, 3}},
    {"after_num_missing", delete_after_num_pos, {1, 2, 3}, 9, not_found, {1, 2, 3}},

    {"before_num_empty", delete_before_num_pos, {}, 1, is_empty, {}},
    {"before_num_in_last", delete_before_num_pos, {10, 20, 30}, 30, "", {10, 30}},
    {"before_num_in_second", delete_before_num_pos, {10, 20, 30}, 20, "", {20, 30}},
    {"before_num_only_in_head", delete_before_num_pos, {10, 20, 30}, 10, not_found, {10, 20, 30}},
    {"before_num_missing", delete_before_num_pos, {10, 20, 30}, 99, not_found, {10, 20, 30}},
    {"before_num_one_node", delete_before_num_pos, {10}, 10, not_found, {10}},
    {"before_num_head_value_skipped", delete_before_num_pos, {7, 1, 7}, 7, "", {7, 7}},

    {"middle_empty", head_only<delete_at_middle>, {}, 0, E + "\nList Is Empty", {}},
    {"middle_of_1", head_only<delete_at_middle>, {1}, 0, wrong, {1}},
    {"middle_of_2", head_only<delete_at_middle>, {1, 2}, 0, "", {2}},
    {"middle_of_3", head_only<delete_at_middle>, {1, 2, 3}, 0, "", {2, 3}},
    {"middle_of_4", head_only<delete_at_middle>, {1, 2, 3, 4}, 0, "", {1, 3, 4}},
    {"middle_of_5", head_only<delete_at_middle>, {1, 2, 3, 4, 5}, 0, "", {1, 3, 4, 5}},
    {"middle_of_6", head_only<delete_at_middle>, {1, 2, 3, 4, 5, 6}, 0, "", {1, 2, 4, 5, 6}},
    {"middle_of_7", head_only<delete_at_middle>, {1, 2, 3, 4, 5, 6, 7}, 0, "", {1, 2, 4, 5, 6, 7}},

    {"penultimate_empty",
     head_only<delete_penultimate_node>,
     {},
     0,
     "\nLinked List Is Empty\n",
     {}},
    {"penultimate_of_1_kept", head_only<delete_penultimate_node>, {1}, 0, "", {1}},
    {"penultimate_of_2_head_goes", head_only<delete_penultimate_node>, {1, 2}, 0, "", {2}},
    {"penultimate_of_3", head_only<delete_penultimate_node>, {10, 20, 30}, 0, "", {10, 30}},
    {"penultimate_of_4", head_only<delete_penultimate_node>, {1, 2, 3, 4}, 0, "", {1, 2, 4}},
};

} // namespace deletion

} // namespace sll_cases
