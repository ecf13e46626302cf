// The shared part of the gdb test programs (see fixture.h).
#include "fixture.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>

long number_arg(const char *text) {
    char *end = NULL;
    long value = strtol(text, &end, 0);
    // An empty string leaves end at its start, where *end is also '\0', so it needs the first
    // test; the second catches trailing text, as in 12a.
    if (*text == '\0' || *end != '\0') {
        fprintf(stderr, "not a number: %s\n", text);
        exit(2);
    }
    return value;
}

int read_breakage(int argc, char **argv, breakage *out) {
    memset(out, 0, sizeof *out);
    int i = 1;
    // A single dash does not count as an option, so values such as -1, or the lone - of a tree's
    // missing child, end the loop.
    while (i < argc && strncmp(argv[i], "--", 2) == 0) {
        const char *name = argv[i] + 2;
        if (strcmp(name, "ring") == 0) {
            out->ring = 1;
        } else if (strcmp(name, "open") == 0) {
            out->open = 1;
        } else if (strcmp(name, "loop") == 0 && i + 1 < argc) {
            // An option without its number fails this test and falls to the final else, which
            // exits.
            out->loop = (int)number_arg(argv[++i]);
        } else if (strcmp(name, "dangle") == 0 && i + 1 < argc) {
            out->dangle = (int)number_arg(argv[++i]);
        } else if (strcmp(name, "prev") == 0 && i + 2 < argc) {
            out->prev_node = (int)number_arg(argv[++i]);
            out->prev_to = (int)number_arg(argv[++i]);
        } else {
            fprintf(stderr, "unknown option: %s\n", argv[i]);
            exit(2);
        }
        i++;
    }
    return i;
}

// A fixed spot, so that the expected diagnoses can name the address.
#define DEAD_PAGE 0x20000000UL

void *dead_address(void) {
    // MAP_FIXED_NOREPLACE keeps an existing mapping from being overwritten; comparing the result
    // catches both a failure and a page placed elsewhere.
    void *page = mmap((void *)DEAD_PAGE, 4096, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (page != (void *)DEAD_PAGE) {
        fprintf(stderr, "cannot map the page at %#lx\n", DEAD_PAGE);
        exit(2);
    }
    munmap(page, 4096);
    return (char *)page + 16;
}

void drawn_here(void) {
    // Nothing to do: gdb stops here.
}
