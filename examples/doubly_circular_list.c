/* The circular doubly linked list (dcll_insert.o, dcll_delete.o). What to
 * notice: the program keeps both a head and a tail variable and passes their
 * addresses; every call leaves both valid, and positions past the end wrap
 * around the ring. */
#include <doubly_circular_list/dcll.h>
#include <stdio.h>

static dcll *head, *tail;

static void show(const char *call, int result) {
    printf("%-24s -> %d :", call, result);
    display(&head, &tail);
    printf("\n");
}

int main(void) {
    show("i_at_start 20", i_at_start(&head, &tail, 20));
    show("i_at_begin 10", i_at_begin(&head, &tail, 10));
    show("i_at_end 40", i_at_end(&head, &tail, 40));
    show("i_at_pos 30, p=2", i_at_pos(&head, 30, 2));
    show("i_at_mid 15", i_at_mid(&head, &tail, 15));
    show("i_at_pos 99, p=5 (tail)", i_at_pos(&head, 99, 5));
    show("d_before_num 30", d_before_num(&head, 30));
    show("d_at_mid", d_at_mid(&head, &tail));
    while (!isEmpty(&head))
        d_at_end(&head, &tail);
    return 0;
}
