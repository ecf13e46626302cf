/* Shared by the two circular list examples, whose headers both name the
 * node struct s_list: prints the ring from the head until the walk comes back
 * to it, then the value the last node leads back to. Include it after the
 * list's header, which declares getlast_node. */
#include <stdio.h>

static void show(const char *call, struct s_list *head) {
    struct s_list *n = head;
    printf("\n  %-28s:", call);
    if (n) {
        do
            printf(" %d", n->data);
        while ((n = n->next) != head);
        printf("   (last -> %d)", getlast_node(head)->next->data);
    }
    printf("\n");
}
