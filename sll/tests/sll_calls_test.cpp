// The operations of libsll reach one another through the library's exported
// names, so a program that defines one of those names has its own definition
// called from inside the library. This program defines the operations that
// others call as spies: each logs its name and hands the call on to the
// library's own definition. The log is compared with the operations written
// out below as the sister operations they build on.
#include "sll_fixture.h"

using namespace sll_fixture;

namespace {

std::vector<std::string> calls;

// Logs `name` and calls the next definition of it, the library's.
template <class R, class... A> R pass_on(const char *name, A... args) {
    calls.emplace_back(name);
    return harness::next_definition<R (*)(A...)>(name)(args...);
}

} // namespace

extern "C" {
node *create_node(void) {
    return pass_on<node *>("create_node");
}
int node_count(node *head) {
    return pass_on<int>("node_count", head);
}
node *getlast_node(node *head) {
    return pass_on<node *>("getlast_node", head);
}
node *return_pos_node(node *head, int pos) {
    return pass_on<node *>("return_pos_node", head, pos);
}
node *insert_begin(node *head) {
    return pass_on<node *>("insert_begin", head);
}
node *insert_end(node *head) {
    return pass_on<node *>("insert_end", head);
}
node *insert_after_n_pos(node *head, int pos) {
    return pass_on<node *>("insert_after_n_pos", head, pos);
}
node *delete_begin(node *head) {
    return pass_on<node *>("delete_begin", head);
}
node *delete_end(node *head) {
    return pass_on<node *>("delete_end", head);
}
node *delete_n_pos(node *head, int pos) {
    return pass_on<node *>("delete_n_pos", head, pos);
}
}

namespace {

// ---- The reference ----------------------------------------------------------
// Each operation on a non-empty list of `values`, as the exported operations
// it reaches, in order. A spied operation logs its own name when it is
// reached through that name. How often an operation asks for the count in a
// row is its own affair on a non-empty list (what each call prints on an
// empty one is pinned by the output tables), so runs of node_count are
// compared as one.
using Log = std::vector<std::string>;
using Model = void (*)(Log &, const std::vector<int> &values, int arg);

void add(Log &log, std::initializer_list<const char *> names) {
    log.insert(log.end(), names.begin(), names.end());
}

int count_of(const std::vector<int> &values) {
    return static_cast<int>(values.size());
}

// A typed node linked in at pos, the node before it found by position.
void model_typed_at(Log &log, int pos) {
    add(log, {"create_node"});
    if (pos != 1)
        add(log, {"return_pos_node"});
}

void model_insert_begin(Log &log, const std::vector<int> &, int) {
    add(log, {"insert_begin", "create_node"});
}

void model_insert_end(Log &log, const std::vector<int> &, int) {
    add(log, {"insert_end", "create_node", "getlast_node"});
}

void model_insert_n_pos(Log &log, const std::vector<int> &values, int pos) {
    const int n = count_of(values);
    add(log, {"node_count"});
    if (pos < 1 || pos > n + 1)
        return;
    if (pos == n + 1)
        model_insert_end(log, values, pos);
    else
        model_typed_at(log, pos);
}

void model_insert_before_n_pos(Log &log, const std::vector<int> &values, int pos) {
    add(log, {"node_count"});
    if (pos >= 1 && pos <= count_of(values))
        model_typed_at(log, pos);
}

// A position below 1 links the new node after the head.
void model_insert_after_n_pos(Log &log, const std::vector<int> &values, int pos) {
    const int n = count_of(values);
    add(log, {"insert_after_n_pos", "node_count"});
    if (pos > n)
        return;
    if (pos == n)
        model_insert_end(log, values, pos);
    else
        add(log, {"create_node", "return_pos_node"});
}

// The number is found by walking the list, not through another operation.
void model_insert_before_num_pos(Log &log, const std::vector<int> &values, int num) {
    auto it = std::find(values.begin(), values.end(), num);
    if (it == values.begin())
        model_insert_begin(log, values, num);
    else if (it != values.end())
        add(log, {"create_node"});
}

void model_insert_after_num_pos(Log &log, const std::vector<int> &values, int num) {
    auto it = std::find(values.begin(), values.end(), num);
    if (it == values.end())
        return;
    if (it + 1 == values.end())
        model_insert_end(log, values, num);
    else
        add(log, {"create_node"});
}

void model_insert_middle(Log &log, const std::vector<int> &values, int) {
    add(log, {"node_count"});
    model_insert_after_n_pos(log, values, count_of(values) / 2);
}

void model_penultimate_node(Log &log, const std::vector<int> &values, int) {
    if (values.size() == 1)
        model_insert_begin(log, values, 0);
    else
        add(log, {"create_node", "node_count", "return_pos_node"});
}

void model_delete_n_pos(Log &log, const std::vector<int> &values, int pos) {
    const int n = count_of(values);
    add(log, {"delete_n_pos"});
    if (pos == 1) {
        add(log, {"delete_begin"});
        return;
    }
    if (pos < 1) // refused before the count is asked
        return;
    add(log, {"node_count"});
    if (pos > n)
        return;
    if (pos == n)
        add(log, {"delete_end"});
    else
        add(log, {"return_pos_node"});
}

void model_delete_at_middle(Log &log, const std::vector<int> &values, int) {
    add(log, {"node_count"});
    model_delete_n_pos(log, values, count_of(values) / 2);
}

// The log with every run of node_count folded into one entry.
Log folded(const Log &log) {
    Log out;
    for (const auto &name : log)
        if (out.empty() || name != "node_count" || out.back() != "node_count")
            out.push_back(name);
    return out;
}

// Runs op on a list of `values`, typing "9" when asked, and returns the
// folded log of the exported operations it reached.
Log reached(Op op, const std::vector<int> &values, int arg, std::vector<int> *after) {
    List list(values);
    calls.clear();
    call(
        list, [&](node *h) { return op(h, arg); }, "9");
    if (after)
        *after = list.values();
    return folded(calls);
}

Log modelled(Model model, const std::vector<int> &values, int arg) {
    Log log;
    model(log, values, arg);
    return folded(log);
}

// ---- Rows: each operation where it hands on its work ------------------------

struct CallCase {
    const char *name;
    Op op;
    Model model;
    std::vector<int> before;
    int arg;
    std::vector<int> after;
};

const CallCase call_cases[] = {
    {"n_pos_first", insert_n_pos, model_insert_n_pos, {1, 2}, 1, {9, 1, 2}},
    {"n_pos_inside", insert_n_pos, model_insert_n_pos, {1, 2}, 2, {1, 9, 2}},
    {"n_pos_append", insert_n_pos, model_insert_n_pos, {1, 2}, 3, {1, 2, 9}},
    {"before_n_pos", insert_before_n_pos, model_insert_before_n_pos, {1, 2}, 2, {1, 9, 2}},
    {"after_n_pos_append", insert_after_n_pos, model_insert_after_n_pos, {1, 2}, 2, {1, 2, 9}},
    {"before_num_in_head",
     insert_before_num_pos,
     model_insert_before_num_pos,
     {1, 2},
     1,
     {9, 1, 2}},
    {"after_num_in_last", insert_after_num_pos, model_insert_after_num_pos, {1, 2}, 2, {1, 2, 9}},
    {"middle", head_only<insert_middle>, model_insert_middle, {1, 2, 3}, 0, {1, 9, 2, 3}},
    {"penultimate_of_1", head_only<penultimate_node>, model_penultimate_node, {1}, 0, {9, 1}},
    {"penultimate_of_3",
     head_only<penultimate_node>,
     model_penultimate_node,
     {1, 2, 3},
     0,
     {1, 2, 9, 3}},
    {"delete_n_pos_first", delete_n_pos, model_delete_n_pos, {1, 2, 3}, 1, {2, 3}},
    {"delete_n_pos_last", delete_n_pos, model_delete_n_pos, {1, 2, 3}, 3, {1, 2}},
    {"delete_middle", head_only<delete_at_middle>, model_delete_at_middle, {1, 2}, 0, {2}},
};

void PrintTo(const CallCase &c, std::ostream *os) {
    *os << c.name;
}

class SisterCalls : public testing::TestWithParam<CallCase> {};

TEST_P(SisterCalls, GoThroughTheExportedNames) {
    const CallCase &c = GetParam();
    std::vector<int> after;
    EXPECT_EQ(reached(c.op, c.before, c.arg, &after), modelled(c.model, c.before, c.arg));
    EXPECT_EQ(after, c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, SisterCalls, testing::ValuesIn(call_cases), harness::RowName());

// Every operation that builds on others, on lists of one to five nodes and
// every argument from below the first position to past the end.
struct Operation {
    const char *name;
    Op op;
    Model model;
};

const Operation operations[] = {
    {"insert_n_pos", insert_n_pos, model_insert_n_pos},
    {"insert_before_n_pos", insert_before_n_pos, model_insert_before_n_pos},
    {"insert_after_n_pos", insert_after_n_pos, model_insert_after_n_pos},
    {"insert_before_num_pos", insert_before_num_pos, model_insert_before_num_pos},
    {"insert_after_num_pos", insert_after_num_pos, model_insert_after_num_pos},
    {"insert_middle", head_only<insert_middle>, model_insert_middle},
    {"penultimate_node", head_only<penultimate_node>, model_penultimate_node},
    {"delete_n_pos", delete_n_pos, model_delete_n_pos},
    {"delete_at_middle", head_only<delete_at_middle>, model_delete_at_middle},
};

void PrintTo(const Operation &o, std::ostream *os) {
    *os << o.name;
}

class SisterCallsEverywhere : public testing::TestWithParam<Operation> {};

TEST_P(SisterCallsEverywhere, MatchTheReference) {
    const Operation &o = GetParam();
    for (int n = 1; n <= 5; ++n) {
        std::vector<int> values(n);
        for (int i = 0; i < n; ++i)
            values[i] = i + 1;
        for (int arg = -1; arg <= n + 2; ++arg)
            EXPECT_EQ(reached(o.op, values, arg, nullptr), modelled(o.model, values, arg))
                << "list of " << n << ", argument " << arg;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SisterCallsEverywhere, testing::ValuesIn(operations),
                         harness::RowName());

} // namespace
