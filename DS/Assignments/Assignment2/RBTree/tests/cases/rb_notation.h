// The tree notation of the tables (the line rb_print writes): a node is its
// key and R or B, followed by "(left,right)" when it has children; "-" is a
// missing child; "(empty)" is the empty tree. rb_checker.cpp and the graded
// exercises build their trees (and their mirror images) with it.
#pragma once

#include "rb_tree.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace rb_cases {

// Reads the notation, allocating each node with rb_new_node.
struct NotationParser {
    std::string_view text;
    size_t at = 0;
    bool failed = false;

    bool eat(char c) {
        if (at < text.size() && text[at] == c)
            return ++at, true;
        return false;
    }

    bool digit(size_t i) const { return i < text.size() && text[i] >= '0' && text[i] <= '9'; }

    RBNode *node() {
        // "-" alone is a missing child; "-5" is a key.
        if (!digit(at + 1) && eat('-'))
            return nullptr;
        size_t end = at + (at < text.size() && text[at] == '-');
        const bool number = digit(end);
        while (digit(end))
            ++end;
        const std::string digits(text.substr(at, end - at));
        at = end;
        const bool red = eat('R');
        if (!number || (!red && !eat('B'))) {
            failed = true;
            return nullptr;
        }
        RBNode *n = rb_new_node(std::atoi(digits.c_str()));
        n->color = red ? 1 : 0;
        if (eat('(')) {
            n->left = node();
            failed |= !eat(',');
            n->right = node();
            failed |= !eat(')');
        }
        return n;
    }
};

// A tree of freshly allocated nodes from the notation; a mistyped fixture
// aborts. Release it with rb_free.
inline RBNode *build_tree(std::string_view text) {
    if (text == "(empty)")
        return nullptr;
    NotationParser p{text};
    RBNode *root = p.node();
    if (p.failed || p.at != text.size()) {
        rb_free(root);
        std::abort();
    }
    return root;
}

// The mirror image, in place: children swapped and keys negated, so the
// ordering still holds and every case turns into its mirror case.
inline RBNode *mirror_tree(RBNode *root) {
    if (!root)
        return nullptr;
    RBNode *left = root->left;
    root->left = mirror_tree(root->right);
    root->right = mirror_tree(left);
    root->data = -root->data;
    return root;
}

} // namespace rb_cases
