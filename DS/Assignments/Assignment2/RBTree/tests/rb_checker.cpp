#include "rb_checker.h"

#include <harness/harness.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace rbtest {
namespace {

// Black height of the subtree (null links count 1), or -1 after recording a
// breach in `why`. Keys must lie strictly between lo and hi.
long check(const RBNode *n, long lo, long hi, std::string &why) {
    if (!n)
        return 1;
    const std::string at = "at " + std::to_string(n->data) + ": ";
    if (n->color != 0 && n->color != 1)
        return why = at + "colour " + std::to_string(n->color), -1;
    if (n->data <= lo || n->data >= hi)
        return why = at + "key out of order", -1;
    if (n->color == 1 && ((n->left && n->left->color == 1) || (n->right && n->right->color == 1)))
        return why = at + "red node with a red child", -1;
    const long left = check(n->left, lo, n->data, why);
    if (left < 0)
        return -1;
    const long right = check(n->right, n->data, hi, why);
    if (right < 0)
        return -1;
    if (left != right)
        return why = at + "black heights " + std::to_string(left) + " and " + std::to_string(right),
               -1;
    return left + (n->color == 0);
}

void collect(const RBNode *n, void *ctx) {
    static_cast<std::vector<int> *>(ctx)->push_back(n->data);
}

struct Parser {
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

} // namespace

std::string violations(const RBNode *root) {
    std::string why;
    if (root && root->color != 0)
        return "red root " + std::to_string(root->data);
    check(root, std::numeric_limits<long>::min(), std::numeric_limits<long>::max(), why);
    return why;
}

std::vector<int> keys(const RBNode *root) {
    std::vector<int> out;
    rb_inorder(root, collect, &out);
    return out;
}

std::string shape(const RBNode *root) {
    std::string line = harness::capture([&] { rb_print(root); }).out;
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

RBNode *build(std::string_view text) {
    if (text == "(empty)")
        return nullptr;
    Parser p{text};
    RBNode *root = p.node();
    if (p.failed || p.at != text.size()) {
        rb_free(root);
        std::abort(); // a mistyped fixture
    }
    return root;
}

RBNode *mirror(RBNode *root) {
    if (!root)
        return nullptr;
    RBNode *left = root->left;
    root->left = mirror(root->right);
    root->right = mirror(left);
    root->data = -root->data;
    return root;
}

std::string mirror_text(std::string_view text) {
    RBNode *root = mirror(build(text));
    std::string out = shape(root);
    rb_free(root);
    return out;
}

} // namespace rbtest
