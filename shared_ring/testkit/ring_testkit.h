// Test kit for both editions of the circular singly linked list (csll and
// Singly Circular): a ring checker, a runner that applies one operation with
// fed input and captured output, tables of cases, and a model of every
// operation on a std::vector for long random sequences.
//
// Include it after the edition's header (sll.h or scll.h): both declare the
// node struct s_list.
#pragma once

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cases/ring_cases.h"

namespace ringtest {

using Op = std::function<s_list *(s_list *, int)>;

// ---- building and checking rings --------------------------------------------

inline s_list *build(const Values &values) {
    s_list *head = nullptr, *last = nullptr;
    for (int v : values) {
        auto *n = static_cast<s_list *>(std::malloc(sizeof(s_list)));
        n->data = v;
        n->next = head;
        if (last)
            last->next = n;
        else
            head = n;
        last = n;
        last->next = head;
    }
    return head;
}

struct Walk {
    bool closed = true; // every link leads on, and the last node leads to the head
    std::string fault;  // what is wrong when not closed
    std::vector<s_list *> nodes;
    Values values;
};

// Follows next from the head without ever reading a node twice.
inline Walk walk(s_list *head) {
    Walk w;
    std::set<s_list *> seen;
    for (s_list *cur = head; cur;) {
        seen.insert(cur);
        w.nodes.push_back(cur);
        w.values.push_back(cur->data);
        s_list *next = cur->next;
        if (next == head)
            return w;
        if (!next) {
            w.closed = false;
            w.fault = "null link after node " + std::to_string(w.nodes.size());
        } else if (seen.count(next)) {
            w.closed = false;
            w.fault = "cycle short of the head after node " + std::to_string(w.nodes.size());
        }
        if (!w.closed)
            return w;
        cur = next;
    }
    return w;
}

// Frees every node a walk reaches (also on a broken ring).
inline void release(s_list *head) {
    for (s_list *n : walk(head).nodes)
        std::free(n);
}

// ---- one operation, observed --------------------------------------------------

struct Step {
    std::string out;       // standard output, byte for byte
    std::string leftover;  // input not read
    Walk ring;             // the ring after the operation
    int fresh = 0;         // nodes that were not in the ring before
    bool data_kept = true; // nodes that stayed kept their values
};

// Applies op to head (which it replaces) with `input` on standard input and,
// when fail_alloc, every allocation refused.
inline Step apply(s_list *&head, const Op &op, int arg, const std::string &input, bool fail_alloc) {
    std::map<std::uintptr_t, int> before;
    for (s_list *n : walk(head).nodes)
        before[reinterpret_cast<std::uintptr_t>(n)] = n->data;
    Step step;
    harness::StdinFeed feed(input);
    step.out = harness::capture([&] {
                   std::optional<harness::AllocFailure> failing;
                   if (fail_alloc)
                       failing.emplace();
                   head = op(head, arg);
               }).out;
    step.leftover = feed.leftover();
    step.ring = walk(head);
    for (s_list *n : step.ring.nodes) {
        auto it = before.find(reinterpret_cast<std::uintptr_t>(n));
        if (it == before.end())
            ++step.fresh;
        else if (it->second != n->data)
            step.data_kept = false;
    }
    return step;
}

// Checks a step against what should have happened: the output, the ring's
// contents and closure, one new node exactly when a value was read (and the
// allocation succeeded), the input consumed exactly then.
inline void expect_step(const Step &s, const std::string &out, const Values &after,
                        const std::string &input, bool inserted) {
    EXPECT_EQ(s.out, out);
    EXPECT_TRUE(s.ring.closed) << s.ring.fault;
    EXPECT_EQ(s.ring.values, after);
    EXPECT_EQ(s.fresh, inserted ? 1 : 0);
    EXPECT_TRUE(s.data_kept);
    bool reads = out.find(prompt) != std::string::npos;
    EXPECT_EQ(s.leftover, reads ? "" : input);
}

// ---- tables -------------------------------------------------------------------

// Runs every case with typed_input typed; a case that reads a value runs a second
// time with allocation refused, where it must add "\nMalloc Is failed..." and
// leave the ring as it was.
inline void check_table(const Op &op, const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool reads = c.out.find(prompt) != std::string::npos;
        s_list *head = build(c.ring);
        expect_step(apply(head, op, c.arg, typed_input, false), c.out, c.after, typed_input, reads);
        release(head);
        if (!reads)
            continue;
        SCOPED_TRACE("allocation refused");
        head = build(c.ring);
        expect_step(apply(head, op, c.arg, typed_input, true), c.out + malloc_failed, c.ring,
                    typed_input, false);
        release(head);
    }
}

// ---- model ----------------------------------------------------------------------

// What each operation does, whatever the edition calls it.
enum class Rule {
    InsertFront,       // add_begin, insert_begin
    InsertEnd,         // add_end
    InsertAtPos,       // insert_n_pos
    InsertBeforePos,   // insert_befor_n_pos, insert_before_n_pos
    InsertAfterPos,    // insert_after_n_pos
    InsertBeforeValue, // insert_befor_num_pos, insert_before_num_pos
    InsertAfterValue,  // insert_after_num_pos
    InsertMiddle,      // insert_middle
    InsertPenultimate, // penultinate_node, insert_penultimate_node
    DeleteFirst,       // delete_begin
    DeleteLast,        // delete_end
    DeleteAtPos,       // delete_n_pos
    DeleteInner,       // delete_befor_n_pos, delete_insert_before_n_pos
    DeleteAfterPos,    // delete_after_n_pos
    DeleteAfterValue,  // delete_after_num_pos
    DeleteBeforeValue, // delete_befor_num_pos, delete_before_num_pos
    DeleteMiddle,      // delete_at_middle
    DeletePenultimate, // delete_penultinate_node, delete_penultimate_node
};

struct NamedOp {
    const char *name;
    Rule rule;
    Op op;
};

// The list as a vector; each call of `run` works out the output an operation
// must print and changes the vector as the operation must change the ring.
class Model {
  public:
    Values v;

    std::string run(Rule rule, int arg, int value, bool alloc_ok) {
        out_.clear();
        value_ = value;
        alloc_ok_ = alloc_ok;
        apply(rule, arg);
        return out_;
    }

  private:
    std::string out_;
    int value_ = 0;
    bool alloc_ok_ = true;

    int n() const { return static_cast<int>(v.size()); }
    int count() { // node_count, with its message for the empty list
        if (v.empty())
            out_ += count_empty;
        return n();
    }
    void create_at(int index) { // create_node, and the new node linked at index
        out_ += prompt;
        if (!alloc_ok_) {
            out_ += malloc_failed;
            return;
        }
        v.insert(v.begin() + index, value_);
    }
    void erase_at(int index) { v.erase(v.begin() + index); }
    int find(int num) const {
        for (int i = 0; i < n(); ++i)
            if (v[i] == num)
                return i;
        return -1;
    }
    bool refuse_empty(const std::string &text) {
        if (!v.empty())
            return false;
        out_ += text;
        return true;
    }

    // The positional deletions: index goes when lo <= pos <= hi.
    void erase_in_range(int pos, int lo, int hi, int index) {
        if (refuse_empty(empty_for_deletion))
            return;
        if (pos < lo || pos > hi)
            out_ += pos_wrong;
        else
            erase_at(index);
    }

    void apply(Rule rule, int arg) {
        switch (rule) {
        case Rule::InsertFront:
            return create_at(0);
        case Rule::InsertEnd:
            return create_at(n());
        case Rule::InsertAtPos: {
            int pos = arg;
            bool refused = count() < pos && pos != count() + 1;
            if (refused || pos < 1) {
                out_ += sorry_pos_wrong;
                return;
            }
            if (pos == count() + 1)
                return create_at(n());
            return create_at(pos - 1);
        }
        case Rule::InsertBeforePos:
            if (count() < arg || arg < 1) {
                out_ += before_pos_wrong;
                return;
            }
            return create_at(arg - 1);
        case Rule::InsertAfterPos:
            if (count() < arg) {
                out_ += sorry_pos_wrong;
                return;
            }
            if (count() == arg)
                return create_at(n());
            if (v.empty()) {
                out_ += sorry_pos_wrong;
                return;
            }
            return create_at(arg < 1 ? 1 : arg);
        case Rule::InsertBeforeValue:
        case Rule::InsertAfterValue: {
            int i = find(arg);
            if (i < 0) {
                out_ += number_missing;
                return;
            }
            return create_at(rule == Rule::InsertBeforeValue ? i : i + 1);
        }
        case Rule::InsertMiddle:
        case Rule::DeleteMiddle: {
            int cnt = count();
            if (refuse_empty(empty_list))
                return;
            return apply(rule == Rule::InsertMiddle ? Rule::InsertAfterPos : Rule::DeleteAtPos,
                         cnt / 2);
        }
        case Rule::InsertPenultimate:
            if (refuse_empty(penultimate_empty))
                return;
            return create_at(n() == 1 ? 0 : n() - 1);
        case Rule::DeleteFirst:
            if (!refuse_empty(empty_list))
                erase_at(0);
            return;
        case Rule::DeleteLast:
            if (!refuse_empty(end_empty))
                erase_at(n() - 1);
            return;
        case Rule::DeleteAtPos:
            return erase_in_range(arg, 1, n(), arg - 1);
        case Rule::DeleteInner:
            return erase_in_range(arg, 2, n() - 1, arg - 1);
        case Rule::DeleteAfterPos:
            return erase_in_range(arg, 1, n() - 1, arg);
        case Rule::DeleteAfterValue: {
            if (refuse_empty(empty_for_deletion))
                return;
            int i = find(arg);
            if (i < 0)
                out_ += number_not_found;
            else if (i == n() - 1)
                out_ += in_last_node;
            else
                erase_at(i + 1);
            return;
        }
        case Rule::DeleteBeforeValue: {
            if (refuse_empty(empty_for_deletion))
                return;
            // Values examined at positions 2..count, then the head's; the node
            // removed is the one ahead of the match in the ring.
            for (int k = 1; k <= n(); ++k)
                if (v[k % n()] == arg)
                    return erase_at(k - 1);
            out_ += number_not_found;
            return;
        }
        case Rule::DeletePenultimate:
            if (refuse_empty(penultimate_empty))
                return;
            if (n() >= 2)
                erase_at(n() - 2);
            return;
        }
    }
};

// Runs `steps` random operations from `ops` against the model, from the empty
// list, with small values (so that they repeat), positions around the ring's
// bounds and one allocation in eight refused; checks every step.
inline void random_sequence(const std::vector<NamedOp> &ops, unsigned seed, int steps) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Model model;
    s_list *head = nullptr;
    for (int i = 0; i < steps && !testing::Test::HasFailure(); ++i) {
        const NamedOp &o = ops[pick(0, static_cast<int>(ops.size()) - 1)];
        int arg = pick(-1, static_cast<int>(model.v.size()) + 2);
        int value = pick(0, 5);
        bool alloc_ok = pick(0, 7) != 0;
        std::string input = std::to_string(value);
        SCOPED_TRACE(testing::Message() << "step " << i << ": " << o.name << "(" << arg
                                        << "), typed " << value << (alloc_ok ? "" : ", no memory"));
        Values start = model.v;
        std::string out = model.run(o.rule, arg, value, alloc_ok);
        bool inserted = model.v.size() > start.size();
        expect_step(apply(head, o.op, arg, input, !alloc_ok), out, model.v, input, inserted);
    }
    release(head);
}

} // namespace ringtest
