// Reads values with libsll's insert_end (which prompts for each one) until
// the input says 0, then prints the list with display_list.
#include <stdio.h>

#include <singly_linked_list/libsll.h>

int main(void) {
    node *head = NULL;
    int more;
    printf("how many? ");
    if (scanf("%d", &more) != 1) // step: how many
        return 1;
    while (more-- > 0)
        head = insert_end(head); // step: insert
    display_list(head);          // step: display
    putchar('\n');
    return 0;
}
