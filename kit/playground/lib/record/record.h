/*
 * Recording a session as a step-through page (--html FILE).
 *
 * While recording, descriptor 1 points at a work file: everything printed
 * on standard output, the drivers' and the deliverables' alike, lands
 * there, and kit_record_pass copies it out to the real standard output
 * (before every read of input and at the end of every command), so the
 * session looks as it did. What a command printed before its picture is
 * its step's output.
 *
 * One step per command: step 0 is the structure before the first command;
 * each command's step holds the command as typed, the values its operation
 * read, its output, whether it was refused, the watched calls it made, the
 * structure's model and its text picture. Models and pictures are written
 * relative to the step before (the delta form of kit/steps/README.md).
 * When the session ends, kit_record_finish writes the page: the template
 * kit_steps_page with the run's data in place of its placeholder.
 */
#ifndef KIT_RECORD_H
#define KIT_RECORD_H

#include <stddef.h>
#include <stdio.h>

#include "session/session.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The page's template (generated from kit/steps/ at build time). */
extern const char kit_steps_page[];

/* 1 while a session is being recorded. */
int kit_recording(void);

/* Starts recording the session of driver into the page path: captures
 * standard output and records step 0. Returns 1, or 0 after saying on
 * standard error why it cannot (the session then runs unrecorded). */
int kit_record_start(const kit_driver *driver, const char *path);

/* Copies what was printed since the last pass to the real standard output
 * and, while a command's output is being recorded, into its step. */
void kit_record_pass(void);

/* The real standard output while recording (for the line editor), else stdout. */
FILE *kit_record_terminal(void);

/* A command begins: words are its line, already echoed. */
void kit_record_begin(char **words, int count);
/* The structure command being run, by its name (a menu number typed on a
 * terminal is recorded as the name it stands for), with its arguments
 * (those the playground asked for included). */
void kit_record_command(const char *name, char **args, int count);
/* A line the operation read at its own prompt (without its line break). */
void kit_record_typed(const char *line, size_t length);
/* A watched call the command made (kit_trace_enter's name). */
void kit_record_call(const char *name);
/* A refusal line of the running command ("CMD: WHAT"): part of its output;
 * refused says whether the command changed nothing. */
void kit_record_refusal(const char *line, int refused);
/* The picture follows: the output of the command ends here. What is
 * printed from now until kit_record_end is the structure's picture as
 * kit_show prints it, and the structure stays as kit_show described it:
 * the step takes that picture (when it has no colours) and the session's
 * model instead of describing and drawing the structure once more. */
void kit_record_picture_follows(void);
/* The command is over: its step is recorded with the structure as it is now. */
void kit_record_end(const kit_driver *driver);

/* Writes the page and stops recording; returns 1, or 0 after saying on
 * standard error that the page could not be written. */
int kit_record_finish(void);

#ifdef __cplusplus
}
#endif

#endif /* KIT_RECORD_H */
