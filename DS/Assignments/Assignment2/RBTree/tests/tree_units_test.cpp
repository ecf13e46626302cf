// The three tree units: BST_insert_node, fix_insert_violations and
// fix_delete_violations, each case checked as drawn and as its mirror image.
#include "cases/rb_cases.h"
#include "rb_checker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rbtest::build;
using rbtest::mirror_text;
using rbtest::shape;
using rbtest::Tree;
using rbtest::violations;

// Negating keeps the order strict but reversed, so 1, 2, 3 becomes -1, -2, -3 and a right chain
// turns into a left one. The parameter is a copy, which leaves the shared case table unchanged for
// the run as drawn.
std::vector<int> negated(std::vector<int> keys) {
    for (int &k : keys)
        k = -k;
    return keys;
}

// --- BST_insert_node ---------------------------------------------------------

TEST(BstInsert, EmptyTreeReturnsTheNode) {
    // No Tree owns this node, so the test frees it itself.
    RBNode *n = rb_new_node(7);
    EXPECT_EQ(BST_insert_node(nullptr, n), n);
    rb_free(n);
}

// The keys are inserted in the order listed, and the expected text uses the notation of
// rb_checker.h.
struct BstCase {
    const char *name;
    std::vector<int> keys;
    const char *expected;
};

// Red nodes under red parents are expected here, so violations() is not asked; the colours only
// show that insertion repaints nothing.
TEST(BstInsert, LinksByDescentWithoutBalancingOrRecolouring) {
    // In the deep case 35 goes left at 50, right at 30 and left at 40, where it lands. The extreme
    // keys rule out comparing by subtraction, since 0 minus the smallest int overflows.
    const BstCase cases[] = {
        {"left and right of the root", {50, 30, 70}, "50R(30R,70R)"},
        {"negative keys order below", {0, -5, 5}, "0R(-5R,5R)"},
        {"ascending keys make a right chain", {1, 2, 3}, "1R(-,2R(-,3R))"},
        {"descending keys make a left chain", {3, 2, 1}, "3R(2R(1R,-),-)"},
        {"deep landing place", {50, 30, 70, 40, 35}, "50R(30R(-,40R(35R,-)),70R)"},
        {"extreme keys", {0, -2147483647 - 1, 2147483647}, "0R(-2147483648R,2147483647R)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        for (int k : c.keys) {
            RBNode *before = t.root;
            t.root = BST_insert_node(t.root, rb_new_node(k));
            // The first key has no earlier root to compare with; from the second on, the root
            // handed back must be the one handed in.
            if (before) {
                EXPECT_EQ(t.root, before);
            }
        }
        EXPECT_EQ(shape(t.root), c.expected);
    }
}

TEST(BstInsert, PresentKeyLeavesTreeAndNodeAlone) {
    Tree t(build("50B(30R,70R)"));
    // A refused duplicate stays with the caller: the Tree frees its own three nodes and never
    // reaches this one.
    RBNode *dup = rb_new_node(30);
    EXPECT_EQ(BST_insert_node(t.root, dup), t.root);
    EXPECT_EQ(shape(t.root), "50B(30R,70R)");
    EXPECT_EQ(dup->left, nullptr);
    EXPECT_EQ(dup->right, nullptr);
    rb_free(dup);
}

TEST(BstInsert, KeepsTheColourTheCallerSet) {
    Tree t(build("50B"));
    RBNode *n = rb_new_node(60);
    // Colour 0 is written B in the notation, while rb_new_node hands out red nodes.
    n->color = 0;
    t.root = BST_insert_node(t.root, n);
    EXPECT_EQ(shape(t.root), "50B(-,60B)");
}

// --- fix_insert_violations ---------------------------------------------------

TEST(FixInsert, EveryCaseAndItsMirror) {
    for (const auto &c : rb_cases::insert_cases) {
        for (bool mirrored : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (mirrored ? " (mirror)" : ""));
            Tree t;
            for (int k : mirrored ? negated(c.keys) : c.keys) {
                RBNode *n = rb_new_node(k);
                t.root = BST_insert_node(t.root, n);
                t.root = fix_insert_violations(t.root, n);
                // Checked after each key, so a breach is reported at the insertion that caused it
                // and not at the final shape.
                ASSERT_EQ(violations(t.root), "") << shape(t.root);
            }
            EXPECT_EQ(shape(t.root), mirrored ? mirror_text(c.expected) : c.expected);
        }
    }
}

// The new 5 hangs under a black 10, so no red node has a red child and nothing needs repair.
TEST(FixInsert, BlackParentReturnsSameRootUnchanged) {
    Tree t(build("10B(-,20R)"));
    RBNode *root = t.root;
    RBNode *n = rb_new_node(5);
    t.root = BST_insert_node(t.root, n);
    EXPECT_EQ(fix_insert_violations(t.root, n), root);
    EXPECT_EQ(shape(t.root), "10B(5R,20R)");
}

TEST(FixInsert, NodeNotInTreeChangesNothing) {
    Tree t(build("10B(5R,-)"));
    // The stray node lives on the stack; were it linked in, the Tree would later hand it to
    // rb_free.
    RBNode stray{nullptr, 7, 1, nullptr};
    EXPECT_EQ(fix_insert_violations(t.root, &stray), t.root);
    EXPECT_EQ(fix_insert_violations(t.root, nullptr), t.root);
    EXPECT_EQ(shape(t.root), "10B(5R,-)");
}

// The red parent is the root, so there is no grandparent to rotate about and painting the root
// black is the whole repair.
TEST(FixInsert, RedRootUnderRedChildIsPaintedBlack) {
    Tree t(build("10R(5R,-)"));
    EXPECT_EQ(fix_insert_violations(t.root, t.root->left), t.root);
    EXPECT_EQ(shape(t.root), "10B(5R,-)");
}

// --- fix_delete_violations ---------------------------------------------------

struct DeleteCase {
    const char *name;
    const char *tree;
    int key;
    const char *expected;
    // False for an absent key and for a node with two children; in both rows the expected tree
    // equals the starting one.
    bool removed;
};

// Red sibling, traced: with 5 gone from 10B(5B,20R(15B,30B)), 20 rotates above 10 and turns black,
// 10 turns red and gets 15 as its new black sibling; then 15 turns red and 10 black, giving
// 20B(10B(-,15R),30B).
const DeleteCase delete_cases[] = {
    {"absent key", "10B(5R,20R)", 7, "10B(5R,20R)", false},
    {"red leaf", "10B(5R,20R)", 5, "10B(-,20R)", true},
    {"black node with a red child", "10B(5B(1R,-),20B)", 5, "10B(1B,20B)", true},
    {"black node with a red right child", "10B(5B(-,7R),20B)", 5, "10B(7B,20B)", true},
    {"one-node tree", "10B", 10, "(empty)", true},
    {"black root with a red child", "10B(-,20R)", 10, "20B", true},
    {"black sibling, black nephews, black root", "10B(5B,20B)", 5, "10B(-,20R)", true},
    {"black sibling, black nephews, red parent", "10B(5R(1B,7B),20B(15R,30R))", 1,
     "10B(5B(-,7R),20B(15R,30R))", true},
    {"black nephews all the way up", "20B(10B(5B,15B),30B(25B,35B))", 5,
     "20B(10B(-,15R),30R(25B,35B))", true},
    {"far nephew red", "10B(5B,20B(-,30R))", 5, "20B(10B,30B)", true},
    {"far nephew red below the root", "20B(10B(5B,15B(-,17R)),30B(25B,35B))", 5,
     "20B(15B(10B,17B),30B(25B,35B))", true},
    {"near nephew red", "10B(5B,20B(15R,-))", 5, "15B(10B,20B)", true},
    {"red sibling", "10B(5B,20R(15B,30B))", 5, "20B(10B(-,15R),30B)", true},
    {"red sibling below the root", "50B(20B(10B,30R(25B,40B)),70B(60B,80B))", 10,
     "50B(30B(20B(-,25R),40B),70B(60B,80B))", true},
    {"red sibling, then far nephew", "10B(5B,20R(15B(-,17R),30B))", 5, "20B(15R(10B,17B),30B)",
     true},
    {"two children: refused", "10B(5R,20R)", 10, "10B(5R,20R)", false},
};

TEST(FixDelete, EveryCaseAndItsMirror) {
    for (const auto &c : delete_cases) {
        for (bool mirrored : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (mirrored ? " (mirror)" : ""));
            Tree t(build(mirrored ? mirror_text(c.tree) : c.tree));
            const int key = mirrored ? -c.key : c.key;
            // Stands in when the search finds nothing, so the absent key still reaches the
            // function as a real node.
            RBNode absent{nullptr, key, 0, nullptr};
            RBNode *parent, *gp;
            RBNode *node = search_node(t.root, &parent, &gp, key);
            t.root = fix_delete_violations(t.root, node ? node : &absent);
            EXPECT_EQ(shape(t.root), mirrored ? mirror_text(c.expected) : c.expected);
            EXPECT_EQ(violations(t.root), "");
            if (c.removed) {
                // The node is out of the tree on every path, detached, and
                // ours to free.
                EXPECT_EQ(search_node(t.root, &parent, &gp, key), nullptr);
                EXPECT_EQ(node->left, nullptr);
                EXPECT_EQ(node->right, nullptr);
                // Once unlinked, the node is out of reach of the Tree's destructor, so it is
                // released here.
                rb_free(node);
            }
        }
    }
}

TEST(FixDelete, NodeIsIdentifiedByItsKey) {
    // A copy carrying the key stands for the node in the tree.
    Tree t(build("10B(5R,20R)"));
    // Saved before the deletion, because afterwards no link in the tree leads to this node.
    RBNode *linked = t.root->right;
    // The copy is black and childless while the linked 20 is red, so a match on anything but the
    // key would show.
    RBNode copy{nullptr, 20, 0, nullptr};
    t.root = fix_delete_violations(t.root, &copy);
    EXPECT_EQ(shape(t.root), "10B(5R,-)");
    rb_free(linked);
    EXPECT_EQ(fix_delete_violations(t.root, nullptr), t.root);
}

} // namespace
