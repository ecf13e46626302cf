// The tables of cases of fix_insert_violations and rotate_left, in the tree
// notation of rb_checker.h ("20B(10R,30R)"). rbtree_test runs them; the graded
// exercises rbtree/fix_insert_violations and rbtree/rotate_left run them
// against a learner's definition.
#pragma once

#include <vector>

namespace rb_cases {

struct InsertCase {
    const char *name;
    std::vector<int> keys; // each linked red by BST_insert_node, then fixed
    const char *expected;
};

// The keys linked one by one, each followed by fix_insert_violations; every
// row holds for its mirror image too (keys negated, left and right swapped).
inline const std::vector<InsertCase> insert_cases = {
    {"first node becomes the black root", {10}, "10B"},
    {"black parent: nothing to do", {10, 5}, "10B(5R,-)"},
    {"outer child: rotation at the root", {10, 20, 30}, "20B(10R,30R)"},
    {"inner child: two rotations", {10, 5, 7}, "7B(5R,10R)"},
    {"red uncle: recolour up to the root", {10, 5, 15, 1}, "10B(5B(1R,-),15B)"},
    {"outer rotation below the root", {50, 25, 75, 10, 5}, "50B(10B(5R,25R),75B)"},
    {"inner rotations below the root", {10, 5, 15, 1, 3}, "10B(3B(1R,5R),15B)"},
    {"recolouring stops at a black parent", {1, 2, 3, 4, 5, 6}, "2B(1B,4R(3B,5B(-,6R)))"},
    {"recolouring then rotation at the root",
     {1, 2, 3, 4, 5, 6, 7, 8},
     "4B(2R(1B,3B),6R(5B,7B(-,8R)))"},
};

struct RotateCase {
    const char *name;
    const char *tree;
    int at;               // key of the node x given to the rotation
    int returned;         // key of the node the rotation returns
    const char *expected; // the tree once the result is stored where x hung
};

// rotate_left(x), its result stored in the link that pointed to x (the root
// variable when x is the root).
inline const std::vector<RotateCase> rotate_left_cases = {
    {"rotate left at the root: 20 moves up, 15 moves under 10", "10B(5B,20R(15B,30B))", 10, 20,
     "20R(10B(5B,15B),30B)"},
    {"rotate left at the root: nothing moves across", "10B(-,20R)", 10, 20, "20R(10B,-)"},
    {"rotate left at a right child: 30 moves up, 25 moves under 20",
     "10B(5B,20B(15R,30R(25B,40B)))", 20, 30, "10B(5B,30R(20B(15R,25B),40B))"},
    {"rotate left at a left child: 30 moves up, 25 moves under 20",
     "50B(20B(10B,30R(25B,40B)),70B)", 20, 30, "50B(30R(20B(10B,25B),40B),70B)"},
    {"rotate left at a node without a right child: nothing changes", "10B(5R,-)", 10, 10,
     "10B(5R,-)"},
    {"rotate left at a leaf: nothing changes", "10B(5R,-)", 5, 5, "10B(5R,-)"},
};

} // namespace rb_cases
