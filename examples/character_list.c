/* The doubly linked character list (ten dlist_*.o modules). What to notice:
 * the first node is the program's own; insertions are placed relative to a
 * node or a position, deletions by value go through search (a companion from
 * libcharacter_list_companions.a), and a refused call prints its reason and
 * changes nothing. */
#include <character_list/dlist.h>
#include <stdio.h>
#include <stdlib.h>

static dlist *head;

static void show(const char *call) {
    dlist *x;
    printf("%-26s : ", call);
    for (x = head; x; x = x->next)
        putchar(x->data);
    printf("\n");
}

int main(void) {
    head = calloc(1, sizeof *head);
    if (!head)
        return 1;
    head->data = 'c';
    show("(first node)");
    insert_before_num(&head, head, 'a');
    show("insert_before_num head, a");
    insert_after_num(&head, head, 'b');
    show("insert_after_num head, b");
    insert_penul(&head, 'x');
    show("insert_penul x");
    printf("%-26s : ", "insert_before_pos 9, z");
    insert_before_pos(&head, 9, 'z');
    printf("\n");
    delete_after_pos(&head, 3);
    show("delete_after_pos 3");
    delete_penul(&head);
    show("delete_penul");
    while (head)
        delete_num(&head, head->data);
    return 0;
}
