// A red-black tree (rbtree.h) built by hand from its pre-order: each argument
// is KEY:COLOR (colour 1 red, 0 black, or any other value the bit-field
// holds), or - for a missing child. Options (fixture.h): --loop K (the K-th
// node of the pre-order gets the root as its left child), --dangle K (its
// left link goes to memory that cannot be read).
#include <stdlib.h>
#include <string.h>

#include <rbtree.h>

#include "fixture.h"

typedef struct builder {
    char **words;
    int count;
    int next;
    RBNode *made[64];
    int made_count;
} builder;

static RBNode *build(builder *b) {
    if (b->next >= b->count) {
        return NULL;
    }
    char *word = b->words[b->next++];
    if (strcmp(word, "-") == 0) {
        return NULL;
    }
    char *colon = strchr(word, ':');
    if (colon == NULL) {
        exit(2);
    }
    *colon = '\0';
    RBNode *node = malloc(sizeof *node);
    node->data = (int)number_arg(word);
    node->color = (int)number_arg(colon + 1);
    if (b->made_count < 64) {
        b->made[b->made_count++] = node;
    }
    node->left = build(b);
    node->right = build(b);
    return node;
}

int main(int argc, char **argv) {
    breakage options;
    int first = read_breakage(argc, argv, &options);
    builder b = {argv + first, argc - first, 0, {NULL}, 0};
    RBNode *root = build(&b);
    if (options.loop > 0) {
        b.made[options.loop - 1]->left = root;
    }
    if (options.dangle > 0) {
        b.made[options.dangle - 1]->left = dead_address();
    }

    drawn_here();
    for (int i = 0; i < b.made_count; i++) {
        free(b.made[i]);
    }
    return 0;
}
