// Pointer-to-head list: insertion after a position.
#include <single_linked_list.h>

// Inserts a node holding key after the node at position pos: pos equal to the
// count appends through insert_at_end (also on an empty list), pos 0 inserts
// at the beginning through insert_at_begining. Returns 1 when a node was
// inserted, 0 when pos is negative or beyond the count, or when no node could
// be created; a refusal leaves the list as it was.
int insert_after_n_pos(node **head, int pos, int key) {
    int node_cnt = node_count(head);
    if (pos > node_cnt || pos < 0)
        return 0;
    if (pos == node_cnt) {
        // insert_at_end reports nothing we rely on: the append took place when
        // the list grew.
        insert_at_end(head, key);
        return node_count(head) > node_cnt;
    }
    if (pos == 0)
        return insert_at_begining(head, key);

    // 0 < pos < node_cnt: the node at position pos exists and has a successor.
    node *p = *head;
    for (int i = 1; i < pos; ++i)
        p = p->next;
    node *temp = create_node(key);
    if (!temp)
        return 0;
    temp->next = p->next;
    p->next = temp;
    return 1;
}
