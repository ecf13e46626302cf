// The operations of libsll reach one another through the library's exported
// names, so a program that defines one of those names has its own definition
// called from inside the library. This program defines the operations that
// others call as spies: each logs its name and hands the call on to the
// library's own definition.
#include <dlfcn.h>

#include "sll_fixture.h"

using namespace sll_fixture;

namespace {

std::vector<std::string> calls;

// Logs `name` and calls the next definition of it, the library's.
template <class R, class... A> R pass_on(const char *name, A... args) {
    calls.emplace_back(name);
    auto *next = reinterpret_cast<R (*)(A...)>(dlsym(RTLD_NEXT, name));
    if (!next) {
        ADD_FAILURE() << name << " not found after the test program";
        std::abort();
    }
    return next(args...);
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

node *middle(node *h, int) {
    return insert_middle(h);
}
node *penultimate(node *h, int) {
    return penultimate_node(h);
}
node *delete_middle(node *h, int) {
    return delete_at_middle(h);
}

struct CallCase {
    const char *name;
    Op op;
    std::vector<int> before;
    int arg;
    std::vector<int> after;
    std::vector<std::string> calls; // every exported operation reached, in order
};

const CallCase call_cases[] = {
    {"n_pos_first",
     insert_n_pos,
     {1, 2},
     1,
     {9, 1, 2},
     {"node_count", "node_count", "create_node"}},
    {"n_pos_inside",
     insert_n_pos,
     {1, 2},
     2,
     {1, 9, 2},
     {"node_count", "node_count", "create_node", "return_pos_node"}},
    {"n_pos_append",
     insert_n_pos,
     {1, 2},
     3,
     {1, 2, 9},
     {"node_count", "node_count", "node_count", "insert_end", "create_node", "getlast_node"}},
    {"before_n_pos",
     insert_before_n_pos,
     {1, 2},
     2,
     {1, 9, 2},
     {"node_count", "create_node", "return_pos_node"}},
    {"after_n_pos_append",
     insert_after_n_pos,
     {1, 2},
     2,
     {1, 2, 9},
     {"insert_after_n_pos", "node_count", "node_count", "insert_end", "create_node",
      "getlast_node"}},
    {"before_num_in_head",
     insert_before_num_pos,
     {1, 2},
     1,
     {9, 1, 2},
     {"insert_begin", "create_node"}},
    {"after_num_in_last",
     insert_after_num_pos,
     {1, 2},
     2,
     {1, 2, 9},
     {"insert_end", "create_node", "getlast_node"}},
    {"middle",
     middle,
     {1, 2, 3},
     0,
     {1, 9, 2, 3},
     {"node_count", "insert_after_n_pos", "node_count", "node_count", "create_node",
      "return_pos_node"}},
    {"penultimate_of_1", penultimate, {1}, 0, {9, 1}, {"insert_begin", "create_node"}},
    {"penultimate_of_3",
     penultimate,
     {1, 2, 3},
     0,
     {1, 2, 9, 3},
     {"create_node", "node_count", "return_pos_node"}},
    {"delete_n_pos_first", delete_n_pos, {1, 2, 3}, 1, {2, 3}, {"delete_n_pos", "delete_begin"}},
    {"delete_n_pos_last",
     delete_n_pos,
     {1, 2, 3},
     3,
     {1, 2},
     {"delete_n_pos", "node_count", "node_count", "delete_end"}},
    {"delete_middle",
     delete_middle,
     {1, 2},
     0,
     {2},
     {"node_count", "delete_n_pos", "delete_begin"}},
};

void PrintTo(const CallCase &c, std::ostream *os) {
    *os << c.name;
}

class SisterCalls : public testing::TestWithParam<CallCase> {};

TEST_P(SisterCalls, GoThroughTheExportedNames) {
    const CallCase &c = GetParam();
    List list(c.before);
    calls.clear();
    call(
        list, [&](node *h) { return c.op(h, c.arg); }, "9");
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(list.values(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, SisterCalls, testing::ValuesIn(call_cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
