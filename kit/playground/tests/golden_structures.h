// The structures of the golden cases, built as real nodes and records from
// a case's kind and input (the input format of kit/pictures/golden.txt),
// and described by the kit's model.
#pragma once
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kit.h"

// A list node with both links (singly linked kinds leave prev unused) and
// a tree node: what the cases link.
struct GoldenNode {
    int data = 0;
    GoldenNode *next = nullptr, *prev = nullptr;
    GoldenNode *left = nullptr, *right = nullptr;
    int color = 0;
};

// Owns the nodes and records of one case.
struct GoldenStructure {
    std::deque<GoldenNode> nodes;
    std::vector<int> cells;
};

// Builds the case (kind: list, ring, dcll, dlist, queue, stack, rbtree,
// word) and describes it in m with the given label.
void describe_case(const std::string &kind, const std::string &label, const std::string &input,
                   GoldenStructure *built, kit_model *m);

// Links values as a list of the kind ("list", "ring", "dcll", "dlist");
// returns the first node or null.
GoldenNode *link_list(const std::string &kind, const std::vector<int> &values,
                      GoldenStructure *built);

// The link readers of GoldenNode lists (singly or doubly linked) and trees.
extern const kit_links golden_singly, golden_doubly;
extern const kit_tree_links golden_tree;

// What a renderer writes for the model, as a string.
std::string render_model(const kit_model &m,
                         const std::function<void(FILE *, const kit_model &)> &renderer);
