#include <stdlib.h>
#include <string.h>

#include "record/record_private.h"

/*
 * The delta form: a model's arrays and a picture's lines cut into pieces,
 * and the hunks [AT, REMOVED, [ITEM, ...]] that turn the pieces of one step
 * into those of the next (kit/steps/README.md, "The delta form").
 */

enum { RESYNC_WINDOW = 8 }; /* how far ahead a change looks for equal pieces again */

void kit_pieces_free(kit_pieces *p) {
    free(p->start);
    free(p->length);
    memset(p, 0, sizeof *p);
}

static void add_piece(kit_pieces *p, size_t start, size_t length) {
    if (p->count == p->room) {
        int room = p->room ? p->room * 2 : 64;
        size_t *starts = realloc(p->start, (size_t)room * sizeof *starts);
        if (!starts)
            return;
        p->start = starts;
        size_t *lengths = realloc(p->length, (size_t)room * sizeof *lengths);
        if (!lengths)
            return;
        p->length = lengths;
        p->room = room;
    }
    p->start[p->count] = start;
    p->length[p->count] = length;
    p->count++;
}

void kit_pieces_lines(kit_pieces *p, const char *text, size_t length) {
    p->text = text;
    p->count = 0;
    size_t from = 0;
    for (size_t i = 0; i <= length; i++) {
        if (i == length || text[i] == '\n') {
            add_piece(p, from, i - from);
            from = i + 1;
        }
    }
}

/* The end of the JSON value that starts at text[i] (a string, an array, an
 * object or a literal): the index just past it. */
static size_t value_end(const char *text, size_t length, size_t i) {
    int depth = 0;
    int in_string = 0;
    for (; i < length; i++) {
        char c = text[i];
        if (in_string) {
            if (c == '\\')
                i++;
            else if (c == '"') {
                in_string = 0;
                if (depth == 0)
                    return i + 1;
            }
        } else if (c == '"') {
            in_string = 1;
        } else if (c == '[' || c == '{') {
            depth++;
        } else if (c == ']' || c == '}') {
            if (depth == 0)
                return i; /* the end of the enclosing array or object */
            if (--depth == 0)
                return i + 1;
        } else if (depth == 0 && c == ',') {
            return i;
        }
    }
    return length;
}

void kit_pieces_array(kit_pieces *p, const char *text, size_t length) {
    p->text = text;
    p->count = 0;
    size_t i = 1; /* past '[' */
    while (i < length && text[i] != ']') {
        size_t end = value_end(text, length, i);
        add_piece(p, i, end - i);
        i = end < length && text[end] == ',' ? end + 1 : end;
    }
}

void kit_json_members(kit_pieces *p, const char *text, size_t length) {
    p->text = text;
    p->count = 0;
    size_t i = 1; /* past '{' */
    while (i < length && text[i] == '"') {
        size_t name_end = value_end(text, length, i);
        size_t start = name_end + 1; /* past ':' */
        size_t end = value_end(text, length, start);
        add_piece(p, i + 1, name_end - i - 2);
        add_piece(p, start, end - start);
        i = end + 1; /* past ',' */
    }
}

static int same(const kit_pieces *a, int i, const kit_pieces *b, int j) {
    return a->length[i] == b->length[j] &&
           memcmp(a->text + a->start[i], b->text + b->start[j], a->length[i]) == 0;
}

/* One hunk: the old pieces [at, at + removed) become new pieces [from, from + added). */
static void write_hunk(FILE *out, int first, int at, int removed, const kit_pieces *new_pieces,
                       int from, int added, void (*item)(FILE *, const char *, size_t)) {
    fprintf(out, "%s[%d,%d,[", first ? "" : ",", at, removed);
    for (int k = 0; k < added; k++) {
        if (k)
            fputc(',', out);
        item(out, new_pieces->text + new_pieces->start[from + k], new_pieces->length[from + k]);
    }
    fputs("]]", out);
}

/*
 * Equal pieces are skipped; at a difference, the nearest place where the
 * two sides are equal again (within RESYNC_WINDOW pieces on each side) ends
 * the hunk; with none in reach, one piece of each side is replaced and the
 * search goes on from there. Hunks that touch are joined.
 */
int kit_write_hunks(FILE *out, const kit_pieces *old, const kit_pieces *new_pieces,
                    void (*item)(FILE *out, const char *text, size_t length)) {
    int n = old->count, m = new_pieces->count;
    int prefix = 0, suffix = 0;
    while (prefix < n && prefix < m && same(old, prefix, new_pieces, prefix))
        prefix++;
    while (suffix < n - prefix && suffix < m - prefix &&
           same(old, n - 1 - suffix, new_pieces, m - 1 - suffix))
        suffix++;
    int old_end = n - suffix, new_end = m - suffix;
    int hunks = 0;
    int at = -1, removed = 0, from = 0, added = 0; /* the hunk being built */
    int i = prefix, j = prefix;
    fputc('[', out);
    while (i < old_end || j < new_end) {
        if (i < old_end && j < new_end && same(old, i, new_pieces, j)) {
            if (at >= 0) {
                write_hunk(out, hunks == 0, at, removed, new_pieces, from, added, item);
                hunks++;
                at = -1;
            }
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
                if (i + a < old_end && j + b < new_end && same(old, i + a, new_pieces, j + b)) {
                    skip_old = a;
                    skip_new = b;
                    break;
                }
            }
        }
        if (skip_old < 0) { /* nothing equal in reach: replace one piece of each side */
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
    if (at >= 0) {
        write_hunk(out, hunks == 0, at, removed, new_pieces, from, added, item);
        hunks++;
    }
    fputc(']', out);
    return hunks;
}
