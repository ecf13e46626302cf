#define _GNU_SOURCE
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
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
static int keeping;       /* the running step keeps what is printed */
static char *output;      /* the running step's output */
static size_t output_length, output_room;

int kit_capture_start(void) {
    char name[] = "/tmp/playground-output-XXXXXX";
    fflush(stdout);
    int fd = mkstemp(name);
    if (fd < 0)
        return 0;
    unlink(name);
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
        if (keeping)
            kit_capture_add(buffer, (size_t)n);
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
    if (output_length + length + 1 > output_room) {
        size_t room = output_room ? output_room : 256;
        while (output_length + length + 1 > room)
            room *= 2;
        char *grown = realloc(output, room);
        if (!grown)
            return; /* the step's output is cut short; the session goes on */
        output = grown;
        output_room = room;
    }
    memcpy(output + output_length, bytes, length);
    output_length += length;
    output[output_length] = '\0';
}

const char *kit_capture_output(size_t *length) {
    *length = output_length;
    return output ? output : "";
}

void kit_capture_clear(void) {
    output_length = 0;
}

void kit_capture_free(void) {
    free(output);
    output = NULL;
    output_length = output_room = 0;
}
