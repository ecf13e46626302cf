// A learner's driver with a bug in it. It builds the list 1 2 3 with the node
// type of libsll, puts 9 after the second node with an insert_after of its
// own, and prints the list with libsll's display_list before and after.
//
// The second print never ends. kit/gdb/README.md ("Debug your own driver")
// finds out why with gdb and draw. Build it from the repository root, after
// scripts/build.sh has filled dist/, with this command (one line):
//
//   gcc -m32 -g -O0 -I dist/include -o insert_after_demo dist/examples/insert_after_demo.c
//       -L dist/lib -lsll -Wl,-rpath,"$PWD/dist/lib"
#include <stdio.h>
#include <stdlib.h>

#include <singly_linked_list/libsll.h>

// A new node holding value, linked to nothing; exits when memory runs out.
static node *new_node(int value) {
    node *fresh = malloc(sizeof *fresh);
    if (fresh == NULL) {
        perror("malloc");
        exit(1);
    }
    fresh->data = value;
    fresh->next = NULL;
    return fresh;
}

// Puts a new node holding value right after the node at.
static void insert_after(node *at, int value) {
    node *fresh = new_node(value);
    at->next = fresh;
    fresh->next = at->next;
}

int main(void) {
    node *head = new_node(1);
    head->next = new_node(2);
    head->next->next = new_node(3);
    display_list(head);

    insert_after(head->next, 9);
    display_list(head);
    putchar('\n');
    return 0;
}
