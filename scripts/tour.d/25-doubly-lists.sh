# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# the circular doubly linked list (i386) and the character list (x86-64)
# Small C drivers link the staged dcll modules, and the ten dlist modules
# with the search companion built from its source, printing the list after
# each call.
tour_work doubly-lists
write_source "$work/ring.c" <<'C'
#include <stdio.h>
#include <dcll.h>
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
C
run "${cc32[@]}" -no-pie -Idist/include/dcll -Idist/include "$work/ring.c" \
    dist/obj/dcll_insert.o dist/obj/dcll_delete.o -o "$work/ring"
run "${run32[@]}" "$work/ring"
write_source "$work/chars.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <dlist.h>
static dlist *head;
static void show(const char *call) {
    printf("%-26s : ", call);
    for (dlist *x = head; x; x = x->next)
        putchar(x->data);
    printf("\n");
}
int main(void) {
    head = calloc(1, sizeof *head); /* the first node is the caller's own */
    head->data = 'c';
    show("(first node)");
    insert_before_num(&head, head, 'a'), show("insert_before_num head, a");
    insert_after_num(&head, head, 'b'), show("insert_after_num head, b");
    insert_penul(&head, 'x'), show("insert_penul x");
    printf("%-26s : ", "insert_before_pos 9, z"), insert_before_pos(&head, 9, 'z'), printf("\n");
    delete_after_pos(&head, 3), show("delete_after_pos 3");
    delete_penul(&head), show("delete_penul");
    while (head)
        delete_num(&head, head->data);
    return 0;
}
C
companion 64 dlist/companions/search.cpp "$work" -Idist/include/dlist -Idist/include
run gcc -no-pie -Idist/include/dlist -Idist/include "$work/chars.c" dist/obj/dlist_*.o \
    "$work/search.o" -o "$work/chars"
run "$work/chars"
notice "dcll counts steps from the head (i_at_pos 30, p=2 lands third), dlist counts positions from 1"
