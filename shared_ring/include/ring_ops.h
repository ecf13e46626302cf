/*
 * The ring algorithms behind both editions of the circular singly linked list
 * (DS/Assignments/Assignment1/csll and Singly Circular). Both editions keep
 * the same node, the same messages and the same rules, so the algorithms live
 * here once and neither edition can drift from the other; each exported
 * operation is a thin wrapper over one of the functions below.
 *
 * Include it after the edition's header (sll.h or scll.h). Where an operation
 * is built on another exported operation (create_node, node_count,
 * getlast_node, return_pos_node, delete_begin, delete_end) it calls it by its
 * exported name, which both headers declare alike; the edition's front
 * insertion (add_begin or insert_begin) is passed as a template argument.
 * Everything here has internal linkage, so each unit defines only its own
 * exported operations and leaves undefined only the ones it calls.
 *
 * Ring rule, kept by every operation: in a non-empty list, following next
 * from the head visits every node once and arrives back at the head; the
 * empty list is null. A removed node is freed once it is unlinked.
 */
#ifndef SHARED_RING_OPS_H
#define SHARED_RING_OPS_H

#include <cstdio>
#include <cstdlib>

namespace ring {

/* Messages, byte for byte. */
constexpr char kPrompt[] = "\nEnter The Data:";
constexpr char kMallocFailed[] = "\nMalloc Is failed...";
constexpr char kCountEmpty[] = "Linked List is empty";
constexpr char kBeforePosWrong[] = "\nYour Given position Is Wrong....."; /* line */
constexpr char kNumberMissing[] = "Your number Not Found In Linked List";
constexpr char kPenultimateEmpty[] = "\nLinked List Is Empty"; /* line */
constexpr char kEmptyList[] = "\nList Is Empty";
constexpr char kEndEmpty[] = "\nLinked List Is empty";
constexpr char kEmptyForDeletion[] = "\nList Is empty";
constexpr char kPosWrong[] = "\nYour Position Is wrong";
constexpr char kNumberNotFound[] = "\nNumber is Not Found In Linked List"; /* line */
constexpr char kInLastNode[] =
    "\nDeletion Not Possible Becasue Given Number is In last Node"; /* line */

using Front = s_list *(*)(s_list *);

/* ---- primitives ------------------------------------------------------------ */

/* The node whose next is the head; null for the empty list. */
static inline s_list *last_of(s_list *head) {
    s_list *cur = head;
    if (cur)
        while (cur->next != head)
            cur = cur->next;
    return cur;
}

/* Node at pos (pos <= 1: the head; past the count: around again); null when empty. */
static inline s_list *node_at(s_list *head, int pos) {
    s_list *cur = head;
    /* invariant: cur is the node at position i */
    for (int i = 1; cur && i < pos; ++i)
        cur = cur->next;
    return cur;
}

/* First node holding num in one lap from the head, or null. *before receives
 * the node ahead of it on that lap (null when the match is the head). */
static inline s_list *find_value(s_list *head, int num, s_list **before) {
    s_list *prev = nullptr;
    s_list *cur = head;
    if (cur)
        do {
            if (cur->data == num) {
                *before = prev;
                return cur;
            }
            prev = cur;
            cur = cur->next;
        } while (cur != head);
    return nullptr;
}

static inline void link_after(s_list *at, s_list *fresh) {
    fresh->next = at->next;
    at->next = fresh;
}

/* Unlinks and frees the successor of at; the successor must not be the head. */
static inline void drop_after(s_list *at) {
    s_list *gone = at->next;
    at->next = gone->next;
    std::free(gone);
}

/* Frees the head, relinking the last node; returns the new head (null when
 * the head was the only node). */
static inline s_list *drop_head(s_list *head, s_list *last) {
    s_list *rest = head->next == head ? nullptr : head->next;
    if (rest)
        last->next = rest;
    std::free(head);
    return rest;
}

/* Prints text when the list is empty and says whether it was. */
static inline bool reports_empty(s_list *head, const char *text) {
    if (head)
        return false;
    std::printf("%s", text);
    return true;
}

/* ---- helpers ----------------------------------------------------------------- */

static inline s_list *create() {
    std::printf("%s", kPrompt);
    int value = 0;
    if (std::scanf("%d", &value) != 1)
        value = 0; /* not a number: it stays unread, the node holds 0 */
    s_list *fresh = static_cast<s_list *>(std::malloc(sizeof *fresh));
    if (!fresh) {
        std::printf("%s", kMallocFailed);
        return nullptr;
    }
    fresh->data = value;
    fresh->next = nullptr;
    return fresh;
}

static inline int count(s_list *head) {
    if (reports_empty(head, kCountEmpty))
        return 0;
    int n = 1;
    for (s_list *cur = head->next; cur != head; cur = cur->next)
        ++n;
    return n;
}

/* ---- insertions: each takes its node from create_node ---------------------------- */

/* Links a new node between the last node and the head, where it is both the
 * new head and the new last node; as_head picks which one the caller keeps
 * (add_begin, insert_begin: the head; add_end: the old head stays). */
static inline s_list *insert_at_seam(s_list *head, bool as_head) {
    s_list *fresh = create_node();
    if (!fresh)
        return head;
    if (!head) {
        fresh->next = fresh;
        return fresh;
    }
    link_after(getlast_node(head), fresh);
    return as_head ? fresh : head;
}

/* New node just before the first node holding num. */
template <Front front> static inline s_list *insert_before_value(s_list *head, int num) {
    s_list *before = nullptr;
    s_list *match = find_value(head, num, &before);
    if (!match) {
        std::printf("%s", kNumberMissing);
        return head;
    }
    if (match == head)
        return front(head);
    if (s_list *fresh = create_node())
        link_after(before, fresh);
    return head;
}

/* New node just after the first node holding num. */
static inline s_list *insert_after_value(s_list *head, int num) {
    s_list *before = nullptr;
    s_list *match = find_value(head, num, &before);
    if (!match) {
        std::printf("%s", kNumberMissing);
        return head;
    }
    if (s_list *fresh = create_node())
        link_after(match, fresh);
    return head;
}

/* New node as the second-to-last node. */
template <Front front> static inline s_list *insert_penultimate(s_list *head) {
    if (!head) {
        std::puts(kPenultimateEmpty);
        return head;
    }
    if (head->next == head)
        return front(head);
    if (s_list *fresh = create_node())
        link_after(return_pos_node(head, node_count(head) - 1), fresh);
    return head;
}

/* New node takes position pos, 1 <= pos <= count; positions of 0 or less are
 * refused like those past the count. */
template <Front front> static inline s_list *insert_before_pos(s_list *head, int pos) {
    if (node_count(head) < pos || pos < 1) {
        std::puts(kBeforePosWrong);
        return head;
    }
    if (pos == 1)
        return front(head);
    if (s_list *fresh = create_node())
        link_after(return_pos_node(head, pos - 1), fresh);
    return head;
}

/* ---- deletions ---------------------------------------------------------------- */

/* Removes the head (delete_begin). */
static inline s_list *remove_first(s_list *head) {
    if (reports_empty(head, kEmptyList))
        return head;
    if (head->next == head)
        return drop_head(head, head);
    return drop_head(head, getlast_node(head));
}

/* Removes the last node (delete_end). */
static inline s_list *remove_last(s_list *head) {
    if (reports_empty(head, kEndEmpty))
        return head;
    if (head->next == head)
        return drop_head(head, head);
    s_list *before = head;
    while (before->next->next != head) /* stop on the second-to-last node */
        before = before->next;
    drop_after(before);
    return head;
}

/* Removes the node at pos, 1 <= pos <= count. */
static inline s_list *remove_at(s_list *head, int pos) {
    if (reports_empty(head, kEmptyForDeletion))
        return head;
    if (pos == 1)
        return delete_begin(head);
    if (pos <= 0 || pos > node_count(head)) {
        std::printf("%s", kPosWrong);
        return head;
    }
    if (pos == node_count(head))
        return delete_end(head);
    drop_after(node_at(head, pos - 1));
    return head;
}

/* Removes the successor of the node at position pos + ahead, for
 * first <= pos <= count - 1: the removed node is never the head. */
static inline s_list *remove_following(s_list *head, int pos, int first, int ahead) {
    if (reports_empty(head, kEmptyForDeletion))
        return head;
    if (pos < first || pos >= node_count(head)) {
        std::printf("%s", kPosWrong);
        return head;
    }
    drop_after(node_at(head, pos + ahead));
    return head;
}

/* Removes the node at pos when it is neither the head nor the last node,
 * 2 <= pos <= count - 1; position 1 is refused. */
static inline s_list *remove_inner(s_list *head, int pos) {
    return remove_following(head, pos, 2, -1);
}

/* Removes the node after position pos, 1 <= pos <= count - 1. */
static inline s_list *remove_after_pos(s_list *head, int pos) {
    return remove_following(head, pos, 1, 0);
}

/* Removes the node after the first node holding num, unless that is the last node. */
static inline s_list *remove_after_value(s_list *head, int num) {
    if (reports_empty(head, kEmptyForDeletion))
        return head;
    s_list *before = nullptr;
    s_list *match = find_value(head, num, &before);
    if (!match)
        std::puts(kNumberNotFound);
    else if (match->next == head)
        std::puts(kInLastNode);
    else
        drop_after(match);
    return head;
}

/* Removes the node before the first node holding num, the values examined
 * from position 2 on and the head's last. When that node is the head, the
 * head goes as in delete_begin. */
static inline s_list *remove_before_value(s_list *head, int num) {
    if (reports_empty(head, kEmptyForDeletion))
        return head;
    s_list *before = nullptr;
    s_list *cur = head;
    /* invariant: before is the node ahead of cur, null while cur is the head */
    do {
        if (cur->next->data == num) {
            if (!before)
                return drop_head(head, last_of(head));
            before->next = cur->next;
            std::free(cur);
            return head;
        }
        before = cur;
        cur = cur->next;
    } while (cur != head);
    std::puts(kNumberNotFound);
    return head;
}

/* Removes the second-to-last node. A one-node ring has none and stays as it
 * is; in a two-node ring it is the head, which goes as in delete_begin. */
static inline s_list *remove_penultimate(s_list *head) {
    if (!head) {
        std::puts(kPenultimateEmpty);
        return head;
    }
    if (head->next == head)
        return head;
    if (head->next->next == head)
        return drop_head(head, head->next);
    s_list *before = head;
    while (before->next->next->next != head) /* stop two nodes ahead of the last */
        before = before->next;
    drop_after(before);
    return head;
}

/* ---- middle operations ---------------------------------------------------------- */

using PosOp = s_list *(*)(s_list *, int);

/* Hands the list to op at position count / 2 (insert_middle, delete_at_middle);
 * "\nList Is Empty" for the empty list. */
template <PosOp op> static inline s_list *at_middle(s_list *head) {
    int cnt = node_count(head);
    if (reports_empty(head, kEmptyList))
        return head;
    return op(head, cnt / 2);
}

} // namespace ring

#endif /* SHARED_RING_OPS_H */
