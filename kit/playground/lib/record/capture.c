#define _GNU_SOURCE
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include "record/record.h"
#include "record/record_private.h"

/*
 * Standard output while a session is recorded: descriptor 1 is a work file
 * opened for appending, and every pass moves its bytes out, to the real
 * standard output (kept on another descriptor) and, while the running
 * step keeps them, into the step's output. The work file is emptied by
 * each pass, so a long session never makes it grow.
 */
static int real_out = -1; /* the real standard output */
static int work = -1;     /* the work file, also on descriptor 1 */
static FILE *terminal;    /* real_out as a stream, for the line editor */
static int keeping;       /* where what is printed goes: KIT_KEEP_... */

/* A text that only grows while it is kept. */
typedef struct kept_text {
    char *bytes;
    size_t length, room;
    int cut; /* some of it did not fit */
} kept_text;

static kept_text output;  /* the running step's output */
static kept_text picture; /* the picture printed after it */

/* Appends bytes to text (and a '\0' after them); what does not fit in
 * memory is left out: the text is cut short (and marked so), the session
 * goes on. */
static void add(kept_text *text, const char *bytes, size_t length) {
    if (text->length + length + 1 > text->room) {
        size_t room = text->room ? text->room : 256;
        while (text->length + length + 1 > room)
            room *= 2;
        char *grown = realloc(text->bytes, room);
        if (!grown) {
            text->cut = 1;
            return;
        }
        text->bytes = grown;
        text->room = room;
    }
    memcpy(text->bytes + text->length, bytes, length);
    text->length += length;
    text->bytes[text->length] = '\0';
}

/* The work file: in memory where the system offers that (a picture passes
 * through it at every command), else an unnamed file in /tmp. */
static int open_work_file(void) {
    int fd = memfd_create("playground-output", 0);
    if (fd >= 0)
        return fd;
    char name[] = "/tmp/playground-output-XXXXXX";
    fd = mkstemp(name);
    if (fd >= 0)
        unlink(name);
    return fd;
}

int kit_capture_start(void) {
    fflush(stdout);
    int fd = open_work_file();
    if (fd < 0)
        return 0;
    int saved = dup(1);
    if (saved < 0 || fcntl(fd, F_SETFL, O_APPEND) != 0 || dup2(fd, 1) < 0) {
        if (saved >= 0)
            close(saved);
        close(fd);
        return 0;
    }
    fcntl(saved, F_SETFD, FD_CLOEXEC);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    real_out = saved;
    work = fd;
    return 1;
}

/* Writes all of bytes to the real standard output (a closed pipe or full
 * disk loses them, as it would have without the recording). */
static void write_out(const char *bytes, size_t length) {
    while (length > 0) {
        ssize_t n = write(real_out, bytes, length);
        if (n <= 0)
            return;
        bytes += n;
        length -= (size_t)n;
    }
}

void kit_record_pass(void) {
    if (work < 0)
        return;
    fflush(stdout);
    char buffer[65536];
    off_t at = 0;
    ssize_t n;
    while ((n = pread(work, buffer, sizeof buffer, at)) > 0) {
        write_out(buffer, (size_t)n);
        if (keeping == KIT_KEEP_OUTPUT)
            kit_capture_add(buffer, (size_t)n);
        else if (keeping == KIT_KEEP_PICTURE)
            add(&picture, buffer, (size_t)n);
        at += n;
    }
    if (ftruncate(work, 0) != 0)
        return; /* the bytes would be passed twice: keep the file as it is */
}

void kit_capture_stop(void) {
    if (work < 0)
        return;
    kit_record_pass();
    dup2(real_out, 1);
    if (terminal)
        fclose(terminal); /* closes real_out */
    else
        close(real_out);
    close(work);
    terminal = NULL;
    real_out = work = -1;
}

FILE *kit_record_terminal(void) {
    if (real_out < 0)
        return stdout;
    if (!terminal)
        terminal = fdopen(real_out, "w");
    return terminal ? terminal : stdout;
}

void kit_capture_keep(int keep) {
    keeping = keep;
}

void kit_capture_add(const char *bytes, size_t length) {
    add(&output, bytes, length);
}

const char *kit_capture_output(size_t *length) {
    *length = output.length;
    return output.bytes ? output.bytes : "";
}

const char *kit_capture_picture(size_t *length) {
    *length = picture.length;
    return picture.cut ? NULL : picture.bytes ? picture.bytes : "";
}

void kit_capture_clear(void) {
    output.length = picture.length = 0;
    output.cut = picture.cut = 0;
}

void kit_capture_free(void) {
    free(output.bytes);
    free(picture.bytes);
    memset(&output, 0, sizeof output);
    memset(&picture, 0, sizeof picture);
}
