/*
 * The renderers: each view of a model (model/model.h). The picture and the
 * Graphviz form are those of kit/pictures/README.md, the JSON is the
 * model's own form ("The model" there).
 */
#ifndef KIT_RENDER_H
#define KIT_RENDER_H

#include <stddef.h>
#include <stdio.h>

#include "model/model.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- pictures ------------------------------------------------------------- */

/* How the pictures are drawn; a driver's kit_main sets them from its
 * options, every other program leaves them 0. */
extern int kit_addresses; /* --addresses: list pictures show node addresses */
extern int kit_color;     /* colour: terminal output and no --no-color */

/* The picture of the model, every line ended by a line break; problems on
 * the lines below it (a queue or stack whose indexes are broken: instead). */
void kit_draw(FILE *out, const kit_model *m);

/* The pictures of each kind, as kit_draw calls them. */
void kit_draw_list(FILE *out, const kit_model *m);
void kit_draw_queue(FILE *out, const kit_model *m);
void kit_draw_stack(FILE *out, const kit_model *m);
void kit_draw_array(FILE *out, const kit_model *m);
void kit_draw_grid(FILE *out, const kit_model *m);
/* The tree's lines, without the verdict line below them. */
void kit_draw_tree_lines(FILE *out, const kit_model *m);

/* The tail variable of a list (label "tail") pointing at tail: "tail -> [5]"
 * with the value of that node in the list's model m, and " (not the last
 * node)" when it is not the last one; "tail -> a node outside the list" when
 * it is none of m's nodes (tail is never read); or "tail -> NULL". No line
 * break. */
void kit_draw_tail(FILE *out, const kit_model *m, const char *label, const void *tail);

/* A 32-bit word in hex and in binary grouped by 4, and under it, when mask
 * is not 0, a line marking the bits of mask with '^'. */
void kit_draw_word(FILE *out, const char *label, unsigned word, unsigned mask);

/* The text of a dlist character inside its brackets: itself when printable
 * ASCII, else \xNN; text holds at least 5 bytes. */
const char *kit_char_text(int value, char *text);

/* --- Graphviz -------------------------------------------------------------- */

/* The model as a Graphviz digraph. */
void kit_dot(FILE *out, const kit_model *m);
void kit_dot_list(FILE *out, const kit_model *m);
void kit_dot_tree(FILE *out, const kit_model *m);
void kit_dot_record(FILE *out, const kit_model *m); /* queue, stack, word, array, grid */
/* The label as a plain-text node, shared by lists and trees (style "" for
 * lists); for the empty structure, its NULL and the digraph's end. */
void kit_dot_label(FILE *out, const kit_model *m, const char *style);

/* --- JSON ---------------------------------------------------------------------- */

/* The model as one line of JSON ending in a line break; with addresses,
 * every node carries its address. */
void kit_json(FILE *out, const kit_model *m, int addresses);

/* The elements of kit_json's arrays, one at a time, as it writes them:
 * node i, link l (one that could be followed) and root r of m. */
void kit_json_node(FILE *out, const kit_model *m, int i, int addresses);
void kit_json_link(FILE *out, const kit_model *m, int l);
void kit_json_root(FILE *out, const kit_model *m, int r);

/* Whether node i of a and node j of b (link k of a and link l of b, root r
 * of a and root s of b) are written alike: exactly when the fields the
 * writers above write are equal, so two models are compared element by
 * element without writing them. */
int kit_json_nodes_alike(const kit_model *a, int i, const kit_model *b, int j, int addresses);
int kit_json_links_alike(const kit_model *a, int k, const kit_model *b, int l);
int kit_json_roots_alike(const kit_model *a, int r, const kit_model *b, int s);

/* length bytes of text as a JSON string: '"' and '\' escaped by '\', bytes
 * below 0x20 as \u00XX, nothing else escaped. */
void kit_json_text(FILE *out, const char *text, size_t length);

#ifdef __cplusplus
}
#endif

#endif /* KIT_RENDER_H */
