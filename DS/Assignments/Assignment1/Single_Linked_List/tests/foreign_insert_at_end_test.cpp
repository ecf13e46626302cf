// insert_after_n_pos linked with an insert_at_end of another shape: it
// appends as required but its result means "error code 0", not "done". The
// append must still be reported as 1, and a failed one as 0.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <harness/harness.h>

#include <single_linked_list.h>

// Appends through create_node; returns 0 when done and -1 without memory.
int insert_at_end(node **head, int data) {
    node *temp = create_node(data);
    if (!temp)
        return -1;
    while (*head)
        head = &(*head)->next;
    *head = temp;
    return 0;
}

namespace {

std::vector<int> values(const node *x) {
    std::vector<int> v;
    for (; x; x = x->next)
        v.push_back(x->data);
    return v;
}

TEST(PointerToHeadListForeignAppend, ResultComesFromTheList) {
    node *head = nullptr;
    EXPECT_EQ(insert_after_n_pos(&head, 0, 10), 1); // empty list: appended
    EXPECT_EQ(insert_after_n_pos(&head, 1, 20), 1); // pos == count: appended
    EXPECT_EQ(values(head), (std::vector<int>{10, 20}));
    int result;
    {
        harness::AllocFailure fail;
        result = insert_after_n_pos(&head, 2, 30);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(values(head), (std::vector<int>{10, 20}));
    while (head) {
        node *next = head->next;
        std::free(head);
        head = next;
    }
}

} // namespace
