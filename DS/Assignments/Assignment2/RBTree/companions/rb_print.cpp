/*
 * Prints a tree by preorder recursion on one line; only the root call tells an empty tree from a
 * missing child.
 */
#include "rb_tree.h"

#include <cstdio>

namespace {

void print_node(const RBNode *n) {
    if (!n) {
        std::putchar('-');
        return;
    }
    std::printf("%d%c", n->data, n->color == 1 ? 'R' : 'B');
    // A leaf ends here, so "-" appears only beside an existing sibling, as in "10B(-,15R)".
    if (!n->left && !n->right)
        return;
    std::putchar('(');
    print_node(n->left);
    std::putchar(',');
    print_node(n->right);
    std::putchar(')');
}

} // namespace

void rb_print(const RBNode *root) {
    if (root)
        print_node(root);
    else
        std::fputs("(empty)", stdout);
    std::putchar('\n');
}
