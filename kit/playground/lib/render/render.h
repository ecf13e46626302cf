/*
 * The renderers: the pictures of kit/pictures/README.md and their Graphviz
 * form.
 */
#ifndef KIT_RENDER_H
#define KIT_RENDER_H

#include <stdio.h>

#include "model/model.h"
#include "session/session.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- pictures ------------------------------------------------------------- */

/* Draws a list of n items (n may be 0) on one line. */
void kit_draw_list(FILE *out, const char *label, kit_list_kind kind, const kit_item *items, int n);

/* Collects and draws, or writes as DOT, a list. */
void kit_show_list(FILE *out, const char *label, kit_list_kind kind, const void *first,
                   const kit_links *links);
void kit_show_list_dot(FILE *out, const char *label, kit_list_kind kind, const void *first,
                       const kit_links *links);

/* The circular queue: ten slots, front and rear indexes. */
void kit_draw_queue(FILE *out, const char *label, int front, int rear, const int *items);

/* The stack from its bottom up to index top. */
void kit_draw_stack(FILE *out, const char *label, int top, const int *items);

/* A 32-bit word in hex and in binary grouped by 4, and under it, when mask
 * is not 0, a line marking the bits of mask with '^'. */
void kit_draw_word(FILE *out, const char *label, unsigned word, unsigned mask);

/* Draws the tree lines, without and with the verdict line (kit_check_tree). */
void kit_draw_tree_lines(FILE *out, const char *label, const kit_tree_node *nodes, int n);
void kit_draw_tree(FILE *out, const char *label, const kit_tree_node *nodes, int n);

/* --- Graphviz -------------------------------------------------------------- */

void kit_dot_list(FILE *out, const char *label, kit_list_kind kind, const kit_item *items, int n);
void kit_dot_tree(FILE *out, const char *label, const kit_tree_node *nodes, int n);

/* Writes the driver's structure to path: DOT text, or, for a name ending in
 * .svg or .png, the picture rendered by Graphviz's dot. Returns 1 on success. */
int kit_write_dot(const kit_driver *driver, const char *path);

#ifdef __cplusplus
}
#endif

#endif /* KIT_RENDER_H */
