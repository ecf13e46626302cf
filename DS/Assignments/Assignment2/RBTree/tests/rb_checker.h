// Helpers of the red-black suites: the rule checker, a small notation to
// build trees, and mirror images of trees.
//
// Notation (the same that rb_print writes): a node is its key and R or B,
// followed by "(left,right)" when it has children; "-" is a missing child.
// "20B(10R,-)" is a black 20 with a red left child 10.
#pragma once

#include "rb_tree.h"

#include <string>
#include <string_view>
#include <vector>

namespace rbtest {

// Owns a tree for the length of a test.
struct Tree {
    RBNode *root = nullptr;
    explicit Tree(RBNode *r = nullptr) : root(r) {}
    ~Tree() { rb_free(root); }
    Tree(const Tree &) = delete;
    Tree &operator=(const Tree &) = delete;
};

// Empty when the tree keeps its ordering and the red-black rules; otherwise a
// description of the first breach found.
std::string violations(const RBNode *root);

// The keys in walking order.
std::vector<int> keys(const RBNode *root);

// The tree in the notation above (rb_print's line without its newline).
std::string shape(const RBNode *root);

// A tree of freshly allocated nodes from the notation; release it with rb_free.
RBNode *build(std::string_view text);

// The mirror image, in place: children swapped and keys negated, so the
// ordering still holds and every case turns into its mirror case.
RBNode *mirror(RBNode *root);

// The notation of the mirror image of a tree given in the notation.
std::string mirror_text(std::string_view text);

} // namespace rbtest
