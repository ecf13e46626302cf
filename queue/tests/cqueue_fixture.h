// Records and expected texts shared by the queue suites.
#pragma once

#include <cqueue.h>
#include <string>
#include <vector>

namespace cqueue_test {

// A record in the given state; the slots the queue does not use hold 1000 +
// their index, so a display that strays into them shows it.
inline CQueue make_queue(int front_index, int rear_index, const std::vector<int> &elements = {}) {
    CQueue q;
    for (int i = 0; i < CQ_SIZE; ++i)
        q.items[i] = 1000 + i;
    q.frontIndex = front_index;
    q.rearIndex = rear_index;
    int slot = front_index;
    for (int value : elements) {
        q.items[slot] = value;
        slot = (slot + 1) % CQ_SIZE;
    }
    return q;
}

inline CQueue empty_queue() {
    return make_queue(-1, -1);
}

// What the display prints for a queue holding `elements`, oldest first.
inline std::string display_text(const std::vector<int> &elements) {
    if (elements.empty())
        return "\nQueue Underflow!\n";
    std::string text = "\nContents of Queue: \n";
    for (int value : elements)
        text += std::to_string(value) + "\t";
    return text + "\n";
}

} // namespace cqueue_test
