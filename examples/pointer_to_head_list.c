/* The pointer-to-head list. What to notice: the operations take the address
 * of the program's head variable and write a new first node there, and they
 * answer 1 (done) or 0 (refused, list unchanged) instead of printing.
 * insert_after_n_pos builds on its companions create_node, node_count and
 * insert_at_end, which come from libpointer_to_head_list_companions.a. */
#include <pointer_to_head_list/single_linked_list.h>
#include <stdio.h>
#include <stdlib.h>

static node *head;

static void show(const char *call, int result) {
    node *n;
    printf("%-28s -> %d :", call, result);
    for (n = head; n; n = n->next)
        printf(" %d", n->data);
    printf("\n");
}

int main(void) {
    show("insert_at_begining 20", insert_at_begining(&head, 20));
    show("insert_at_begining 10", insert_at_begining(&head, 10));
    show("insert_after_n_pos 2, 30", insert_after_n_pos(&head, 2, 30));
    show("insert_after_n_pos 1, 15", insert_after_n_pos(&head, 1, 15));
    show("insert_after_n_pos 0, 5", insert_after_n_pos(&head, 0, 5));
    show("insert_after_n_pos 9, 99", insert_after_n_pos(&head, 9, 99));
    while (head) {
        node *next = head->next;
        free(head);
        head = next;
    }
    return 0;
}
