#include "kit.h"

/* A list longer than this shows only its first and last KIT_LIST_ENDS nodes. */
enum { KIT_LIST_FULL = 20, KIT_LIST_ENDS = 5 };

const char *kit_char_text(int value, char *text) {
    unsigned char c = (unsigned char)value;
    if (c >= 32 && c <= 126)
        snprintf(text, 5, "%c", c);
    else
        snprintf(text, 5, "\\x%02X", c);
    return text;
}

/* One node in brackets: the value (a dlist character as kit_char_text
 * writes it), and with --addresses the node and its links as read. */
static void draw_item(FILE *out, const kit_model *m, int i) {
    char text[8];
    if (m->kind == KIT_KIND_DLIST)
        fprintf(out, "[%s", kit_char_text(m->nodes[i].value, text));
    else
        fprintf(out, "[%d", m->nodes[i].value);
    if (kit_addresses) {
        const kit_link *prev = kit_model_find(m, i, "prev");
        const kit_link *next = kit_model_find(m, i, "next");
        fprintf(out, " @%p", m->nodes[i].address);
        if (prev)
            fprintf(out, " prev=%p", prev->target);
        fprintf(out, " next=%p", next ? next->target : NULL);
    }
    fputc(']', out);
}

/*   list:  head -> [1] -> [5] -> NULL
 *   ring:  head -> [1] -> [5] -> back to [1]
 *   dring: head -> [1] <-> [5] <-> back to [1]
 *   dlist: head: NULL <- [a] <-> [b] -> NULL
 * Every empty list: head -> NULL. Where the last next leads decides the
 * end: NULL (also for a ring that does not close), back to the first node
 * of a ring, "(loop)" for any other node met before, "(stopped)" when the
 * walk gave up. */
void kit_draw_list(FILE *out, const kit_model *m) {
    const int n = m->node_count;
    if (n == 0) {
        fprintf(out, "%s -> NULL\n", m->label);
        return;
    }
    int doubly = m->kind == KIT_KIND_DRING || m->kind == KIT_KIND_DLIST;
    const char *arrow = doubly ? " <-> " : " -> ";
    if (m->kind == KIT_KIND_DLIST)
        fprintf(out, "%s: NULL <- ", m->label);
    else
        fprintf(out, "%s -> ", m->label);

    for (int i = 0; i < n; i++) {
        if (n > KIT_LIST_FULL && i == KIT_LIST_ENDS) {
            /* the joint: ... (N more) ... with the kind's arrow on both sides */
            fprintf(out, "... (%d more) ...%s", n - 2 * KIT_LIST_ENDS, arrow);
            i = n - KIT_LIST_ENDS;
        }
        draw_item(out, m, i);
        if (i < n - 1)
            fputs(arrow, out);
    }

    const kit_link *last = kit_model_find(m, n - 1, "next");
    int to = last ? last->to : KIT_LOST;
    int ring = m->kind == KIT_KIND_RING || m->kind == KIT_KIND_DRING;
    if (to == KIT_NULL)
        fputs(" -> NULL\n", out);
    else if (to == 0 && ring)
        fprintf(out, "%sback to [%d]\n", arrow, m->nodes[0].value);
    else
        fputs(to == KIT_LOST ? " -> (stopped)\n" : " -> (loop)\n", out);
}
