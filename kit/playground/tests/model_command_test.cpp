// The model command: the structure as one line of JSON (kit/pictures/README.md,
// "The model"), parsed here and checked against the structure it describes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include <harness/harness.h>
#include <harness/json_value.h>

#include "driver_runs.h"

using harness::JsonValue;
using harness::parse_json;

namespace {

// The JSON line printed by the last "> model" of a transcript.
JsonValue last_model(const std::string &out) {
    // The last echo of the command is wanted, so the search runs backwards; 8 is the length of ">
    // model\n", which puts the start on the JSON itself.
    size_t at = out.rfind("> model\n");
    EXPECT_NE(at, std::string::npos) << out;
    std::string line = out.substr(at + 8);
    // Cuts off whatever later commands printed. Without a line break the whole rest is kept, which
    // the callers that pass a shortened transcript rely on.
    line = line.substr(0, line.find('\n'));
    return parse_json(line);
}

// node id -> index in nodes
std::map<long long, size_t> node_index(const JsonValue &m) {
    // Ids are not positions: a node put in front of older ones has a higher id than they do, so a
    // link target must be looked up here before nodes is indexed.
    std::map<long long, size_t> index;
    for (size_t i = 0; i < m["nodes"].items.size(); i++)
        index[m["nodes"].items[i]["id"].integer] = i;
    return index;
}

// The node a named link of node id leads to: its id, 0 for null, -1 when missing.
long long follow(const JsonValue &m, long long id, const std::string &name) {
    // Both the source and the name must match, since one node can have several links, such as left
    // and right. Keeping null (0) apart from missing (-1) lets a test tell a proper end from a
    // link that was not written.
    for (const JsonValue &link : m["links"].items)
        if (link["from"].integer == id && link["name"].text == name)
            return link["to"].is_null() ? 0 : link["to"].integer;
    return -1;
}

// Uses the same results as follow: 0 for a null root, -1 when no root has that name. A walk can
// therefore start from the result without a special case.
long long root(const JsonValue &m, const std::string &name) {
    for (const JsonValue &r : m["roots"].items)
        if (r["name"].text == name)
            return r["to"].is_null() ? 0 : r["to"].integer;
    return -1;
}

TEST(ModelCommand, SllWalkFromHeadGivesTheValues) {
    if (!driver_built("sll"))
        GTEST_SKIP() << "sll is built in the i386 tree";
    // insert_end takes its value from the next line of input, so commands and values alternate in
    // the script.
    const harness::RunResult run =
        run_driver("sll", "insert_end\n1\ninsert_end\n5\ninsert_end\n14\nmodel\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The values the operations read are echoed with their output (typed>),
    // never inside the model: after "> model" comes one JSON line, and no more.
    const std::string after = run.out.substr(run.out.rfind("> model\n") + 8);
    // The first line break being the last character proves that exactly one line follows the
    // command.
    EXPECT_EQ(after.find('\n'), after.size() - 1) << after;
    EXPECT_EQ(after.find("typed>"), std::string::npos) << after;
    EXPECT_NE(run.out.find("  typed> 14\n"), std::string::npos) << run.out;
    const JsonValue m = last_model(run.out);
    std::vector<std::string> keys;
    for (const auto &member : m.members)
        keys.push_back(member.first);
    // A vector is compared, not a set, so the order of the keys counts as well as their presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"kind", "label", "nodes", "links", "roots", "cells",
                                              "marked", "problems"}));
    EXPECT_EQ(m["kind"].text, "list");
    EXPECT_EQ(m["label"].text, "head");
    const auto index = node_index(m);
    std::vector<long long> values;
    long long id = root(m, "head");
    // The limit of 10 values ends the walk if the links form a loop, so a wrong model fails the
    // comparison instead of hanging the test. Both 0 and -1 stop it too.
    while (id > 0 && values.size() < 10) {
        values.push_back(m["nodes"].items[index.at(id)]["value"].integer);
        id = follow(m, id, "next");
    }
    EXPECT_EQ(values, (std::vector<long long>{1, 5, 14}));
    // A missing link would leave -1 here, so this tells a null next from an absent one.
    EXPECT_EQ(id, 0) << "the walk ends in a null next";
    EXPECT_TRUE(m["problems"].items.empty());
}

// Collects the keys of the subtree at id in order, checking each node's
// children against its key on the way.
void in_order(const JsonValue &m, const std::map<long long, size_t> &index, long long id,
              std::vector<long long> *keys) {
    // Covers a null child as well as a null or missing root, so callers need not check first.
    if (id <= 0)
        return;
    const JsonValue &node = m["nodes"].items[index.at(id)];
    const long long key = node["value"].integer;
    const long long left = follow(m, id, "left"), right = follow(m, id, "right");
    // A fatal assertion needs a function returning void, which is why the keys come back through a
    // pointer. It leaves only this call; the callers carry on, and the subtree's keys are then
    // absent from the result.
    ASSERT_GE(left, 0) << "left link of " << key;
    ASSERT_GE(right, 0) << "right link of " << key;
    if (left > 0) {
        // Only the direct child is compared here. A deeper node on the wrong side shows up as a
        // key out of order in the collected list.
        EXPECT_LT(m["nodes"].items[index.at(left)]["value"].integer, key);
    }
    if (right > 0) {
        EXPECT_GT(m["nodes"].items[index.at(right)]["value"].integer, key);
    }
    in_order(m, index, left, keys);
    // Adding the key between the two subtrees makes the list ascend when the search order holds.
    keys->push_back(key);
    in_order(m, index, right, keys);
}

TEST(ModelCommand, RbtreeOfThirtyOneKeys) {
    if (!driver_built("rbtree"))
        GTEST_SKIP() << "rbtree is built in the x86-64 tree";
    std::string script;
    for (int key = 1; key <= 31; key++)
        script += "insert " + std::to_string(key) + "\n";
    const harness::RunResult run = run_driver("rbtree", script + "model\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const JsonValue m = last_model(run.out);
    EXPECT_EQ(m["kind"].text, "tree");
    // Fatal, because the walk below makes little sense on a tree with lost or extra nodes.
    ASSERT_EQ(m["nodes"].items.size(), 31u);
    for (const JsonValue &node : m["nodes"].items)
        EXPECT_TRUE(node["color"].integer == 0 || node["color"].integer == 1);
    std::vector<long long> keys, expected;
    in_order(m, node_index(m), root(m, "root"), &keys);
    for (int key = 1; key <= 31; key++)
        expected.push_back(key);
    // Equality with 1..31 proves that every key is reached from the root, once, in search order.
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(m["problems"].items.empty());
}

// A node keeps its id from one step to the next; a new node takes the next
// free number.
TEST(ModelCommand, IdsStayWithTheirNodes) {
    if (!driver_built("dcll"))
        GTEST_SKIP() << "dcll is built in the i386 tree";
    const harness::RunResult run =
        run_driver("dcll", "i_at_start 5\ni_at_end 7\nmodel\ni_at_begin 3\nmodel\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // last_model looks for the last echo, so the transcript is cut at the end of the first JSON
    // line to get the earlier model. The search starts 8 characters on, past the line break of the
    // echo itself.
    const size_t first_at = run.out.find("> model\n");
    const JsonValue before = last_model(run.out.substr(0, run.out.find('\n', first_at + 8)));
    const JsonValue after = last_model(run.out);
    std::map<long long, long long> id_of_value;
    for (const JsonValue &node : before["nodes"].items)
        id_of_value[node["value"].integer] = node["id"].integer;
    EXPECT_EQ(id_of_value, (std::map<long long, long long>{{5, 1}, {7, 2}}));
    std::map<long long, long long> now;
    for (const JsonValue &node : after["nodes"].items)
        now[node["value"].integer] = node["id"].integer;
    // The new value 3 comes first in the list yet gets id 3, while 5 and 7 keep ids 1 and 2.
    // Numbering by position would give 3 the id 1.
    EXPECT_EQ(now, (std::map<long long, long long>{{3, 3}, {5, 1}, {7, 2}}));
    EXPECT_EQ(root(after, "head"), 3);
    EXPECT_EQ(root(after, "tail"), 2);
    EXPECT_EQ(after["kind"].text, "dring");
}

// model FILE writes the same line; a file that cannot be written is refused.
TEST(ModelCommand, WritesAFileOrRefuses) {
    // Either structure will do, as the test is about the command and not the data; the one that is
    // built supplies the script.
    const std::string structure = driver_built("stack") ? "stack" : "rbtree";
    const std::string add = structure == "stack" ? "push 4\n" : "insert 4\n";
    const std::string path = harness::temp_dir() + "/m.json";
    // Three forms in one run: to the output, to a file that can be written, and to a directory
    // that does not exist.
    const harness::RunResult run =
        run_driver(structure, add + "model\nmodel " + path + "\nmodel /no/such/dir/m.json\n");
    // One refused command is enough to make the whole run end with 1, although the others
    // succeeded.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "model: could not write '/no/such/dir/m.json'\n");
    EXPECT_NE(run.out.find("wrote " + path + "\n"), std::string::npos);
    EXPECT_EQ(run.out.find("wrote /no/such"), std::string::npos);
    // Only the bare command matches, since the forms with a file name have no line break right
    // after "model". The + 1 below takes in the line break, so the file must end with one too.
    const size_t at = run.out.find("> model\n") + 8;
    EXPECT_EQ(harness::read_file(path), run.out.substr(at, run.out.find('\n', at) - at + 1));
    const harness::RunResult extra = run_driver(structure, "model a b\n");
    EXPECT_EQ(extra.status, 1);
    EXPECT_EQ(extra.err, "model: expected at most one file name (model [FILE])\n");
}

// Every structure's model is JSON of its kind, with its cells and marks.
TEST(ModelCommand, EveryStructureDescribesItself) {
    struct Row {
        const char *structure, *script, *kind;
        size_t cells;
        std::vector<long long> marked;
    };
    // The queue reports all 10 slots and marks the two in use, while the stack reports just its 3
    // pushed values. For sudoku, row 8 and column 6 give cell 8 * 9 + 6 = 78, the first of the
    // three marked.
    const Row rows[] = {
        {"sll", "insert_end\n3\n", "list", 0, {}},
        {"ptrhead", "insert_at_end 1\n", "list", 0, {}},
        {"csll", "add_end\n1\n", "ring", 0, {}},
        {"scll", "insert_begin\n1\n", "ring", 0, {}},
        {"dcll", "i_at_start 1\n", "dring", 0, {}},
        {"dlist", "first_node 'a'\n", "dlist", 0, {}},
        {"queue", "enqueue 5\nenqueue 7\n", "queue", 10, {0, 1}},
        {"stack", "push 1\npush 2\npush 3\n", "stack", 3, {}},
        {"rbtree", "insert 1\n", "tree", 0, {}},
        {"sort", "set 4 8 1\n", "array", 3, {}},
        {"bits", "set 0xF0\ninvert 7 4\n", "word", 32, {4, 5, 6, 7}},
        {"sudoku", "validate_row 8 6\n", "grid", 81, {78, 79, 80}},
    };
    for (const Row &row : rows) {
        // Goes on to the next row instead of skipping the test, so each tree checks the structures
        // it has.
        if (!driver_built(row.structure))
            continue;
        const harness::RunResult run =
            run_driver(row.structure, std::string(row.script) + "model\n");
        ASSERT_EQ(run.status, 0) << row.structure << run.err;
        const JsonValue m = last_model(run.out);
        EXPECT_EQ(m["kind"].text, row.kind) << row.structure;
        EXPECT_EQ(m["cells"].items.size(), row.cells) << row.structure;
        std::vector<long long> marked;
        for (const JsonValue &v : m["marked"].items)
            marked.push_back(v.integer);
        EXPECT_EQ(marked, row.marked) << row.structure;
    }
}

// With --addresses every node carries the address the picture shows.
TEST(ModelCommand, AddressesMatchThePicture) {
    const std::string structure = driver_built("dlist") ? "dlist" : "dcll";
    const std::string script = structure == "dlist" ? "first_node 'a'\ninsert_penul 'b'\nmodel\n"
                                                    : "i_at_start 1\ni_at_end 2\nmodel\n";
    // Calls the harness directly because run_driver passes no arguments.
    const harness::RunResult run =
        harness::run(std::string(DRIVER_DIR) + "/" + structure, {"--addresses"}, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const JsonValue m = last_model(run.out);
    ASSERT_EQ(m["nodes"].items.size(), 2u);
    // The blank after the address stops a short address from matching the beginning of a longer
    // one.
    for (const JsonValue &node : m["nodes"].items)
        EXPECT_NE(run.out.find("@" + node["address"].text + " "), std::string::npos)
            << node["address"].text;
}

} // namespace
