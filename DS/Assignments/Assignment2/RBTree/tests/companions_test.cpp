// The caller's side of the tree: search, rotations, insertion and removal
// around the fix-ups, the walk, the printer.
#include "cases/rb_cases.h"
#include "rb_checker.h"

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using rbtest::build;
using rbtest::shape;
using rbtest::Tree;

TEST(SearchNode, FindsNodeWithParentAndGrandparent) {
    Tree t(build("20B(10B(5R,15R),30B)"));
    RBNode *a = t.root, *b = a->left, *c = b->right;
    struct {
        int key;
        RBNode *node, *parent, *gp;
    } const cases[] = {
        {20, a, nullptr, nullptr},
        {10, b, a, nullptr},
        {15, c, b, a},
        {12, nullptr, nullptr, nullptr}, // absent: both null
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        // Both start non-null, so a null found afterwards was really stored by search_node and is
        // not left over from the setup.
        RBNode *parent = a, *gp = a;
        EXPECT_EQ(search_node(t.root, &parent, &gp, c.key), c.node);
        EXPECT_EQ(parent, c.parent);
        EXPECT_EQ(gp, c.gp);
    }
    // The empty tree takes the same path as an absent key: both outputs must be overwritten with
    // null.
    RBNode *parent = a, *gp = a;
    EXPECT_EQ(search_node(nullptr, &parent, &gp, 1), nullptr);
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(gp, nullptr);
}

TEST(Rotate, LiftsTheChildAndMovesTheInnerSubtree) {
    Tree t(build("10B(5B,20R(15B,30B))"));
    // Until `top` is stored, t.root still points to 10, which now hangs below 20; checking the
    // shape earlier would miss 20 and 30.
    RBNode *top = rotate_left(t.root);
    EXPECT_EQ(top->data, 20);
    t.root = top;
    EXPECT_EQ(shape(t.root), "20R(10B(5B,15B),30B)");
    // Rotating back the other way restores the first shape, since 15 crosses over to 20 again.
    t.root = rotate_right(t.root);
    EXPECT_EQ(shape(t.root), "10B(5B,20R(15B,30B))");
}

// The link of t that holds the node with `key` (the root variable for the root).
RBNode **link_to(RBNode **root, int key) {
    // Holds the address of a link, not a node, so a store through it replaces the subtree in its
    // parent or in the root variable. An absent key ends at the null link where it would hang.
    RBNode **link = root;
    while (*link && (*link)->data != key)
        link = key < (*link)->data ? &(*link)->left : &(*link)->right;
    return link;
}

// Runs each row at the node with key `at`, then stores the returned top back through the link, as
// rotate_left requires of its caller.
TEST(Rotate, LeftTable) {
    for (const auto &c : rb_cases::rotate_left_cases) {
        SCOPED_TRACE(c.name);
        Tree t(build(c.tree));
        RBNode **link = link_to(&t.root, c.at);
        ASSERT_NE(*link, nullptr);
        RBNode *top = rotate_left(*link);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->data, c.returned);
        *link = top;
        EXPECT_EQ(shape(t.root), c.expected);
    }
}

TEST(Rotate, MissingChildLeavesSubtreeAlone) {
    Tree t(build("10B(5R,-)"));
    EXPECT_EQ(rotate_left(t.root), t.root);
    // Node 5 is a leaf, so this covers a missing left child, while the root above lacks its right
    // one.
    EXPECT_EQ(rotate_right(t.root->left), t.root->left);
    EXPECT_EQ(shape(t.root), "10B(5R,-)");
    EXPECT_EQ(rotate_left(nullptr), nullptr);
    EXPECT_EQ(rotate_right(nullptr), nullptr);
}

TEST(RbInsert, DuplicateKeyIsRefusedAndNodeStaysWithCaller) {
    Tree t;
    for (int k : {10, 20, 30})
        EXPECT_EQ(rb_insert(&t.root, rb_new_node(k)), 1);
    // The second node with key 20 is a separate allocation; the refused insert must not link it,
    // so the test releases it itself.
    RBNode *dup = rb_new_node(20);
    EXPECT_EQ(rb_insert(&t.root, dup), 0);
    EXPECT_EQ(shape(t.root), "20B(10R,30R)");
    EXPECT_EQ(rb_insert(&t.root, nullptr), 0);
    rb_free(dup);
}

TEST(RbNewNode, RedLeafOrNullWithoutMemory) {
    RBNode *n = rb_new_node(-3);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->color, 1);
    EXPECT_EQ(n->data, -3);
    EXPECT_EQ(n->left, nullptr);
    EXPECT_EQ(n->right, nullptr);
    rb_free(n);
    // Declared after the first node has been made and released, so only the allocation below is
    // meant to fail.
    harness::AllocFailure fail;
    EXPECT_EQ(rb_new_node(1), nullptr);
}

// Rows 1 and 3 take out a red successor (15, 25), which needs no rebalancing. In row 2 the
// successor 30 is a black leaf: its sibling 10 turns red, the shortage passes up to the root, and
// key 30 then moves into the root node, giving "30B(10R,-)".
TEST(RbRemove, TwoChildrenHandOverToTheSuccessor) {
    struct {
        const char *tree;
        int key;
        const char *expected;
    } const cases[] = {
        {"20B(10B(5R,15R),30B)", 10, "20B(15B(5R,-),30B)"},
        {"20B(10B,30B)", 20, "30B(10R,-)"},
        {"20B(10B(5R,15R),30B(25R,35R))", 20, "25B(10B(5R,15R),30B(-,35R))"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tree);
        Tree t(build(c.tree));
        EXPECT_EQ(rb_remove(&t.root, c.key), 1);
        EXPECT_EQ(shape(t.root), c.expected);
        EXPECT_EQ(rbtest::violations(t.root), "");
        // A second removal must find nothing, which shows that the key itself went and not just
        // some node.
        EXPECT_EQ(rb_remove(&t.root, c.key), 0);
    }
}

// A lone black leaf has no parent, so fix_delete_violations returns null and rb_remove stores that
// as the new root.
TEST(RbRemove, LastKeyEmptiesTheTree) {
    Tree t;
    rb_insert(&t.root, rb_new_node(4));
    EXPECT_EQ(rb_remove(&t.root, 4), 1);
    EXPECT_EQ(t.root, nullptr);
    EXPECT_EQ(rb_remove(&t.root, 4), 0);
}

TEST(RbInorder, VisitsInAscendingOrder) {
    Tree t(build("20B(10B(5R,15R),30B)"));
    EXPECT_EQ(rbtest::keys(t.root), (std::vector<int>{5, 10, 15, 20, 30}));
    EXPECT_TRUE(rbtest::keys(nullptr).empty());
}

TEST(RbPrint, OneLinePerTree) {
    // The shapes cover a lone root, a child missing on either side, negative and zero keys, and
    // nesting.
    const char *shapes[] = {"7B", "10B(-,15R)", "10B(5R,-)", "-4B(-9R,0R)", "20B(10B(5R,15R),30B)"};
    for (const char *s : shapes) {
        Tree t(build(s));
        EXPECT_EQ(harness::capture([&] { rb_print(t.root); }).out, std::string(s) + "\n");
    }
    EXPECT_EQ(harness::capture([] { rb_print(nullptr); }).out, "(empty)\n");
}

} // namespace
