// rbtree/rotate_left: the rows of rotate_left_cases in the table
// rbtree_test runs, and random trees rotated at a random node, checked
// against the contract's steps on a copy (model_rotate below).
#include "../rbtree_grading.h"

#include "cases/rb_cases.h"

#include <random>
#include <string>
#include <vector>

using rb_grading::Nodes;

namespace {

// The link that holds the node with key: the root variable for the root.
RBNode **link_to(RBNode **root, int key) {
    RBNode **link = root;
    while (*link && (*link)->data != key)
        link = key < (*link)->data ? &(*link)->left : &(*link)->right;
    return link;
}

// The contract's steps on the case's own copy.
RBNode *model_rotate(RBNode *x) {
    RBNode *r = x->right;
    if (!r)
        return x;
    x->right = r->left;
    r->left = x;
    return r;
}

std::string hint(const RBNode *x_before_right) {
    if (!x_before_right)
        return "without a right child there is nothing to lift: return x unchanged";
    return "save r = x->right, then x->right = r->left, then r->left = x, and return r";
}

// Rotates the tree `before` at key with the learner's rotate_left and
// compares with `expected`; `returned` is the key the call must return.
void check(grade::Report &r, RBNode *before, int key, int returned, RBNode *expected) {
    Nodes owned;
    owned.add_tree(before);
    owned.add_tree(expected);
    RBNode *root = before;
    RBNode **link = link_to(&root, key);
    RBNode *x = *link;
    const RBNode *right = x->right;
    RBNode *top = nullptr;
    std::string printed = grade::call_with_io("", [&] { top = rotate_left(x); });
    if (!top)
        r.fail("rotate_left returned NULL", hint(right));
    else
        r.value("the key of the node returned", returned, top->data,
                right ? "return the right child, which is now the top of the subtree"
                      : "without a right child, return x itself");
    r.output("the printed text", "", printed, "the rotation prints nothing");
    *link = top;
    rb_grading::compare(r, expected, root, hint(right));
}

// "rotate left at [20] of 10B(5B,20R(15B,30B))"
std::string name(const std::string &shape, int key) {
    return "rotate left at [" + std::to_string(key) + "] of " + shape;
}

// The tree in the tables' notation.
std::string notation(const RBNode *n) {
    if (!n)
        return "-";
    std::string s = std::to_string(n->data) + (n->color == 1 ? "R" : "B");
    if (n->left || n->right)
        s += "(" + notation(n->left) + "," + notation(n->right) + ")";
    return s;
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const rb_cases::RotateCase &c : rb_cases::rotate_left_cases)
        cases.add(c.name, [c](grade::Report &r) {
            check(r, rb_cases::build_tree(c.tree), c.at, c.returned,
                  rb_cases::build_tree(c.expected));
        });

    std::mt19937 rng(seed);
    for (int k = 0; k < 8; k++) {
        // A search tree of distinct keys, colours at random, and the key of
        // one of its nodes.
        std::vector<int> keys;
        for (int n = 3 + rng() % 8; static_cast<int>(keys.size()) < n;) {
            int key = static_cast<int>(rng() % 99);
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
        }
        RBNode *tree = nullptr;
        for (int key : keys) {
            RBNode **link = link_to(&tree, key);
            *link = rb_new_node(key);
            (*link)->color = static_cast<int>(rng() % 2);
        }
        std::string shape = notation(tree);
        int at = keys[rng() % keys.size()];
        Nodes owned;
        owned.add_tree(tree);
        RBNode *copy = rb_cases::build_tree(shape);
        RBNode **link = link_to(&copy, at);
        RBNode *top = model_rotate(*link);
        int returned = top->data;
        *link = top;
        std::string expected = notation(copy);
        Nodes copies;
        copies.add_tree(copy);
        cases.add_random("random " + std::to_string(k + 1) + ": " + name(shape, at),
                         [shape, at, returned, expected](grade::Report &r) {
                             check(r, rb_cases::build_tree(shape), at, returned,
                                   rb_cases::build_tree(expected));
                         });
    }
}
