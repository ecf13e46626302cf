/*
 * What the recorder's own files share: the captured output of the running
 * command, and the delta form of a model or a picture.
 */
#ifndef KIT_RECORD_PRIVATE_H
#define KIT_RECORD_PRIVATE_H

#include <stddef.h>
#include <stdio.h>

/* --- the captured output (capture.c) ------------------------------------- */

/* Points descriptor 1 at a work file; returns 1, or 0 (nothing changed). */
int kit_capture_start(void);
/* Puts the real standard output back on descriptor 1. */
void kit_capture_stop(void);
/* Whether what is printed from now on belongs to the running step. */
void kit_capture_keep(int keep);
/* Appends bytes to the running step's output. */
void kit_capture_add(const char *bytes, size_t length);
/* The running step's output so far; kit_capture_clear empties it. */
const char *kit_capture_output(size_t *length);
void kit_capture_clear(void);
/* Releases the captured output's memory. */
void kit_capture_free(void);

/* --- pieces and hunks (delta.c) ------------------------------------------ */

/* A text cut into pieces (the elements of a JSON array, the lines of a
 * picture): piece i is length[i] bytes of text from start[i]. */
typedef struct kit_pieces {
    const char *text;
    int count, room;
    size_t *start, *length;
} kit_pieces;

void kit_pieces_free(kit_pieces *p);
/* The lines of text, cut at every '\n' ("" is one empty line). */
void kit_pieces_lines(kit_pieces *p, const char *text, size_t length);
/* The top-level elements of the JSON array at text (which starts with '['). */
void kit_pieces_array(kit_pieces *p, const char *text, size_t length);

/* The members of the one-line JSON object text, two pieces each: its name
 * (without the quotes) and its value. */
void kit_json_members(kit_pieces *p, const char *text, size_t length);

/* Writes the hunks that turn old into new, [[AT,REMOVED,[ITEM,...]],...],
 * each item written by item (raw JSON, or a JSON string); returns the
 * number of hunks (0: "[]" was written). */
int kit_write_hunks(FILE *out, const kit_pieces *old, const kit_pieces *new_pieces,
                    void (*item)(FILE *out, const char *text, size_t length));

/* --- the page (page_file.c) ------------------------------------------------ */

/* Writes the page to path: the template with the run of the driver name,
 * whose steps (comma separated) are the contents of the stream steps, in
 * place of its placeholder. Returns 1 on success. */
int kit_write_page(const char *path, const char *name, FILE *steps);

#endif /* KIT_RECORD_PRIVATE_H */
