// What the gdb test programs share: the function the tests stop in, the
// reading of their arguments, and an address that cannot be read.
//
// Each program builds one structure from its arguments (values, with a few
// options in front that break it on purpose), then calls drawn_here() so
// that gdb can stop and draw the structure from main's variables.
#ifndef GDB_FIXTURE_H
#define GDB_FIXTURE_H

// The options that break a structure; 0 where not given. Nodes count from 1.
typedef struct breakage {
    int ring;      // --ring: close a singly linked list into a ring
    int open;      // --open: leave a doubly linked ring open (tail->next null)
    int loop;      // --loop K: the last node links back to node K
    int dangle;    // --dangle K: node K links to memory that cannot be read
    int prev_node; // --prev K J: node K's prev points to node J (0: null)
    int prev_to;
} breakage;

// Reads the options in front of the values; returns the index of the first
// value in argv. Exits with a message on a malformed option.
int read_breakage(int argc, char **argv, breakage *out);

// A whole number from an argument (decimal, or hex with 0x).
long number_arg(const char *text);

// An address inside a page that was mapped and given back: reading it fails.
void *dead_address(void);

// The tests stop here; the structure lives in main's variables.
void drawn_here(void);

#endif // GDB_FIXTURE_H
