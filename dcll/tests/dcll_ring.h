// A caller's head and tail variables around a ring built by hand (not
// through the code under test), shared by the dcll test programs.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <dcll.h>

struct Ring {
    dcll *head = nullptr;
    dcll *tail = nullptr;

    explicit Ring(const std::vector<int> &values = {}) {
        for (int v : values) {
            auto *n = static_cast<dcll *>(std::malloc(sizeof(dcll)));
            n->data = v;
            if (!head) {
                head = tail = n->next = n->prev = n;
                continue;
            }
            n->prev = tail;
            n->next = head;
            tail->next = head->prev = n;
            tail = n;
        }
    }
    // Releases every node met along next from the head until the walk comes
    // back to a node it has seen, so a node linked after a tail that was not
    // moved goes too, and a broken ring (a failed test) is released once.
    ~Ring() {
        std::vector<dcll *> nodes;
        for (dcll *n = head; n && std::find(nodes.begin(), nodes.end(), n) == nodes.end();
             n = n->next)
            nodes.push_back(n);
        for (dcll *n : nodes)
            std::free(n);
    }
    Ring(const Ring &) = delete;
    Ring &operator=(const Ring &) = delete;
};
