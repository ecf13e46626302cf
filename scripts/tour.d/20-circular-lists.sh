#!/usr/bin/env bash
# Circular singly linked lists: one C driver links the staged csll modules
# (i386) and, built a second time, the Singly Circular modules (x86-64) with
# the companions built from their source. Values come from standard input as
# the node factory prompts for them; the ring is printed after every step,
# with the value its last node leads back to.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/ring.c" <<'C'
#include <stdio.h>
#ifdef SCLL
#include <scll.h>
typedef scll node;
#else
#include <sll.h>
typedef s_list node;
#endif
static void show(const char *call, node *head) {
    node *n = head;
    printf("\n  %-28s:", call);
    if (n) {
        do
            printf(" %d", n->data);
        while ((n = n->next) != head);
        printf("   (last -> %d)", getlast_node(head)->next->data);
    }
    printf("\n");
}
int main(void) {
    node *head = NULL;
#ifdef SCLL
    show("insert_begin 30", head = insert_begin(head));
    show("insert_begin 10", head = insert_begin(head));
    show("insert_before_n_pos 2 (20)", head = insert_before_n_pos(head, 2));
    show("insert_after_num_pos 30 (40)", head = insert_after_num_pos(head, 30));
    show("insert_penultimate (35)", head = insert_penultimate_node(head));
    show("delete_before_num_pos 10", head = delete_before_num_pos(head, 10));
    show("delete_n_pos 1", head = delete_n_pos(head, 1));
    show("delete_insert_before_n_pos 9", head = delete_insert_before_n_pos(head, 9));
#else
    show("add_end 20", head = add_end(head));
    show("add_begin 10", head = add_begin(head));
    show("insert_n_pos 3 (40)", head = insert_n_pos(head, 3));
    show("insert_befor_num_pos 40 (30)", head = insert_befor_num_pos(head, 40));
    show("penultinate_node (35)", head = penultinate_node(head));
    show("delete_befor_num_pos 10", head = delete_befor_num_pos(head, 10));
    show("delete_at_middle", head = delete_at_middle(head));
    show("delete_after_num_pos 10", head = delete_after_num_pos(head, 10));
#endif
    while (head)
        head = delete_begin(head);
    return 0;
}
C
echo "csll: csll_other.o + csll_insert.o + csll_delete.o (i386)"
$CC32 -no-pie -I"$DIST/include/csll" -I"$DIST/include" "$work/ring.c" \
    "$DIST"/obj/csll_{other,insert,delete}.o -o "$work/csll"
printf '20 10 40 30 35' | $RUN32 "$work/csll"

echo
echo "Singly Circular: the scll_*.o modules + companions (x86-64)"
for unit in node_count create_node insert_begin delete_end; do
    gcc -c -std=c++20 -fno-exceptions -fno-rtti -fno-pie -I"$DIST/include/scll" -I"$DIST/include" \
        -I"shared_ring/include" "Singly Circular/companions/$unit.cpp" -o "$work/$unit.o"
done
gcc -no-pie -DSCLL -I"$DIST/include/scll" -I"$DIST/include" "$work/ring.c" "$DIST"/obj/scll_*.o \
    "$work"/{node_count,create_node,insert_begin,delete_end}.o -o "$work/scll"
printf '30 10 20 40 35' | "$work/scll"
echo
