# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# the two circular singly linked lists, csll (i386) and Singly Circular (x86-64)
# One C driver links the staged csll modules and, built a second time, the
# Singly Circular modules with their companions. Values come from standard
# input as the node factory prompts; the ring is printed after every step,
# with the value its last node leads back to.
tour_work circular-lists
write_source "$work/ring.c" <<'C'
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
run "${cc32[@]}" -no-pie -Idist/include/csll -Idist/include "$work/ring.c" \
    dist/obj/csll_other.o dist/obj/csll_insert.o dist/obj/csll_delete.o -o "$work/csll"
type_in '20\n10\n40\n30\n35\n' "${run32[@]}" "$work/csll"
echo
for unit in node_count create_node insert_begin delete_end; do
    companion 64 "Singly Circular/companions/$unit.cpp" "$work/scll" -Idist/include/scll \
        -Idist/include -Ishared_ring/include
done
run gcc -no-pie -DSCLL -Idist/include/scll -Idist/include "$work/ring.c" dist/obj/scll_*.o \
    "$work/scll"/*.o -o "$work/scll/ring"
type_in '30\n10\n20\n40\n35\n' "$work/scll/ring"
echo
notice "(last -> N) is always the head's value: every change of the head relinks the last node too"
