// A linked list of the values given, built by hand from one of the
// collection's node types, chosen when compiling:
//   FIXTURE_LIBSLL  node / sll of libsll.h (sll names the linear node)
//   FIXTURE_CSLL    s_list / sll of csll's sll.h (sll names the ring node)
//   FIXTURE_SCLL    scll of scll.h
//   FIXTURE_DCLL    dcll of dcll.h, closed into a ring both ways
//   FIXTURE_DLIST   dlist of dlist.h; each value is one character, or a
//                   number (0x41, -1) when it is longer than one character
// main keeps the first node in head and the last one in last and tail.
// Options (fixture.h): --ring, --open, --loop K, --dangle K, --prev K J.
#include <stdlib.h>

#include "fixture.h"

#if defined(FIXTURE_LIBSLL)
#include <libsll.h>
typedef node item;
typedef node head_type;
typedef sll last_type;
#elif defined(FIXTURE_CSLL)
#include <sll.h>
typedef s_list item;
typedef sll head_type;
typedef s_list last_type;
#elif defined(FIXTURE_SCLL)
#include <scll.h>
typedef scll item;
typedef scll head_type;
typedef scll last_type;
#elif defined(FIXTURE_DCLL)
#include <dcll.h>
typedef dcll item;
typedef dcll head_type;
typedef dcll last_type;
#define DOUBLY 1
#define RING_UNLESS_OPEN 1
#elif defined(FIXTURE_DLIST)
#include <dlist.h>
typedef dlist item;
typedef dlist head_type;
typedef dlist last_type;
#define DOUBLY 1
#define CHARACTERS 1
#else
#error "choose the node type"
#endif

static int value_of(const char *word) {
#if defined(CHARACTERS)
    if (word[0] != '\0' && word[1] == '\0') {
        return word[0];
    }
#endif
    return (int)number_arg(word);
}

int main(int argc, char **argv) {
    breakage options;
    int first = read_breakage(argc, argv, &options);
    int count = argc - first;
    item **nodes = calloc((size_t)count + 1, sizeof *nodes);

    for (int i = 0; i < count; i++) {
        nodes[i] = malloc(sizeof **nodes);
        nodes[i]->data = value_of(argv[first + i]);
        nodes[i]->next = NULL;
        if (i > 0) {
            nodes[i - 1]->next = nodes[i];
        }
#if defined(DOUBLY)
        nodes[i]->prev = i > 0 ? nodes[i - 1] : NULL;
#endif
    }
    head_type *head = count > 0 ? nodes[0] : NULL;
    last_type *last = count > 0 ? nodes[count - 1] : NULL;
    last_type *tail = last;
    item *lost = dead_address();
    int ring = options.ring;
#if defined(RING_UNLESS_OPEN)
    ring = !options.open;
#endif
    if (count > 0 && ring) {
        last->next = head;
#if defined(DOUBLY)
        head->prev = last;
#endif
    }
    if (options.loop > 0) {
        last->next = nodes[options.loop - 1];
    }
    if (options.dangle > 0) {
        nodes[options.dangle - 1]->next = lost;
    }
#if defined(DOUBLY)
    if (options.prev_node > 0) {
        nodes[options.prev_node - 1]->prev =
            options.prev_to > 0 ? nodes[options.prev_to - 1] : NULL;
    }
#endif
#if defined(FIXTURE_LIBSLL)
    sll *start = head;
    (void)start;
#endif
    (void)tail;

    drawn_here();
    for (int i = 0; i < count; i++) {
        free(nodes[i]);
    }
    free(nodes);
    return 0;
}
