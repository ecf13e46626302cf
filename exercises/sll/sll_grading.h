// What the two sll exercises share: a list of exactly-sized heap nodes, one
// call of the learner's operation with "9" typed when asked, and the checks
// of what came back: the printed text, the list (pictures), which nodes were
// kept, freed or created.
#pragma once

#include <libsll.h>

#include "cases/sll_cases.h"
#include "grade/case.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace sll_grading {

inline const void *next_of(const void *n) {
    return static_cast<const node *>(n)->next;
}
inline int value_of(const void *n) {
    return static_cast<const node *>(n)->data;
}
inline const kit_links node_links = {next_of, nullptr, value_of};

inline node *heap_list(const std::vector<int> &values) {
    node *head = nullptr;
    node **tail = &head;
    for (int v : values) {
        node *n = static_cast<node *>(std::malloc(sizeof(node)));
        n->data = v;
        n->next = nullptr;
        *tail = n;
        tail = &n->next;
    }
    return head;
}

inline bool freed(const void *p) {
    return __asan_address_is_poisoned(p) != 0;
}

// The nodes from head, stopping at a freed node, a loop or 1000 nodes;
// *fault says which.
inline std::vector<node *> walk(node *head, std::string *fault) {
    std::vector<node *> seen;
    for (node *n = head; n; n = n->next) {
        if (freed(n)) {
            *fault = "the list still links a node that was freed (after " +
                     grade::count_of(static_cast<int>(seen.size()), "node", "nodes") + ")";
            break;
        }
        if (std::find(seen.begin(), seen.end(), n) != seen.end() || seen.size() > 1000) {
            *fault = "the list does not end: a next link leads back to a node met before";
            break;
        }
        seen.push_back(n);
    }
    return seen;
}

// "an empty list", "a 3-node list [1 2 3]".
inline std::string words(const std::vector<int> &values) {
    if (values.empty())
        return "an empty list";
    return "a " + std::to_string(values.size()) + "-node list " + grade::bracketed(values);
}

// The hint for printed text that differs only in how often the count's
// message came.
inline std::string output_hint(const std::string &expected, const std::string &got) {
    auto count = [](const std::string &s) {
        size_t n = 0;
        for (size_t at = s.find(sll_cases::empty_count); at != std::string::npos;
             at = s.find(sll_cases::empty_count, at + 1))
            n++;
        return n;
    };
    if (count(expected) != count(got))
        return "node_count prints \"Linked List is empty\" each time it is called on an empty "
               "list: call it exactly as often as the steps say";
    if (expected.find(sll_cases::prompt) != std::string::npos &&
        got.find(sll_cases::prompt) == std::string::npos)
        return "the new node comes from create_node, which prompts and reads its value";
    if (expected.find(sll_cases::prompt) == std::string::npos &&
        got.find(sll_cases::prompt) != std::string::npos)
        return "refuse before creating a node: a refused call prompts for nothing";
    return "";
}

// One call of op on a list of values, "9" typed when asked; checks the
// output, the list after it against after, and the nodes: an insertion
// keeps every old node, a deletion keeps only old nodes and frees each
// one it unlinks.
inline void check_call(grade::Report &r, sll_cases::Op op, const std::vector<int> &before, int arg,
                       const std::string &out, const std::vector<int> &after, bool deletion,
                       const std::string &list_hint) {
    node *head = heap_list(before);
    std::vector<node *> old_nodes;
    for (node *n = head; n; n = n->next)
        old_nodes.push_back(n);

    std::string printed = grade::call_with_io("9", [&] { head = op(head, arg); });

    std::string fault;
    std::vector<node *> now = walk(head, &fault);
    r.output("the printed text", out, printed, output_hint(out, printed));
    if (!fault.empty()) {
        r.fail(fault, deletion ? "relink the node before the one you remove past it, then free "
                                 "the removed node"
                               : "");
    } else {
        node *expected_head = heap_list(after);
        kit_model want{}, have{};
        kit_model_list(&want, KIT_KIND_LIST, "head", expected_head, &node_links);
        kit_model_list(&have, KIT_KIND_LIST, "head", head, &node_links);
        r.structure(want, have, list_hint);
        kit_model_free(&want);
        kit_model_free(&have);
        kit_release_list(expected_head, &node_links);
    }
    for (node *n : old_nodes) {
        bool kept = std::find(now.begin(), now.end(), n) != now.end();
        if (!deletion && !kept && !freed(n))
            r.fail("a node of the list before the call is no longer in it",
                   "an insertion relinks one next field and keeps every node");
        if (!deletion && freed(n))
            r.fail("the insertion freed a node of the list", "");
        if (deletion && !kept && !freed(n))
            r.fail("memory leak: the node [" + std::to_string(n->data) +
                       "] was unlinked but never freed",
                   "free the node you unlink (after reading its next link)");
    }
    if (deletion) {
        for (node *n : now)
            if (std::find(old_nodes.begin(), old_nodes.end(), n) == old_nodes.end())
                r.fail("the list holds a node that was not in it before the call",
                       "a deletion creates no node");
    }
    // What is left is the case's to release; nodes freed by the call are gone.
    if (fault.empty()) {
        for (node *n : now)
            std::free(n);
    }
    for (node *n : old_nodes)
        if (!freed(n) && std::find(now.begin(), now.end(), n) == now.end())
            std::free(n);
}

} // namespace sll_grading
