#!/usr/bin/env bash
# The pointer-to-head edition: a C driver links the two staged modules (i386)
# with the edition's companions, built from their sources, and prints the
# list after each call.
set -euo pipefail
cd "$(dirname "$0")/../.."
work="$TOUR_TMP/pointer-to-head"
mkdir -p "$work"
dir=DS/Assignments/Assignment1/Single_Linked_List

cat > "$work/driver.c" <<'C'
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
echo "pointer-to-head list (sll_insert_at_begining.o + sll_insert_after_n_pos.o, i386):"
for unit in create_node node_count insert_at_end; do
    $CC32 -x c++ -c -fno-exceptions -fno-pie -I"$dir/include" -Iinclude \
        "$dir/companions/$unit.cpp" -o "$work/$unit.o"
done
$CC32 -no-pie -I"$DIST/include/single_linked_list" -I"$DIST/include" "$work/driver.c" \
    "$DIST/obj/sll_insert_at_begining.o" "$DIST/obj/sll_insert_after_n_pos.o" "$work"/*.o \
    -o "$work/driver"
$RUN32 "$work/driver"
