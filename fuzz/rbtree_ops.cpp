// Random insertions and removals on the red-black tree against a model set.
// Insertion is BST_insert_node followed by fix_insert_violations (the
// companion rb_insert); removal goes through fix_delete_violations, either by
// the companion rb_remove (any node: a node with two children hands its place
// to its successor) or by a direct call on the node holding a key, which must
// refuse a node with two children and leave the tree unchanged. After every
// step the tree keeps its ordering and the red-black rules (the checker of
// the tree's own tests) and holds exactly the model's keys.
//
// Input: two bytes per step, the action and a key (small, so keys repeat).
#include "support/fuzz_support.h"

#include <rb_checker.h>
#include <rb_tree.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::size_t max_steps = 300;

void check_tree(const RBNode *root, const std::set<int> &model) {
    const std::string why = rbtest::violations(root);
    if (!why.empty())
        std::fprintf(stderr, "%s\n", why.c_str());
    fuzz::require(why.empty(), "the tree breaks a red-black rule");
    const std::vector<int> keys = rbtest::keys(root);
    fuzz::require(std::vector<int>(model.begin(), model.end()) == keys,
                  "the tree's keys differ from the model");
}

// fix_delete_violations called directly on the node holding `key`.
void remove_directly(RBNode **root, std::set<int> &model, int key) {
    RBNode *target = search_node(*root, nullptr, nullptr, key);
    if (!target) {
        RBNode probe = {nullptr, key, 0, nullptr};
        fuzz::require(fix_delete_violations(*root, &probe) == *root,
                      "removing an absent key changed the root");
        return;
    }
    if (target->left && target->right) {
        const std::string before = rbtest::shape(*root);
        fuzz::require(fix_delete_violations(*root, target) == *root,
                      "a node with two children was not refused");
        fuzz::require_equal(rbtest::shape(*root), before,
                            "refusing a node with two children changed the tree");
        return;
    }
    *root = fix_delete_violations(*root, target);
    fuzz::require(!target->left && !target->right, "a removed node kept a child link");
    fuzz::require(search_node(*root, nullptr, nullptr, key) == nullptr,
                  "a removed key is still found");
    std::free(target);
    model.erase(key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Reader in(data, size);
    std::set<int> model;
    RBNode *root = nullptr;
    for (std::size_t step = 0; step < max_steps && !in.empty(); ++step) {
        const int action = in.byte() % 4;
        const int key = in.small();
        if (action <= 1) {
            RBNode *node = rb_new_node(key);
            fuzz::require(node != nullptr, "rb_new_node");
            const int linked = rb_insert(&root, node);
            fuzz::require(linked == (model.count(key) == 0), "rb_insert: wrong answer");
            if (!linked)
                std::free(node);
            model.insert(key);
        } else if (action == 2) {
            fuzz::require(rb_remove(&root, key) == static_cast<int>(model.erase(key)),
                          "rb_remove: wrong answer");
        } else {
            remove_directly(&root, model, key);
        }
        check_tree(root, model);
    }
    rb_free(root);
    return 0;
}
