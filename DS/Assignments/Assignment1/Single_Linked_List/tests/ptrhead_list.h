// The caller's side of a pointer-to-head list in this edition's test programs.
#pragma once

#include <cstdlib>
#include <vector>

#include <single_linked_list.h>

using Values = std::vector<int>;

// A caller's head variable over a list built by hand; the destructor releases
// what is left.
struct List {
    node *head = nullptr;

    explicit List(const Values &values = {}) {
        node **link = &head;
        for (int v : values) {
            *link = static_cast<node *>(std::malloc(sizeof(node)));
            **link = {v, nullptr};
            link = &(*link)->next;
        }
    }
    ~List() {
        while (head) {
            node *next = head->next;
            std::free(head);
            head = next;
        }
    }
    List(const List &) = delete;
    List &operator=(const List &) = delete;

    // The values from the head to the null end (at most limit of them).
    Values values(size_t limit) const {
        Values v;
        for (const node *x = head; x && v.size() <= limit; x = x->next)
            v.push_back(x->data);
        return v;
    }
};
