#include "kit.h"

/* A list longer than this shows only its first and last KIT_LIST_ENDS nodes. */
enum { KIT_LIST_FULL = 20, KIT_LIST_ENDS = 5 };

/* One node in brackets: the value (a dlist character as itself when
 * printable, else \xNN), and with --addresses the node and its links. */
static void draw_item(FILE *out, kit_list_kind kind, const kit_item *item) {
    if (kind == KIT_DLIST) {
        unsigned char c = (unsigned char)item->value;
        if (c >= 32 && c <= 126)
            fprintf(out, "[%c", c);
        else
            fprintf(out, "[\\x%02X", c);
    } else {
        fprintf(out, "[%d", item->value);
    }
    if (kit_addresses) {
        fprintf(out, " @%p", item->address);
        if (kind == KIT_DCLL || kind == KIT_DLIST)
            fprintf(out, " prev=%p", item->prev);
        fprintf(out, " next=%p", item->next);
    }
    fputc(']', out);
}

/*   list:  head -> [1] -> [5] -> NULL
 *   ring:  head -> [1] -> [5] -> back to [1]
 *   dcll:  head -> [1] <-> [5] <-> back to [1]
 *   dlist: head: NULL <- [a] <-> [b] -> NULL
 * Every empty list: head -> NULL. */
void kit_draw_list(FILE *out, const char *label, kit_list_kind kind, const kit_item *items, int n) {
    if (n == 0) {
        fprintf(out, "%s -> NULL\n", label);
        return;
    }
    const char *arrow = kind == KIT_DCLL || kind == KIT_DLIST ? " <-> " : " -> ";
    if (kind == KIT_DLIST)
        fprintf(out, "%s: NULL <- ", label);
    else
        fprintf(out, "%s -> ", label);

    for (int i = 0; i < n; i++) {
        if (n > KIT_LIST_FULL && i == KIT_LIST_ENDS) {
            /* the joint: ... (N more) ... with the kind's arrow on both sides */
            fprintf(out, "... (%d more) ...%s", n - 2 * KIT_LIST_ENDS, arrow);
            i = n - KIT_LIST_ENDS;
        }
        draw_item(out, kind, &items[i]);
        if (i < n - 1)
            fputs(arrow, out);
    }

    if (kind == KIT_LIST)
        fputs(" -> NULL\n", out);
    else if (kind == KIT_DLIST)
        fputs(" -> NULL\n", out);
    else
        fprintf(out, "%sback to [%d]\n", arrow, items[0].value);
}
