// Looks for a value that is not in the list 1, 2, 3 and walks past its end:
// the walk reads the data of a NULL node.
#include <stdio.h>
#include <stdlib.h>

#include <singly_linked_list/libsll.h>

static node *push_front(node *head, int value) {
    node *fresh = malloc(sizeof *fresh);
    if (fresh == NULL)
        exit(1);
    fresh->data = value;
    fresh->next = head;
    return fresh;
}

int main(void) {
    node *head = NULL;
    for (int value = 3; value > 0; value--)
        head = push_front(head, value);
    printf("looking for 4\n");
    node *cur = head;
    while (cur->data != 4) // step: crash
        cur = cur->next;
    printf("found it\n");
    return 0;
}
