// The kit draws every example of kit/pictures/golden.txt exactly as written
// there; the gdb commands are held to the same file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "case_file.h"
#include "kit.h"

namespace {

std::vector<std::string> words_of(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// "1 5 14" or "1..30".
std::vector<int> values_of(const std::string &text) {
    std::vector<int> values;
    for (const std::string &w : words_of(text)) {
        size_t dots = w.find("..");
        if (dots == std::string::npos) {
            values.push_back(std::atoi(w.c_str()));
            continue;
        }
        for (int v = std::atoi(w.c_str()); v <= std::atoi(w.c_str() + dots + 2); v++)
            values.push_back(v);
    }
    return values;
}

// Pre-order "KEY:COLOR" words with "-" for a missing child.
int read_tree(const std::vector<std::string> &words, size_t *at,
              std::vector<kit_tree_node> *nodes) {
    const std::string &w = words.at((*at)++);
    if (w == "-")
        return -1;
    int index = static_cast<int>(nodes->size());
    nodes->push_back({std::atoi(w.c_str()), std::atoi(w.c_str() + w.find(':') + 1), -1, -1});
    int left = read_tree(words, at, nodes);
    int right = read_tree(words, at, nodes);
    (*nodes)[index].left = left;
    (*nodes)[index].right = right;
    return index;
}

std::string draw(const CaseBlock &c) {
    char *text = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    const std::string kind = c.fields.at("kind");
    const char *label = c.fields.at("label").c_str();
    const std::string input = c.fields.at("input");
    std::vector<kit_item> items;
    if (kind == "dlist") {
        for (const std::string &w : words_of(input))
            items.push_back({static_cast<unsigned char>(w[0]), nullptr, nullptr, nullptr});
    } else {
        for (int v : values_of(input))
            items.push_back({v, nullptr, nullptr, nullptr});
    }
    const int n = static_cast<int>(items.size());
    std::vector<int> v = values_of(input);
    if (kind == "list") {
        kit_draw_list(out, label, KIT_LIST, items.data(), n);
    } else if (kind == "ring") {
        kit_draw_list(out, label, KIT_RING, items.data(), n);
    } else if (kind == "dcll") {
        kit_draw_list(out, label, KIT_DCLL, items.data(), n);
    } else if (kind == "dlist") {
        kit_draw_list(out, label, KIT_DLIST, items.data(), n);
    } else if (kind == "queue") {
        kit_draw_queue(out, label, v.at(0), v.at(1), v.data() + 2);
    } else if (kind == "stack") {
        v.resize(101, 0);
        kit_draw_stack(out, label, v[0], v.data() + 1);
    } else if (kind == "rbtree") {
        std::vector<kit_tree_node> nodes;
        size_t at = 0;
        read_tree(words_of(input), &at, &nodes);
        kit_draw_tree(out, label, nodes.data(), static_cast<int>(nodes.size()));
    } else if (kind == "word") {
        kit_draw_word(out, label, static_cast<unsigned>(std::strtoul(input.c_str(), nullptr, 16)),
                      0);
    } else {
        ADD_FAILURE() << "unknown kind " << kind;
    }
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}

TEST(GoldenPictures, EveryExampleDrawnExactly) {
    const std::vector<CaseBlock> cases = read_case_file(GOLDEN_FILE);
    ASSERT_FALSE(cases.empty());
    for (const CaseBlock &c : cases)
        EXPECT_EQ(draw(c), c.body) << "golden case " << c.name;
}

// The verdicts of broken trees that the golden file does not draw.
TEST(GoldenPictures, VerdictNamesTheFirstBrokenRule) {
    struct Row {
        const char *name;
        std::vector<kit_tree_node> nodes;
        const char *verdict;
    };
    const Row rows[] = {
        {"colour out of range",
         {{20, 0, 1, -1}, {10, -1, -1, -1}},
         "violates \"every node is red or black\": [10] has colour -1"},
        {"order on the right side",
         {{10, 0, -1, 1}, {20, 0, 2, -1}, {5, 1, -1, -1}},
         "violates the search order: [5] lies in the right subtree of [10]"},
        {"equal key",
         {{10, 0, 1, -1}, {10, 1, -1, -1}},
         "violates the search order: [10] lies in the left subtree of [10]"},
        {"equal key on the right",
         {{10, 0, -1, 1}, {10, 1, -1, -1}},
         "violates the search order: [10] lies in the right subtree of [10]"},
        // [40] breaks the bounds of [20] and [30]: the nearest is named.
        {"nearest ancestor named",
         {{30, 0, 1, -1}, {20, 0, 2, -1}, {40, 1, -1, -1}},
         "violates the search order: [40] lies in the left subtree of [20]"},
        {"nearest ancestor named on the right",
         {{10, 0, -1, 1}, {20, 0, -1, 2}, {5, 1, -1, -1}},
         "violates the search order: [5] lies in the right subtree of [20]"},
        {"order before colour",
         {{10, 1, -1, 1}, {5, 1, -1, -1}},
         "violates the search order: [5] lies in the right subtree of [10]"},
        {"right red child",
         {{20, 0, -1, 1}, {30, 1, -1, 2}, {40, 1, -1, -1}},
         "violates \"a red node has no red child\": [30] and its child [40] are both red"},
        {"left deeper",
         {{20, 0, 1, -1}, {10, 0, -1, -1}},
         "violates \"every path has the same number of black nodes\": [20] has 1 on its left, 0 "
         "on its right"},
    };
    for (const Row &row : rows) {
        char verdict[256];
        kit_check_tree(row.nodes.data(), static_cast<int>(row.nodes.size()), verdict,
                       static_cast<int>(sizeof verdict));
        EXPECT_STREQ(verdict, row.verdict) << row.name;
    }
}

// The tail line of a list kept through head and tail: the note when the
// tail variable is anywhere but on the last node.
TEST(GoldenPictures, TailLineSaysWhenTheTailIsNotTheLastNode) {
    const int nodes[3] = {1, 5, 14}; // stand-ins for three nodes
    const kit_item items[3] = {{1, &nodes[0], &nodes[1], &nodes[2]},
                               {5, &nodes[1], &nodes[2], &nodes[0]},
                               {14, &nodes[2], &nodes[0], &nodes[1]}};
    const int elsewhere = 7; // a node that is not in the list
    struct Row {
        const char *name;
        int n;
        const void *tail;
        int value;
        const char *line;
    };
    const Row rows[] = {
        {"on the last node", 3, &nodes[2], 14, "tail -> [14]"},
        {"on the only node", 1, &nodes[0], 1, "tail -> [1]"},
        {"on the first node", 3, &nodes[0], 1, "tail -> [1] (not the last node)"},
        {"on a middle node", 3, &nodes[1], 5, "tail -> [5] (not the last node)"},
        {"outside the list", 3, &elsewhere, 7, "tail -> [7] (not the last node)"},
        {"set while the list is empty", 0, &elsewhere, 7, "tail -> [7] (not the last node)"},
        {"null", 3, nullptr, 0, "tail -> NULL"},
    };
    for (const Row &row : rows) {
        char *text = nullptr;
        size_t size = 0;
        FILE *out = open_memstream(&text, &size);
        kit_draw_tail(out, "tail", items, row.n, row.tail, row.value);
        std::fclose(out);
        EXPECT_EQ(std::string(text, size), row.line) << row.name;
        std::free(text);
    }
}

} // namespace
