// Broken structures: the model's walks stop where a structure goes wrong and
// name the fault, and the picture and the JSON both carry the same sentence.
#include <gtest/gtest.h>

#include <harness/json_value.h>

#include "golden_structures.h"

using harness::JsonValue;
using harness::parse_json;

namespace {

// One way to damage a sound list. picture is the whole expected text: the drawn list on its first
// line, then the problem line if the damage counts as a fault for that kind.
struct BrokenRow {
    const char *name;
    const char *kind; // as in golden.txt
    std::vector<int> values;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // the nodes through first alone.
    void (*breaks)(GoldenNode *first); // what goes wrong, done to the linked list
    const char *picture;
};

// The node steps links after first; at(f, 0) is f itself. The end is not checked, so steps must
// stay below the number of nodes.
GoldenNode *at(GoldenNode *first, int steps) {
    while (steps-- > 0)
        first = first->next;
    return first;
}

// In the first row at(f, 2) is [5] and at(f, 1) is [2], so the assignment makes the last node lead
// back to the second. The same link back to the head is accepted for kind "list" but is a loop for
// "dlist".
const BrokenRow rows[] = {
    {"loop in a linear list",
     "list",
     {1, 2, 5},
     [](GoldenNode *f) { at(f, 2)->next = at(f, 1); },
     "head -> [1] -> [2] -> [5] -> (loop)\nloop: [5] (node 3) links back to [2] (node 2)\n"},
    {"node linked to itself",
     "list",
     {1, 2, 9},
     [](GoldenNode *f) { at(f, 2)->next = at(f, 2); },
     "head -> [1] -> [2] -> [9] -> (loop)\nloop: [9] (node 3) links back to [9] (node 3)\n"},
    {"linear list back to its head is a ring",
     "list",
     {1, 2},
     [](GoldenNode *f) { at(f, 1)->next = f; },
     "head -> [1] -> [2] -> back to [1]\n"},
    {"ring that does not close",
     "ring",
     {1, 5, 14},
     [](GoldenNode *f) { at(f, 2)->next = nullptr; },
     "head -> [1] -> [5] -> [14] -> NULL\n"
     "the ring does not close: [14] (node 3) links to NULL, not back to [1] (node 1)\n"},
    {"loop in a dcll",
     "dcll",
     {1, 5, 14},
     [](GoldenNode *f) { at(f, 2)->next = at(f, 1); },
     "head -> [1] <-> [5] <-> [14] -> (loop)\nloop: [14] (node 3) links back to [5] (node 2)\n"},
    {"wrong prev in a dcll",
     "dcll",
     {1, 5, 14},
     [](GoldenNode *f) { at(f, 1)->prev = at(f, 2); },
     "head -> [1] <-> [5] <-> [14] <-> back to [1]\n"
     "wrong prev: [5] (node 2) has prev [14] (node 3), not [1] (node 1)\n"},
    {"dlist prev where NULL belongs",
     "dlist",
     {'a', 'b', 'c'},
     [](GoldenNode *f) { f->prev = at(f, 2); },
     "head: NULL <- [a] <-> [b] <-> [c] -> NULL\n"
     "wrong prev: [a] (node 1) has prev [c] (node 3), not NULL\n"},
    // A character list has ends: a last node leading back to the first is a
    // loop, not the end of the list.
    {"dlist back to its head",
     "dlist",
     {'a', 'b'},
     [](GoldenNode *f) { at(f, 1)->next = f; },
     "head: NULL <- [a] <-> [b] -> (loop)\nloop: [b] (node 2) links back to [a] (node 1)\n"},
};

// Each row links a sound list, damages it, and only then lets the model walk it.
TEST(BrokenStructures, ListWalksNameTheFault) {
    for (const BrokenRow &row : rows) {
        // The expected texts and the link check below count nodes from 1 in each row, so ids from
        // the row before must not carry over.
        kit_ids_forget();
        GoldenStructure built;
        GoldenNode *first = link_list(row.kind, row.values, &built);
        row.breaks(first);
        const std::string kind = row.kind;
        const kit_kind kinds[] = {KIT_KIND_LIST, KIT_KIND_RING, KIT_KIND_DRING, KIT_KIND_DLIST};
        // k indexes kinds, and a name other than the first three falls to "dlist". The two doubly
        // linked kinds stand last because k >= 2 also selects the layout with prev links.
        const int k = kind == "list" ? 0 : kind == "ring" ? 1 : kind == "dcll" ? 2 : 3;
        kit_model m{};
        kit_model_list(&m, kinds[k], "head", first, k >= 2 ? &golden_doubly : &golden_singly);
        const std::string picture =
            render_model(m, [](FILE *out, const kit_model &model) { kit_draw(out, &model); });
        // The full text is compared, so an extra problem line fails as surely as a missing one.
        EXPECT_EQ(picture, row.picture) << row.name;
        // The JSON lists the picture's problem line, and every link it keeps
        // leads to a node of the model or to null.
        const JsonValue json = parse_json(
            render_model(m, [](FILE *out, const kit_model &model) { kit_json(out, &model, 0); }));
        // Drops the drawn list and keeps what follows its line break; this is empty for the row
        // where a linear list closes into a ring.
        const std::string problem = picture.substr(picture.find('\n') + 1);
        if (problem.empty()) {
            EXPECT_TRUE(json["problems"].items.empty()) << row.name;
        } else {
            // Must hold before items[0] is read below.
            ASSERT_EQ(json["problems"].items.size(), 1u) << row.name;
            // The JSON text carries no line break of its own, so one is added to match the
            // picture's line.
            EXPECT_EQ(json["problems"].items[0].text + "\n", problem) << row.name;
        }
        // A damaged link may lead to the wrong node, but its target must still be one of the row's
        // nodes: 1 to 3 for three values.
        for (const JsonValue &link : json["links"].items) {
            EXPECT_TRUE(link["to"].is_null() ||
                        (link["to"].integer >= 1 &&
                         link["to"].integer <= static_cast<long long>(row.values.size())))
                << row.name;
        }
        kit_model_free(&m);
    }
}

TEST(BrokenStructures, TreeLinkBackToAnAncestor) {
    kit_ids_forget();
    GoldenStructure built;
    kit_model m{};
    // The text gives a node, then its left and right subtrees, with "-" for none: 20 has no left
    // child and 30 on its right, and 30 has no children.
    describe_case("rbtree", "root", "20:0 - 30:1 - -", &built, &m);
    GoldenNode *root = &built.nodes[0];
    // Fills the empty left link of 30 with its own parent, which makes a cycle of two nodes.
    root->right->left = root;
    // The model has to be filled again, since describe_case saw the tree before the damage. The
    // walk shows 20 a second time as "(again)" and does not descend from it.
    kit_model_tree(&m, "root", root, &golden_tree);
    EXPECT_EQ(render_model(m, [](FILE *out, const kit_model &model) { kit_draw(out, &model); }),
              "root -> [20 B]\n"
              "        `-- R: [30 R]\n"
              "            `-- L: [20 B] (again)\n"
              "loop: the left link of [30] leads back to [20]\n");
    kit_model_free(&m);
}

TEST(BrokenStructures, QueueIndexesOutsideTheSlots) {
    int items[10] = {0};
    kit_model m{};
    // The indexes contradict each other: -1 is valid only when both have it, and 3 only beside
    // another index from 0 to 9.
    kit_model_queue(&m, "q", 3, -1, items);
    EXPECT_EQ(render_model(m, [](FILE *out, const kit_model &model) { kit_draw(out, &model); }),
              "q: broken queue: frontIndex 3, rearIndex -1 (an empty queue has both -1, any "
              "other both in 0 .. 9)\n");
    // With broken indexes no slot can be told to be in use, so none may be marked.
    EXPECT_EQ(m.marked_count, 0);
    kit_model_free(&m);
}

} // namespace
