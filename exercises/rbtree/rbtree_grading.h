// What the two red-black exercises share: trees built from the tables'
// notation, every node the case made remembered (so that it is released
// once whatever the learner's code did to the links), and the kit's tree
// model for the pictures and the rules' verdict.
#pragma once

#include "cases/rb_notation.h"
#include "grade/case.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace rb_grading {

inline const void *left_of(const void *n) {
    return static_cast<const RBNode *>(n)->left;
}
inline const void *right_of(const void *n) {
    return static_cast<const RBNode *>(n)->right;
}
inline int key_of(const void *n) {
    return static_cast<const RBNode *>(n)->data;
}
inline int color_of(const void *n) {
    return static_cast<const RBNode *>(n)->color;
}
inline const kit_tree_links tree_links = {left_of, right_of, key_of, color_of};

// The nodes a case made, each released once at its end.
struct Nodes {
    std::vector<RBNode *> all;

    void add_tree(RBNode *root) {
        if (!root)
            return;
        all.push_back(root);
        add_tree(root->left);
        add_tree(root->right);
    }
    ~Nodes() {
        for (RBNode *n : all)
            std::free(n);
    }
};

// The model of the tree from root; release it with kit_model_free.
inline kit_model model(const RBNode *root) {
    kit_model m{};
    kit_model_tree(&m, "root", root, &tree_links);
    return m;
}

// The rules' verdict on the tree: empty when they hold.
inline std::string verdict(const RBNode *root) {
    kit_model m = model(root);
    std::string problem = m.problem_count > 0 ? m.problems[0] : "";
    kit_model_free(&m);
    kit_ids_forget();
    return problem;
}

// The expected tree against the tree from root.
inline void compare(grade::Report &r, const RBNode *expected, const RBNode *root,
                    const std::string &hint) {
    kit_model want = model(expected), have = model(root);
    r.structure(want, have, hint);
    kit_model_free(&want);
    kit_model_free(&have);
    kit_ids_forget(); // its table of addresses goes with the models
}

} // namespace rb_grading
