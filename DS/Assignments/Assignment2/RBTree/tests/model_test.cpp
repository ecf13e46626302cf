// Long random runs of insertions and removals (duplicates and absent keys
// included) against std::set, with the rules checked after every step.
#include "rb_checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct ModelRun {
    unsigned seed;
    int key_range; // keys drawn from [-key_range, key_range)
    int steps;
    int insert_percent;
};

void run_model(const ModelRun &r) {
    std::mt19937 rng(r.seed);
    std::uniform_int_distribution<int> key(-r.key_range, r.key_range - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::set<int> model;
    RBNode *root = nullptr;
    for (int step = 0; step < r.steps; ++step) {
        const int k = key(rng);
        std::string op;
        if (percent(rng) < r.insert_percent) {
            op = "insert " + std::to_string(k);
            RBNode *n = rb_new_node(k);
            const int linked = rb_insert(&root, n);
            ASSERT_EQ(linked, model.insert(k).second ? 1 : 0) << op;
            if (!linked)
                rb_free(n);
        } else {
            op = "remove " + std::to_string(k);
            ASSERT_EQ(rb_remove(&root, k), static_cast<int>(model.erase(k))) << op;
        }
        ASSERT_EQ(rbtest::violations(root), "") << "step " << step << ", " << op;
        ASSERT_EQ(rbtest::keys(root), std::vector<int>(model.begin(), model.end()))
            << "step " << step << ", " << op;
    }
    // Drain in random order: every removal down to the empty tree.
    std::vector<int> left(model.begin(), model.end());
    std::shuffle(left.begin(), left.end(), rng);
    for (int k : left) {
        ASSERT_EQ(rb_remove(&root, k), 1);
        ASSERT_EQ(rbtest::violations(root), "") << "drain " << k;
    }
    EXPECT_EQ(root, nullptr);
    rb_free(root);
}

TEST(Model, RandomRunsKeepTheRulesAndTheKeySet) {
    const ModelRun runs[] = {
        {1, 8, 3000, 50},    // tiny tree: constant churn at the root
        {2, 64, 6000, 50},   // duplicates and absent keys often
        {3, 64, 6000, 70},   // growing
        {4, 1000, 6000, 60}, // deeper trees
        {5, 200, 6000, 40},  // shrinking
    };
    for (const auto &r : runs) {
        SCOPED_TRACE("seed " + std::to_string(r.seed));
        run_model(r);
        if (HasFatalFailure())
            return;
    }
}

TEST(Model, SortedAndReversedRuns) {
    for (bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        RBNode *root = nullptr;
        for (int i = 0; i < 512; ++i) {
            ASSERT_EQ(rb_insert(&root, rb_new_node(ascending ? i : -i)), 1);
            ASSERT_EQ(rbtest::violations(root), "");
        }
        for (int i = 0; i < 512; i += 2)
            ASSERT_EQ(rb_remove(&root, ascending ? i : -i), 1);
        ASSERT_EQ(rbtest::violations(root), "");
        EXPECT_EQ(rbtest::keys(root).size(), 256u);
        rb_free(root);
    }
}

} // namespace
