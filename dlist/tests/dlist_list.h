// The caller's side of a character list in the dlist test programs.
#pragma once

#include <cstdlib>
#include <string>

#include <dlist.h>

// A caller's head variable over a list built by hand from the characters of
// a string; the destructor releases what is left.
struct List {
    dlist *head = nullptr;

    explicit List(const std::string &chars = "") {
        dlist *last = nullptr;
        for (char c : chars) {
            auto *n = static_cast<dlist *>(std::malloc(sizeof(dlist)));
            *n = {last, static_cast<signed char>(c), nullptr};
            (last ? last->next : head) = n;
            last = n;
        }
    }
    ~List() {
        while (head) {
            dlist *next = head->next;
            std::free(head);
            head = next;
        }
    }
    List(const List &) = delete;
    List &operator=(const List &) = delete;

    // The node at 0-based index i (no bounds: tests name existing nodes).
    dlist *at(int i) const {
        dlist *x = head;
        while (i-- > 0)
            x = x->next;
        return x;
    }
};
