/*
 * What the recorder's own files share: the captured output of the running
 * command, and the delta form of a model or a picture.
 */
#ifndef KIT_RECORD_PRIVATE_H
#define KIT_RECORD_PRIVATE_H

#include <stddef.h>
#include <stdio.h>

#include "model/model.h"

/* --- the captured output (capture.c) ------------------------------------- */

/* Points descriptor 1 at a work file; returns 1, or 0 (nothing changed). */
int kit_capture_start(void);
/* Puts the real standard output back on descriptor 1. */
void kit_capture_stop(void);
/* Where what is printed from now on goes: nowhere but the real standard
 * output, also the running step's output, or also its picture. */
enum { KIT_KEEP_NONE, KIT_KEEP_OUTPUT, KIT_KEEP_PICTURE };
void kit_capture_keep(int keep);
/* Appends bytes to the running step's output. */
void kit_capture_add(const char *bytes, size_t length);
/* The running step's output and picture so far (the picture: NULL when
 * some of it did not fit in memory); kit_capture_clear empties both. */
const char *kit_capture_output(size_t *length);
const char *kit_capture_picture(size_t *length);
void kit_capture_clear(void);
/* Releases the captured output's memory. */
void kit_capture_free(void);

/* --- hunks (delta.c) ------------------------------------------------------ */

/* Whether item i of the step before and item j of this step are written
 * alike; sides holds what the two steps are. */
typedef int kit_alike(const void *sides, int i, int j);
/* Writes item j of this step as JSON. */
typedef void kit_item_writer(FILE *out, const void *sides, int j);

/* A hunk: the old items [at, at + removed) become the new items
 * [from, from + added). */
typedef struct kit_hunk {
    int at, removed, from, added;
} kit_hunk;

/* The hunks of one comparison (a list that only grows). */
typedef struct kit_hunks {
    kit_hunk *list;
    int count, room;
} kit_hunks;

/* Finds into h the hunks that turn the n items of the step before into the
 * m items of this one; returns 0 when memory ran out. */
int kit_find_hunks(kit_hunks *h, int n, int m, kit_alike *alike, const void *sides);
/* Writes the hunks, [[AT,REMOVED,[ITEM,...]],...], or [] for none. */
void kit_write_hunks(FILE *out, const kit_hunks *h, kit_item_writer *item, const void *sides);
void kit_hunks_free(kit_hunks *h);

/* The lines of a picture: line i is list[i].length bytes of text from
 * list[i].start (the list only grows). */
typedef struct kit_piece {
    size_t start, length;
} kit_piece;

typedef struct kit_pieces {
    const char *text;
    kit_piece *list;
    int count, room;
} kit_pieces;

/* Cuts text at every '\n' ("" is one empty line); 0 when memory ran out. */
int kit_pieces_lines(kit_pieces *p, const char *text, size_t length);
void kit_pieces_free(kit_pieces *p);

/* The pictures of two steps, line by line: lines compare byte for byte and
 * are written as JSON strings. */
typedef struct kit_texts {
    const kit_pieces *old, *now;
} kit_texts;
int kit_lines_alike(const void *texts, int i, int j);
void kit_write_line(FILE *out, const void *texts, int j);

/* --- the model's delta (model_delta.c) -------------------------------------- */

/* Compares the model now with the model of the step before; returns 0
 * when memory ran out. Both stay as they are until the delta is written. */
int kit_model_compare(const kit_model *before, const kit_model *now, int addresses);
/* Writes "model_delta":{...} of the last comparison: the members that
 * changed, kind and label with their value, arrays as hunks. */
void kit_write_model_delta(FILE *out);
/* Releases the comparison's memory. */
void kit_model_delta_free(void);

/* --- the page (page_file.c) ------------------------------------------------ */

/* Writes the page to path: the template with the run of the driver name,
 * whose steps (comma separated) are the contents of the stream steps, in
 * place of its placeholder. Returns 1 on success. */
int kit_write_page(const char *path, const char *name, FILE *steps);

#endif /* KIT_RECORD_PRIVATE_H */
