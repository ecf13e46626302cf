// The kit's renderers draw every example of kit/pictures/golden.txt (the
// pictures), golden_dot.txt (Graphviz) and golden_json.txt (the model) exactly
// as written there; the gdb commands are held to the same files. Each case is
// built as real linked nodes (or records) and described by the model's walks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "case_file.h"
#include "golden_structures.h"
#include "kit.h"

namespace {

enum class View { picture, dot, json };

std::string render(const CaseBlock &c, View view) {
    kit_ids_forget(); // ids start at 1 in every case
    GoldenStructure built;
    kit_model m{};
    describe_case(c.fields.at("kind"), c.fields.at("label"), c.fields.at("input"), &built, &m);
    std::string text = render_model(m, [view](FILE *out, const kit_model &model) {
        if (view == View::picture)
            kit_draw(out, &model);
        else if (view == View::dot)
            kit_dot(out, &model);
        else
            kit_json(out, &model, 0);
    });
    kit_model_free(&m);
    return text;
}

struct GoldenFile {
    const char *path;
    View view;
};

class Golden : public testing::TestWithParam<GoldenFile> {};

TEST_P(Golden, EveryExampleRenderedExactly) {
    const std::vector<CaseBlock> cases = read_case_file(GetParam().path);
    ASSERT_FALSE(cases.empty()) << GetParam().path;
    for (const CaseBlock &c : cases)
        EXPECT_EQ(render(c, GetParam().view), c.body) << GetParam().path << ": case " << c.name;
}

std::string view_name(const testing::TestParamInfo<GoldenFile> &info) {
    static const char *const names[] = {"pictures", "dot", "json"};
    return names[static_cast<int>(info.param.view)];
}

const GoldenFile golden_files[] = {
    {GOLDEN_FILE, View::picture}, {GOLDEN_DOT_FILE, View::dot}, {GOLDEN_JSON_FILE, View::json}};

INSTANTIATE_TEST_SUITE_P(Kit, Golden, testing::ValuesIn(golden_files), view_name);

// The three golden files hold the same cases where they overlap: every DOT
// and JSON case names a case of golden.txt with the same kind, label and input.
TEST(GoldenFiles, CasesAgreeWithThePictures) {
    std::map<std::string, CaseBlock> pictures;
    for (const CaseBlock &c : read_case_file(GOLDEN_FILE))
        pictures[c.name] = c;
    for (const char *path : {GOLDEN_DOT_FILE, GOLDEN_JSON_FILE}) {
        for (const CaseBlock &c : read_case_file(path)) {
            ASSERT_TRUE(pictures.count(c.name)) << path << ": " << c.name;
            EXPECT_EQ(c.fields, pictures[c.name].fields) << path << ": " << c.name;
        }
    }
    EXPECT_EQ(read_case_file(GOLDEN_JSON_FILE).size(), pictures.size());
}

// The verdicts of broken trees that the golden file does not draw.
TEST(GoldenPictures, VerdictNamesTheFirstBrokenRule) {
    struct Row {
        const char *name;
        const char *tree; // pre-order KEY:COLOR, - for a missing child
        const char *verdict;
    };
    const Row rows[] = {
        {"colour out of range", "20:0 10:-1 - - -",
         "violates \"every node is red or black\": [10] has colour -1"},
        {"order on the right side", "10:0 - 20:0 5:1 - - -",
         "violates the search order: [5] lies in the right subtree of [10]"},
        {"equal key", "10:0 10:1 - - -",
         "violates the search order: [10] lies in the left subtree of [10]"},
        {"equal key on the right", "10:0 - 10:1 - -",
         "violates the search order: [10] lies in the right subtree of [10]"},
        // [40] breaks the bounds of [20] and [30]: the nearest is named.
        {"nearest ancestor named", "30:0 20:0 40:1 - - - -",
         "violates the search order: [40] lies in the left subtree of [20]"},
        {"nearest ancestor named on the right", "10:0 - 20:0 - 5:1 - -",
         "violates the search order: [5] lies in the right subtree of [20]"},
        {"order before colour", "10:1 - 5:1 - -",
         "violates the search order: [5] lies in the right subtree of [10]"},
        {"right red child", "20:0 - 30:1 - 40:1 - -",
         "violates \"a red node has no red child\": [30] and its child [40] are both red"},
        {"left deeper", "20:0 10:0 - - -",
         "violates \"every path has the same number of black nodes\": [20] has 1 on its left, 0 "
         "on its right"},
    };
    for (const Row &row : rows) {
        GoldenStructure built;
        kit_model m{};
        describe_case("rbtree", "root", row.tree, &built, &m);
        char verdict[256];
        EXPECT_EQ(kit_check_tree(&m, verdict, static_cast<int>(sizeof verdict)), 0) << row.name;
        EXPECT_STREQ(verdict, row.verdict) << row.name;
        ASSERT_EQ(m.problem_count, 1) << row.name;
        EXPECT_STREQ(m.problems[0], row.verdict) << row.name;
        kit_model_free(&m);
    }
}

// The tail line of a list kept through head and tail: the note when the
// tail variable is anywhere but on the last node.
TEST(GoldenPictures, TailLineSaysWhenTheTailIsNotTheLastNode) {
    const int nodes[3] = {1, 5, 14}; // stand-ins for three nodes
    const int elsewhere = 7;         // a node that is not in the list (never read)
    struct Row {
        const char *name;
        int n; // the first n stand-ins make the list
        const void *tail;
        const char *line;
    };
    const Row rows[] = {
        {"on the last node", 3, &nodes[2], "tail -> [14]"},
        {"on the only node", 1, &nodes[0], "tail -> [1]"},
        {"on the first node", 3, &nodes[0], "tail -> [1] (not the last node)"},
        {"on a middle node", 3, &nodes[1], "tail -> [5] (not the last node)"},
        {"outside the list", 3, &elsewhere, "tail -> a node outside the list"},
        {"set while the list is empty", 0, &elsewhere, "tail -> a node outside the list"},
        {"null", 3, nullptr, "tail -> NULL"},
    };
    for (const Row &row : rows) {
        kit_model m{};
        kit_model_start(&m, KIT_KIND_DRING, "head");
        for (int i = 0; i < row.n; i++)
            kit_model_node(&m, &nodes[i], nodes[i], 0);
        const std::string line = render_model(m, [&row](FILE *out, const kit_model &model) {
            kit_draw_tail(out, &model, "tail", row.tail);
        });
        EXPECT_EQ(line, row.line) << row.name;
        kit_model_free(&m);
    }
}

} // namespace
