#include <stdlib.h>
#include <string.h>

#include "record/record_private.h"
#include "render/render.h"

/*
 * The delta form: the hunks [AT, REMOVED, [ITEM, ...]] that turn the items
 * of one step (a model's array elements, a picture's lines) into those of
 * the next (kit/steps/README.md, "The delta form").
 */

enum { RESYNC_WINDOW = 8 }; /* how far ahead a change looks for equal items again */

void kit_pieces_free(kit_pieces *p) {
    free(p->list);
    memset(p, 0, sizeof *p);
}

int kit_pieces_lines(kit_pieces *p, const char *text, size_t length) {
    p->text = text;
    p->count = 0;
    const char *from = text, *end = text + length;
    for (;;) {
        const char *line_end = memchr(from, '\n', (size_t)(end - from));
        if (!kit_reserve((void **)&p->list, p->count + 1, &p->room, sizeof *p->list))
            return 0;
        kit_piece line = {(size_t)(from - text), (size_t)((line_end ? line_end : end) - from)};
        p->list[p->count++] = line;
        if (!line_end)
            return 1;
        from = line_end + 1;
    }
}

int kit_lines_alike(const void *sides, int i, int j) {
    const kit_texts *texts = sides;
    const kit_piece *a = &texts->old->list[i], *b = &texts->now->list[j];
    return a->length == b->length &&
           memcmp(texts->old->text + a->start, texts->now->text + b->start, a->length) == 0;
}

void kit_write_line(FILE *out, const void *sides, int j) {
    const kit_pieces *now = ((const kit_texts *)sides)->now;
    kit_json_text(out, now->text + now->list[j].start, now->list[j].length);
}

void kit_hunks_free(kit_hunks *h) {
    free(h->list);
    memset(h, 0, sizeof *h);
}

/* Adds the hunk (at, removed, from, added); 0 when memory ran out. */
static int add_hunk(kit_hunks *h, int at, int removed, int from, int added) {
    if (!kit_reserve((void **)&h->list, h->count + 1, &h->room, sizeof *h->list))
        return 0;
    kit_hunk hunk = {at, removed, from, added};
    h->list[h->count++] = hunk;
    return 1;
}

/*
 * Equal items are skipped; at a difference, the nearest place where the
 * two sides are equal again (within RESYNC_WINDOW items on each side) ends
 * the hunk; with none in reach, one item of each side is replaced and the
 * search goes on from there. Hunks that touch are joined.
 */
int kit_find_hunks(kit_hunks *h, int n, int m, kit_alike *alike, const void *sides) {
    h->count = 0;
    int prefix = 0, suffix = 0;
    while (prefix < n && prefix < m && alike(sides, prefix, prefix))
        prefix++;
    while (suffix < n - prefix && suffix < m - prefix &&
           alike(sides, n - 1 - suffix, m - 1 - suffix))
        suffix++;
    int old_end = n - suffix, new_end = m - suffix;
    int at = -1, removed = 0, from = 0, added = 0; /* the hunk being built */
    int i = prefix, j = prefix;
    while (i < old_end || j < new_end) {
        if (i < old_end && j < new_end && alike(sides, i, j)) {
            if (at >= 0 && !add_hunk(h, at, removed, from, added))
                return 0;
            at = -1;
            i++;
            j++;
            continue;
        }
        int skip_old = -1, skip_new = -1;
        for (int d = 1; d <= 2 * RESYNC_WINDOW && skip_old < 0; d++) {
            for (int a = 0; a <= d; a++) {
                int b = d - a;
                if (a > RESYNC_WINDOW || b > RESYNC_WINDOW)
                    continue;
                if (i + a < old_end && j + b < new_end && alike(sides, i + a, j + b)) {
                    skip_old = a;
                    skip_new = b;
                    break;
                }
            }
        }
        if (skip_old < 0) { /* nothing equal in reach: replace one item of each side */
            skip_old = i < old_end ? 1 : 0;
            skip_new = j < new_end ? 1 : 0;
        }
        if (at < 0) {
            at = i;
            removed = 0;
            from = j;
            added = 0;
        }
        removed += skip_old;
        added += skip_new;
        i += skip_old;
        j += skip_new;
    }
    return at < 0 || add_hunk(h, at, removed, from, added);
}

void kit_write_hunks(FILE *out, const kit_hunks *h, kit_item_writer *item, const void *sides) {
    fputc('[', out);
    for (int k = 0; k < h->count; k++) {
        const kit_hunk *hunk = &h->list[k];
        fprintf(out, "%s[%d,%d,[", k ? "," : "", hunk->at, hunk->removed);
        for (int e = 0; e < hunk->added; e++) {
            if (e)
                fputc(',', out);
            item(out, sides, hunk->from + e);
        }
        fputs("]]", out);
    }
    fputc(']', out);
}
