/*
 * Turns the kind and input text of a case into linked nodes or int cells held by a
 * GoldenStructure, then hands them to the kit's model functions. The kit reaches the nodes through
 * the link tables, whose readers take const void pointers and cast them back to GoldenNode.
 * describe_case chooses the parser and the model call by kind, and render_model later captures as
 * a string what a renderer writes.
 */
#include "golden_structures.h"

#include <cstdlib>
#include <sstream>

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
        // atoi stops at the first dot, so "1..30" gives 1 here and 30 from the text after the
        // dots. Both ends are included, and an end below the start adds nothing.
        for (int v = std::atoi(w.c_str()); v <= std::atoi(w.c_str() + dots + 2); v++)
            values.push_back(v);
    }
    return values;
}

const GoldenNode *as_node(const void *n) {
    return static_cast<const GoldenNode *>(n);
}
const void *next_of(const void *n) {
    return as_node(n)->next;
}
const void *prev_of(const void *n) {
    return as_node(n)->prev;
}
int value_of(const void *n) {
    return as_node(n)->data;
}
const void *left_of(const void *n) {
    return as_node(n)->left;
}
const void *right_of(const void *n) {
    return as_node(n)->right;
}
int color_of(const void *n) {
    return as_node(n)->color;
}

// Pre-order "KEY:COLOR" words with "-" for a missing child.
GoldenNode *read_tree(const std::vector<std::string> &words, size_t *at, GoldenStructure *built) {
    // The cursor is shared by the whole recursion, so a right subtree starts at the word where the
    // left one ended. at() throws when the words run out too early.
    const std::string &w = words.at((*at)++);
    if (w == "-")
        return nullptr;
    // The recursive calls below append more nodes while this reference is in use. A deque keeps
    // references to its elements valid on emplace_back, which a vector would not.
    GoldenNode &node = built->nodes.emplace_back();
    node.data = std::atoi(w.c_str());
    // For "10:-1" the key is 10 and the colour -1; out-of-range colours are kept so that broken
    // trees can be built.
    node.color = std::atoi(w.c_str() + w.find(':') + 1);
    node.left = read_tree(words, at, built);
    node.right = read_tree(words, at, built);
    return &node;
}

} // namespace

const kit_links golden_singly = {next_of, nullptr, value_of};
const kit_links golden_doubly = {next_of, prev_of, value_of};
const kit_tree_links golden_tree = {left_of, right_of, value_of, color_of};

GoldenNode *link_list(const std::string &kind, const std::vector<int> &values,
                      GoldenStructure *built) {
    const size_t first = built->nodes.size();
    // All nodes are created before any is linked, because next points forward to a later one.
    for (int v : values)
        built->nodes.emplace_back().data = v;
    const size_t n = values.size();
    const bool ring = kind == "ring" || kind == "dcll";
    for (size_t i = 0; i < n; i++) {
        GoldenNode &node = built->nodes[first + i];
        // In a ring of three the last next leads back to the first node, and a ring of one points
        // to itself. Without a ring the last next is null.
        node.next = i + 1 < n ? &built->nodes[first + i + 1]
                    : ring    ? &built->nodes[first]
                              : nullptr;
        node.prev = i > 0  ? &built->nodes[first + i - 1]
                    : ring ? &built->nodes[first + n - 1]
                           : nullptr;
    }
    return n ? &built->nodes[first] : nullptr;
}

void describe_case(const std::string &kind, const std::string &label, const std::string &input,
                   GoldenStructure *built, kit_model *m) {
    const char *name = label.c_str();
    if (kind == "list" || kind == "ring" || kind == "dcll" || kind == "dlist") {
        std::vector<int> values;
        // A dlist holds characters: 'a' is stored as 97, and the unsigned cast keeps bytes above
        // 127 from turning negative.
        if (kind == "dlist")
            for (const std::string &w : words_of(input))
                values.push_back(static_cast<unsigned char>(w[0]));
        else
            values = values_of(input);
        GoldenNode *first = link_list(kind, values, built);
        const kit_kind kinds[] = {KIT_KIND_LIST, KIT_KIND_RING, KIT_KIND_DRING, KIT_KIND_DLIST};
        // k indexes kinds; the kinds from index 2 on are the doubly linked ones, which need the
        // reader for prev.
        const int k = kind == "list" ? 0 : kind == "ring" ? 1 : kind == "dcll" ? 2 : 3;
        kit_model_list(m, kinds[k], name, first, k >= 2 ? &golden_doubly : &golden_singly);
    } else if (kind == "queue") {
        // The first two numbers are passed on their own and the slots start at the third. at()
        // throws if either of the two is absent.
        built->cells = values_of(input);
        kit_model_queue(m, name, built->cells.at(0), built->cells.at(1), built->cells.data() + 2);
    } else if (kind == "stack") {
        built->cells = values_of(input);
        // One leading number plus 100 slots: short input is padded with zeros so that the 100
        // given to the kit matches the storage.
        built->cells.resize(101, 0);
        kit_model_stack(m, name, built->cells[0], built->cells.data() + 1, 100);
    } else if (kind == "rbtree") {
        size_t at = 0;
        kit_model_tree(m, name, read_tree(words_of(input), &at, built), &golden_tree);
    } else if (kind == "word") {
        kit_model_word(m, name, static_cast<unsigned>(std::strtoul(input.c_str(), nullptr, 16)), 0);
    } else {
        std::fprintf(stderr, "unknown kind %s\n", kind.c_str());
        // Stops the test program at a misspelt kind instead of going on with a model that was
        // never described.
        std::abort();
    }
}

std::string render_model(const kit_model &m,
                         const std::function<void(FILE *, const kit_model &)> &renderer) {
    char *text = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&text, &size);
    renderer(out, m);
    // The buffer and size of open_memstream are only sure to be up to date after a flush or close,
    // so the stream is closed before they are read. The buffer is then the caller's to free.
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}
