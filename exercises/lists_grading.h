// What the list exercises (ptrhead, scll, dcll, dlist) share: nodes in
// exactly-sized heap blocks, a walk that never reads a freed node, the
// pictures of the kit for the expected and the got list, and the check that
// every node the call unlinked was freed and no other.
#pragma once

#include "grade/case.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace lists_grading {

inline bool freed(const void *p) {
    return __asan_address_is_poisoned(p) != 0;
}

inline bool holds(const std::vector<const void *> &nodes, const void *n) {
    return std::find(nodes.begin(), nodes.end(), n) != nodes.end();
}

// The nodes from first along next: up to a null link, a node met before
// (the way back of a ring, or a loop, which the kit's model names) or 1000
// nodes. A link to a freed node stops the walk and says so in *fault.
template <class Node> std::vector<const void *> walk(const Node *first, std::string *fault) {
    std::vector<const void *> seen;
    for (const Node *n = first; n && seen.size() < 1000; n = n->next) {
        if (freed(n)) {
            *fault = seen.empty()
                         ? "the head names a node that was freed"
                         : "the list links a node that was freed (after " +
                               grade::count_of(static_cast<int>(seen.size()), "node", "nodes") +
                               ")";
            break;
        }
        if (holds(seen, n))
            break;
        seen.push_back(n);
    }
    return seen;
}

// The nodes of the list before the call that are gone from it after: each
// must have been freed (a deletion) or none may be gone (an insertion).
// Reports the first node that breaks this; `value` reads a node's value
// for the message.
template <class Node>
void check_nodes(grade::Report &r, const std::vector<const void *> &before,
                 const std::vector<const void *> &after, bool deletion,
                 std::string (*value)(const Node *)) {
    for (const void *p : before) {
        const Node *n = static_cast<const Node *>(p);
        bool kept = holds(after, p);
        if (kept)
            continue;
        if (!deletion && freed(p))
            r.fail("the call freed a node of the list", "an insertion frees nothing");
        else if (!deletion)
            r.fail("the node [" + value(n) + "] of the list before the call is no longer in it",
                   "link the old nodes behind the new one: an insertion keeps every node");
        else if (!freed(p))
            r.fail("memory leak: the node [" + value(n) + "] was unlinked but never freed",
                   "free the node you unlink, after reading the links you still need from it");
    }
    for (const void *p : after)
        if (deletion && !holds(before, p))
            r.fail("the list holds a node that was not in it before the call",
                   "a deletion creates no node");
}

// Frees what the case still owns: the nodes of the list after the call (when
// its walk was sound) and the old nodes that neither the call freed nor the
// list still holds.
inline void release(const std::vector<const void *> &before, const std::vector<const void *> &after,
                    bool sound) {
    if (sound)
        for (const void *p : after)
            std::free(const_cast<void *>(p));
    for (const void *p : before)
        if (!freed(p) && !(sound && holds(after, p)))
            std::free(const_cast<void *>(p));
}

} // namespace lists_grading
