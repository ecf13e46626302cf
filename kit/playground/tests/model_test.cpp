// Random scripts against models: after every step, the structure the
// driver draws equals the model's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "driver_runs.h"
#include "golden_structures.h"
#include "kit.h"

namespace {

// rfind with position 0 can only match at the very start of a line, so text further along does not
// count.
std::vector<std::string> lines_starting(const std::string &text, const std::string &start) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0)
            lines.push_back(line);
    return lines;
}

// The model's list as the kit draws a list.
std::string list_picture(const std::vector<int> &values) {
    GoldenStructure built;
    kit_model m{};
    // An empty vector gives a null first node, so the empty list is drawn by the kit as well and
    // needs no text of its own here.
    kit_model_list(&m, KIT_KIND_LIST, "head", link_list("list", values, &built), &golden_singly);
    std::string line =
        render_model(m, [](FILE *out, const kit_model &model) { kit_draw(out, &model); });
    kit_model_free(&m);
    line.pop_back(); // without the line break
    return line;
}

TEST(PlaygroundModels, SllFollowsAVector) {
    if (!driver_built("sll"))
        GTEST_SKIP() << "sll is built in the i386 tree";
    // The fixed seed repeats the same script on every run, so a failing step can be reproduced.
    std::mt19937 random(16);
    std::vector<int> model;
    std::vector<std::string> expected;
    std::string script;
    for (int step = 0; step < 150; step++) {
        const int n = static_cast<int>(model.size());
        // Values run from -20 to 79, so negative numbers are read and drawn too.
        const int value = static_cast<int>(random() % 100) - 20;
        switch (random() % 6) {
        case 0:
            script += "insert_begin\n" + std::to_string(value) + "\n";
            model.insert(model.begin(), value);
            break;
        case 1:
            script += "insert_end\n" + std::to_string(value) + "\n";
            model.push_back(value);
            break;
        case 2: { // a valid position: the value line is read
            // With n = 3 the position is 1 to 4, where 4 appends. Positions count from 1, hence
            // the - 1 on the iterator.
            const int pos = 1 + static_cast<int>(random() % (n + 1));
            script += "insert_n_pos " + std::to_string(pos) + "\n" + std::to_string(value) + "\n";
            model.insert(model.begin() + pos - 1, value);
            break;
        }
        case 3:
            script += "delete_begin\n";
            // The command is sent even when the list is empty; the model then stays as it is and
            // the driver must do the same.
            if (n)
                model.erase(model.begin());
            break;
        case 4:
            script += "delete_end\n";
            if (n)
                model.pop_back();
            break;
        default: { // positions 0 .. n + 1: the two ends are refused
            const int pos = static_cast<int>(random() % (n + 2));
            script += "delete_n_pos " + std::to_string(pos) + "\n";
            // With n = 3 the positions drawn are 0 to 4, and just 1 to 3 remove a value. On an
            // empty list both 0 and 1 are refused.
            if (pos >= 1 && pos <= n)
                model.erase(model.begin() + pos - 1);
        }
        }
        // One picture is expected for each step, refused ones included.
        expected.push_back(list_picture(model));
    }
    const harness::RunResult run = run_driver("sll", script);
    ASSERT_EQ(run.status, 0) << run.err;
    // Comparing whole vectors checks the number of pictures as well as their content, so a step
    // that drew nothing fails.
    EXPECT_EQ(lines_starting(run.out, "head -> "), expected);
}

TEST(PlaygroundModels, QueueFollowsADeque) {
    if (!driver_built("queue"))
        GTEST_SKIP() << "queue is built in the i386 tree";
    std::mt19937 random(10);
    std::deque<int> model;
    std::string script;
    std::vector<std::string> expected_slots;
    for (int step = 0; step < 200; step++) {
        // Three in five steps enqueue, so the queue tends to grow to its limit of ten. An enqueue
        // on a full queue and a dequeue on an empty one leave the model unchanged.
        if (random() % 5 < 3) {
            const int value = static_cast<int>(random() % 50);
            script += "enqueue " + std::to_string(value) + "\n";
            if (model.size() < 10)
                model.push_back(value);
        } else {
            script += "dequeue\n";
            if (!model.empty())
                model.pop_front();
        }
        std::string slots;
        for (int v : model)
            slots += "[" + std::to_string(v) + "]";
        expected_slots.push_back(slots);
    }
    const harness::RunResult run = run_driver("queue", script);
    ASSERT_EQ(run.status, 0) << run.err;
    // Read each picture's slots from front to rear, wrapping past slot 9.
    const std::vector<std::string> slot_lines = lines_starting(run.out, "q  ");
    const std::vector<std::string> index_lines = lines_starting(run.out, "front ");
    // The counts must agree before the loop below, which uses one index for the pictures and the
    // expected slots.
    ASSERT_EQ(slot_lines.size(), expected_slots.size());
    ASSERT_EQ(index_lines.size(), expected_slots.size());
    // A slot shows a number or a single blank. Matching blanks too keeps the position in cells
    // equal to the slot number.
    const std::regex slot(R"(\[(-?\d+| )\])");
    for (size_t i = 0; i < slot_lines.size(); i++) {
        std::vector<std::string> cells;
        for (auto m = std::sregex_iterator(slot_lines[i].begin(), slot_lines[i].end(), slot);
             m != std::sregex_iterator(); ++m)
            cells.push_back((*m)[1]);
        ASSERT_EQ(cells.size(), 10u) << slot_lines[i];
        int front = 0, rear = 0, count = 0;
        std::sscanf(index_lines[i].c_str(), "front %d, rear %d, count %d", &front, &rear, &count);
        std::string drawn;
        // With front 8 and count 4 this reads slots 8, 9, 0 and 1. Slots outside that range are
        // ignored, whatever they show.
        for (int k = 0; k < count; k++)
            drawn += "[" + cells[(front + k) % 10] + "]";
        EXPECT_EQ(drawn, expected_slots[i]) << "step " << i;
    }
}

TEST(PlaygroundModels, RbtreeFollowsASetAndKeepsItsRules) {
    if (!driver_built("rbtree"))
        GTEST_SKIP() << "rbtree is built in the x86-64 tree";
    std::mt19937 random(31);
    std::set<int> model;
    std::vector<std::set<int>> expected;
    std::string script;
    for (int step = 0; step < 300; step++) {
        // With 40 keys over 300 steps, many inserts repeat a key and many removes name an absent
        // one. The set ignores both, so the tree must too.
        const int key = static_cast<int>(random() % 40);
        // Two in three steps insert, so the tree stays well filled while removals go on.
        if (random() % 3) {
            script += "insert " + std::to_string(key) + "\n";
            model.insert(key);
        } else {
            script += "remove " + std::to_string(key) + "\n";
            model.erase(key);
        }
        // Stores a copy of the set, since the driver runs only after the whole script is written.
        expected.push_back(model);
    }
    const harness::RunResult run = run_driver("rbtree", script);
    ASSERT_EQ(run.status, 0) << run.err;
    // One picture per step: its lines up to the verdict.
    std::istringstream in(run.out);
    // Inside the brackets the question mark is a plain character, so a node drawn with "?" in
    // place of R or B is collected as well.
    const std::regex node(R"(\[(-?\d+) [RB?]\])");
    size_t step = 0;
    std::set<int> drawn;
    for (std::string line; std::getline(in, line);) {
        // A command echo starts a new picture, so the keys of the step before are dropped.
        if (line.rfind("> ", 0) == 0) {
            drawn.clear();
            continue;
        }
        for (auto m = std::sregex_iterator(line.begin(), line.end(), node);
             m != std::sregex_iterator(); ++m)
            drawn.insert(std::atoi((*m)[1].str().c_str()));
        // Either verdict closes a step. Counting broken trees as well keeps step in line with the
        // script, so the failure names the right one.
        if (line.find("red-black rules hold") != std::string::npos ||
            line.find("violates") != std::string::npos) {
            // Fatal, because expected[step] would be read past its end if there were more verdicts
            // than steps.
            ASSERT_LT(step, expected.size());
            EXPECT_EQ(line, "red-black rules hold") << "step " << step;
            EXPECT_EQ(drawn, expected[step]) << "step " << step;
            step++;
        }
    }
    // Catches pictures that never came, which the loop alone would not notice.
    EXPECT_EQ(step, expected.size());
}

// 1..31 in, then out in three orders: the rules hold after every step, and
// Graphviz reads the full tree.
TEST(PlaygroundModels, RbtreeOneToThirtyOneInAndOut) {
    if (!driver_built("rbtree"))
        GTEST_SKIP() << "rbtree is built in the x86-64 tree";
    std::vector<int> keys;
    for (int k = 1; k <= 31; k++)
        keys.push_back(k);
    // Ascending, descending and shuffled; the third starts as a copy of the keys and is shuffled
    // in place.
    std::vector<std::vector<int>> orders = {keys, {keys.rbegin(), keys.rend()}, keys};
    std::shuffle(orders[2].begin(), orders[2].end(), std::mt19937(31));
    const std::string dot_file = harness::temp_dir() + "/full.dot";
    for (const std::vector<int> &order : orders) {
        std::string script;
        for (int k : keys)
            script += "insert " + std::to_string(k) + "\n";
        // Comes between the inserts and the removes, so the file holds the tree with all 31 keys.
        // Each order uses the same path again.
        script += "dot " + dot_file + "\n";
        for (int k : order)
            script += "remove " + std::to_string(k) + "\n";
        const harness::RunResult run = run_driver("rbtree", script);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.find("violates"), std::string::npos) << run.out;
        // 31 inserts and 31 removes make 62 verdicts, so the dot command must not print one of its
        // own.
        EXPECT_EQ(lines_starting(run.out, "red-black rules hold").size(), 62u);
        const std::string empty_tree = "root -> NULL\nred-black rules hold\n";
        // The transcript has to end with the empty tree, which shows that the last remove took out
        // the last node.
        EXPECT_EQ(run.out.substr(run.out.size() - empty_tree.size()), empty_tree);
        // Needs the Graphviz program dot on the path. The status is 0 only if it ran and accepted
        // the file; the layout it prints is thrown away.
        EXPECT_EQ(std::system(("dot -Tplain " + dot_file + " > /dev/null").c_str()), 0);
    }
}

} // namespace
