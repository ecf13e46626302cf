// Random sequences of libsll operations against a model list (a vector of
// values). Every value reaches the node factory on standard input, as a
// user would type it. After each step the list must hold exactly the
// model's values, a node must have been asked for exactly when the model
// made one (one "\nEnter The Data:" and the value read), and the queries
// must answer as the model does. At the end the list is released, so the
// leak checker sees any node an operation lost.
//
// Input: three bytes per step: the operation, its argument (a position or a
// value, small so that they hit the list), the value typed if a node is
// asked for (0x80 types a word instead of a number: the node then holds 0).
#include "support/fuzz_support.h"

#include <libsll.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Model = std::vector<int>;

enum Op {
    INSERT_BEGIN,
    INSERT_END,
    INSERT_N_POS,
    INSERT_BEFORE_N_POS,
    INSERT_AFTER_N_POS,
    INSERT_BEFORE_NUM_POS,
    INSERT_AFTER_NUM_POS,
    INSERT_MIDDLE,
    PENULTIMATE_NODE,
    DELETE_BEGIN,
    DELETE_END,
    DELETE_N_POS,
    DELETE_AFTER_N_POS,
    DELETE_BEFORE_N_POS,
    DELETE_AFTER_NUM_POS,
    DELETE_BEFORE_NUM_POS,
    DELETE_AT_MIDDLE,
    DELETE_PENULTIMATE_NODE,
    NODE_COUNT,
    RETURN_POS_NODE,
    GETLAST_NODE,
    DISPLAY_LIST,
    OP_COUNT
};

constexpr std::size_t max_steps = 200;
constexpr int no_place = -1;

// Index of the first node holding v at or after `from`, or no_place.
int find(const Model &m, int v, int from = 0) {
    for (int i = from; i < static_cast<int>(m.size()); ++i)
        if (m[i] == v)
            return i;
    return no_place;
}

// Where the model puts a new node (0-based), or no_place when the operation
// refuses. `p` is the position or value argument.
int insert_place(int op, const Model &m, int p) {
    const int n = static_cast<int>(m.size());
    switch (op) {
    case INSERT_BEGIN:
        return 0;
    case INSERT_END:
        return n;
    case INSERT_N_POS:
        return p >= 1 && p <= n + 1 ? p - 1 : no_place;
    case INSERT_BEFORE_N_POS:
        return p >= 1 && p <= n ? p - 1 : no_place;
    case INSERT_AFTER_N_POS:
        if (p > n || (n == 0 && p < 0))
            return no_place;
        if (p == n)
            return n;
        return p <= 0 ? 1 : p;
    case INSERT_BEFORE_NUM_POS:
        return find(m, p);
    case INSERT_AFTER_NUM_POS:
        return find(m, p) == no_place ? no_place : find(m, p) + 1;
    case INSERT_MIDDLE:
        if (n == 0)
            return no_place;
        return n == 1 ? 1 : n / 2;
    default: // PENULTIMATE_NODE
        if (n == 0)
            return no_place;
        return n == 1 ? 0 : n - 1;
    }
}

// Which node the model removes (0-based), or no_place.
int delete_place(int op, const Model &m, int p) {
    const int n = static_cast<int>(m.size());
    if (n == 0)
        return no_place;
    switch (op) {
    case DELETE_BEGIN:
        return 0;
    case DELETE_END:
        return n - 1;
    case DELETE_N_POS:
        return p >= 1 && p <= n ? p - 1 : no_place;
    case DELETE_AFTER_N_POS:
        return p >= 1 && p < n ? p : no_place;
    case DELETE_BEFORE_N_POS:
        return p >= 2 && p < n ? p - 1 : no_place;
    case DELETE_AFTER_NUM_POS: {
        const int at = find(m, p);
        return at == no_place || at == n - 1 ? no_place : at + 1;
    }
    case DELETE_BEFORE_NUM_POS: {
        const int at = find(m, p, 1);
        return at == no_place ? no_place : at - 1;
    }
    case DELETE_AT_MIDDLE:
        return n / 2 >= 1 ? n / 2 - 1 : no_place;
    default: // DELETE_PENULTIMATE_NODE
        return n >= 2 ? n - 2 : no_place;
    }
}

// The operations that change the list, in the order of Op: each takes the
// head alone or the head and the argument.
struct Change {
    node *(*head_only)(node *);
    node *(*with_arg)(node *, int);
};
constexpr Change changes[] = {
    {insert_begin, nullptr},         {insert_end, nullptr},
    {nullptr, insert_n_pos},         {nullptr, insert_before_n_pos},
    {nullptr, insert_after_n_pos},   {nullptr, insert_before_num_pos},
    {nullptr, insert_after_num_pos}, {insert_middle, nullptr},
    {penultimate_node, nullptr},     {delete_begin, nullptr},
    {delete_end, nullptr},           {nullptr, delete_n_pos},
    {nullptr, delete_after_n_pos},   {nullptr, delete_before_n_pos},
    {nullptr, delete_after_num_pos}, {nullptr, delete_before_num_pos},
    {delete_at_middle, nullptr},     {delete_penultimate_node, nullptr},
};
static_assert(sizeof changes / sizeof changes[0] == NODE_COUNT);

node *change(int op, node *head, int p) {
    const Change &c = changes[op];
    return c.with_arg ? c.with_arg(head, p) : c.head_only(head);
}

int count_of(const std::string &text, const std::string &part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The list walked from the head, at most one node more than the model holds
// (so a cycle cannot run away), equals the model.
void check_list(node *head, const Model &m) {
    std::size_t i = 0;
    for (node *n = head; n; n = n->next, ++i) {
        fuzz::require(i < m.size(), "list longer than the model");
        fuzz::require(n->data == m[i], "list value differs from the model");
    }
    fuzz::require(i == m.size(), "list shorter than the model");
}

node *nth(node *head, int k) {
    while (head && k-- > 0)
        head = head->next;
    return head;
}

void check_query(int op, node *head, const Model &m, int p) {
    const int n = static_cast<int>(m.size());
    fuzz::StdoutCapture out;
    if (op == NODE_COUNT) {
        fuzz::require(node_count(head) == n, "node_count differs from the model");
        fuzz::require_equal(out.text(), n == 0 ? "Linked List is empty" : "", "node_count output");
    } else if (op == RETURN_POS_NODE) {
        // Positions of 1 or less give the head; beyond the count, null.
        node *want = p > n ? nullptr : nth(head, p <= 1 ? 0 : p - 1);
        fuzz::require(return_pos_node(head, p) == want, "return_pos_node");
    } else if (op == GETLAST_NODE) {
        fuzz::require(getlast_node(head) == (n == 0 ? nullptr : nth(head, n - 1)), "getlast_node");
    } else {
        std::string want = n == 0 ? "Linked List is empty" : "\n\nData::";
        for (int v : m)
            want += std::to_string(v) + " ";
        display_list(head);
        fuzz::require_equal(out.text(), want, "display_list output");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Reader in(data, size);
    Model m;
    node *head = nullptr;
    for (std::size_t step = 0; step < max_steps && !in.empty(); ++step) {
        const int op = in.byte() % OP_COUNT;
        const int p = in.small() % 12;
        const std::uint8_t typed = in.byte();
        if (op >= NODE_COUNT) {
            check_query(op, head, m, p);
            continue;
        }
        // A number the user types, or a word that %d cannot read.
        const bool word = typed == 0x80;
        const int value = word ? 0 : static_cast<std::int8_t>(typed) % 10;
        const std::string typed_text = word ? "x\n" : std::to_string(value) + "\n";

        const bool inserting = op <= PENULTIMATE_NODE;
        const int at = inserting ? insert_place(op, m, p) : delete_place(op, m, p);
        std::string output;
        long consumed = 0;
        {
            fuzz::StdinFeed feed(typed_text);
            fuzz::StdoutCapture out;
            head = change(op, head, p);
            output = out.text();
            consumed = feed.consumed();
        }
        const bool made = inserting && at != no_place;
        fuzz::require(count_of(output, "\nEnter The Data:") == (made ? 1 : 0),
                      "a node was asked for where the model makes none, or the reverse");
        // %d stops before the newline after a number and reads nothing of a word.
        const long read = made && !word ? static_cast<long>(typed_text.size()) - 1 : 0;
        fuzz::require(consumed == read, "the typed value was not read as the model expects");
        if (made)
            m.insert(m.begin() + at, value);
        else if (!inserting && at != no_place)
            m.erase(m.begin() + at);
        check_list(head, m);
    }
    while (head) {
        node *next = head->next;
        std::free(head);
        head = next;
    }
    return 0;
}
