// rbtree/fix_insert_violations: the rows of insert_cases in the table
// rbtree_test runs, each as drawn and as its mirror image, and random key
// sequences after which the red-black rules must hold and every key be in
// the tree in order. Each key is linked by the collection's
// BST_insert_node, then repaired by the learner's function.
#include "../rbtree_grading.h"

#include "cases/rb_cases.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using rb_grading::Nodes;

namespace {

void in_order(const RBNode *n, std::vector<int> *keys, size_t limit) {
    if (!n || keys->size() > limit)
        return;
    in_order(n->left, keys, limit);
    keys->push_back(n->data);
    in_order(n->right, keys, limit);
}

// Links the keys one by one, each repaired by the learner's function.
// Returns the root; *broken is the first rule broken after a repair, with
// the key that was linked.
RBNode *insert_all(const std::vector<int> &keys, Nodes *owned, std::string *broken,
                   std::string *printed) {
    RBNode *root = nullptr;
    for (int key : keys) {
        RBNode *n = rb_new_node(key);
        owned->all.push_back(n);
        root = BST_insert_node(root, n);
        *printed += grade::call_with_io("", [&] { root = fix_insert_violations(root, n); });
        std::string v = rb_grading::verdict(root);
        if (broken->empty() && !v.empty())
            *broken = "after linking " + std::to_string(key) + " and repairing: " + v;
        if (!v.empty() && v.find("violates") != 0)
            break; // a loop or a lost link: the next descent could go on forever
    }
    return root;
}

std::string hint_for(const std::string &broken) {
    if (broken.find("the root is black") != std::string::npos)
        return "when the repair reaches the root (N has no parent), paint it black";
    if (broken.find("red node has no red child") != std::string::npos)
        return "under a red uncle, recolour and go on repairing at the grandparent; otherwise "
               "rotate, storing the rotation's result in the link that held the rotated node";
    return "store each rotation's result where the rotated node hung: G's parent's link, or "
           "the root";
}

void check(grade::Report &r, const std::vector<int> &keys, RBNode *expected) {
    Nodes owned;
    owned.add_tree(expected);
    std::string broken, printed;
    RBNode *root = insert_all(keys, &owned, &broken, &printed);
    r.output("the printed text", "", printed, "the repair prints nothing");
    rb_grading::compare(r, expected, root,
                        hint_for(broken.empty() ? rb_grading::verdict(root) : broken));
    if (!broken.empty())
        r.fail(broken, hint_for(broken));
}

// Random keys: the rules after every key and all keys in order at the end.
void check_random(grade::Report &r, const std::vector<int> &keys) {
    Nodes owned;
    std::string broken, printed;
    RBNode *root = insert_all(keys, &owned, &broken, &printed);
    r.output("the printed text", "", printed, "the repair prints nothing");
    if (!broken.empty())
        r.fail(broken, hint_for(broken));
    std::vector<int> want = keys, got;
    std::sort(want.begin(), want.end());
    in_order(root, &got, want.size());
    r.events("the keys of the tree in order", {grade::bracketed(want)}, {grade::bracketed(got)},
             "a rotation's result must be stored where the rotated node hung, or a subtree "
             "is lost");
}

std::vector<int> negated(std::vector<int> keys) {
    for (int &k : keys)
        k = -k;
    return keys;
}

std::string name(const rb_cases::InsertCase &c, bool mirrored) {
    return std::string(c.name) + ": insert " +
           grade::bracketed(mirrored ? negated(c.keys) : c.keys);
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const rb_cases::InsertCase &c : rb_cases::insert_cases) {
        cases.add(name(c, false),
                  [c](grade::Report &r) { check(r, c.keys, rb_cases::build_tree(c.expected)); });
        cases.add(name(c, true) + " (the mirror image)", [c](grade::Report &r) {
            check(r, negated(c.keys), rb_cases::mirror_tree(rb_cases::build_tree(c.expected)));
        });
    }

    std::mt19937 rng(seed);
    for (int k = 0; k < 8; k++) {
        std::vector<int> keys;
        for (int n = 5 + rng() % 20; static_cast<int>(keys.size()) < n;) {
            int key = static_cast<int>(rng() % 199) - 99;
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
        }
        cases.add_random("random " + std::to_string(k + 1) + ": insert " + grade::bracketed(keys),
                         [keys](grade::Report &r) { check_random(r, keys); });
    }
}
