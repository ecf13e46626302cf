/* Random insertions and removals on a red-black tree built from the three
 * delivered modules (bst_insert_unit.o, rb_insert_fix.o, rb_delete_fix.o)
 * and the companions, checking after every step the four rules, the key
 * order and the set of keys against a plain table. Exits 1 at the first
 * broken rule. */
#include <red_black_tree/rb_tree.h>
#include <stdio.h>

enum { KEYS = 256, STEPS = 20000 };

static unsigned char present[KEYS];
static unsigned long state = 12345;

static int next_random(int below) {
    state = state * 1103515245UL + 12345UL;
    return (int)((state >> 8) % (unsigned long)below);
}

/* Black height of the subtree, or -1 when a rule or the order is broken
 * inside it; counts its nodes into *count. */
static int check(const RBNode *n, int low, int high, int *count) {
    int left, right;
    if (!n)
        return 1;
    ++*count;
    if (n->data < low || n->data > high || n->data < 0 || n->data >= KEYS || !present[n->data])
        return -1;
    if (n->color != 0 && n->color != 1)
        return -1;
    if (n->color == 1 && ((n->left && n->left->color == 1) || (n->right && n->right->color == 1)))
        return -1;
    left = check(n->left, low, n->data - 1, count);
    right = check(n->right, n->data + 1, high, count);
    if (left < 0 || right < 0 || left != right)
        return -1;
    return left + (n->color == 0);
}

int main(void) {
    RBNode *root = NULL;
    int step, expected = 0, inserted = 0, removed = 0;
    for (step = 0; step < STEPS; ++step) {
        int key = next_random(KEYS), count = 0;
        if (next_random(3) < 2) { /* insert, a little more often than remove */
            RBNode *n = rb_new_node(key);
            if (!n)
                return 1;
            if (present[key]) {
                /* A key already there: the companion refuses it, and the
                 * node stays the caller's. */
                if (rb_insert(&root, n) != 0) {
                    printf("step %d: rb_insert took a second %d\n", step, key);
                    return 1;
                }
                rb_free(n);
            } else {
                root = BST_insert_node(root, n);
                root = fix_insert_violations(root, n);
                present[key] = 1;
                ++expected;
                ++inserted;
            }
        } else {
            int was = rb_remove(&root, key);
            if (was != present[key]) {
                printf("step %d: rb_remove(%d) returned %d\n", step, key, was);
                return 1;
            }
            if (was) {
                present[key] = 0;
                --expected;
                ++removed;
            }
        }
        if ((root && root->color != 0) || check(root, -1, KEYS, &count) < 0 || count != expected) {
            printf("step %d (key %d): the red-black rules do not hold\n", step, key);
            return 1;
        }
    }
    rb_free(root);
    printf("%d steps, %d insertions, %d removals: the rules held after each\n", STEPS, inserted,
           removed);
    return 0;
}
