/*
 * Checks trees and converts them to and from text for the tests. The rule check is one recursion
 * that passes key bounds down and black heights up, stopping at the first breach. Key lists come
 * from rb_inorder and shapes from the captured output of rb_print, so those two are exercised
 * along with the tree under test.
 */
#include "rb_checker.h"

#include "cases/rb_notation.h"

#include <harness/harness.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace rbtest {
namespace {

// Black height of the subtree (null links count 1), or -1 after recording a
// breach in `why`. Keys must lie strictly between lo and hi.
long check(const RBNode *n, long lo, long hi, std::string &why) {
    if (!n)
        return 1;
    const std::string at = "at " + std::to_string(n->data) + ": ";
    // The signed 2-bit field can also hold -2 and -1, which are neither colour.
    if (n->color != 0 && n->color != 1)
        return why = at + "colour " + std::to_string(n->color), -1;
    // The bounds are strict, so a duplicate fails too: a left child 10 under 10 has hi = 10.
    if (n->data <= lo || n->data >= hi)
        return why = at + "key out of order", -1;
    if (n->color == 1 && ((n->left && n->left->color == 1) || (n->right && n->right->color == 1)))
        return why = at + "red node with a red child", -1;
    const long left = check(n->left, lo, n->data, why);
    if (left < 0)
        return -1;
    const long right = check(n->right, n->data, hi, why);
    if (right < 0)
        return -1;
    // Comparing the two sides at each node is enough for rule 4, as each subtree has already
    // proved its own paths equal.
    if (left != right)
        return why = at + "black heights " + std::to_string(left) + " and " + std::to_string(right),
               -1;
    // A black leaf yields 1 + 1 = 2, a red leaf 1.
    return left + (n->color == 0);
}

// `ctx` must be the std::vector<int> that keys passes to rb_inorder.
void collect(const RBNode *n, void *ctx) {
    static_cast<std::vector<int> *>(ctx)->push_back(n->data);
}

} // namespace

std::string violations(const RBNode *root) {
    std::string why;
    // Tested apart because check accepts a red node at the top of a subtree.
    if (root && root->color != 0)
        return "red root " + std::to_string(root->data);
    // The result can be dropped: `why` stays empty unless a breach was recorded.
    check(root, std::numeric_limits<long>::min(), std::numeric_limits<long>::max(), why);
    return why;
}

std::vector<int> keys(const RBNode *root) {
    std::vector<int> out;
    rb_inorder(root, collect, &out);
    return out;
}

std::string shape(const RBNode *root) {
    std::string line = harness::capture([&] { rb_print(root); }).out;
    // rb_print ends its line with a newline, which the notation does not have.
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

RBNode *build(std::string_view text) {
    return rb_cases::build_tree(text);
}

RBNode *mirror(RBNode *root) {
    return rb_cases::mirror_tree(root);
}

std::string mirror_text(std::string_view text) {
    // Mirroring works in place, so this one root owns all the nodes to release. "10B(5R,-)"
    // becomes "-10B(-,-5R)".
    RBNode *root = mirror(build(text));
    std::string out = shape(root);
    rb_free(root);
    return out;
}

} // namespace rbtest
