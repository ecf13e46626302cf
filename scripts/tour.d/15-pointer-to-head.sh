# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# the pointer-to-head list, updated through &head, answering 1 or 0
# Two staged modules (i386) linked with the edition's companions, built from
# their sources; a driver prints the list after each call and its result.
tour_work pointer-to-head
dir=DS/Assignments/Assignment1/Single_Linked_List
write_source "$work/driver.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <single_linked_list.h>
static node *head;
static void show(const char *call, int result) {
    printf("%-28s -> %d :", call, result);
    for (node *n = head; n; n = n->next)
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
C
for unit in create_node node_count insert_at_end; do
    companion 32 "$dir/companions/$unit.cpp" "$work" -I"$dir/include"
done
run "${cc32[@]}" -no-pie -Idist/include/single_linked_list -Idist/include "$work/driver.c" \
    dist/obj/sll_insert_at_begining.o dist/obj/sll_insert_after_n_pos.o \
    "$work/create_node.o" "$work/node_count.o" "$work/insert_at_end.o" -o "$work/driver"
run "${run32[@]}" "$work/driver"
notice "no messages here: this edition answers 1 or 0 and changes the caller's head through &head"
