// Every driver's dot FILE output goes through Graphviz (dot -Tplain) and
// gives one node per element and one edge per link.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "driver_runs.h"

namespace {

struct DotRow {
    const char *structure;
    const char *script; // the dot command is added at its end
    int nodes;
    int edges;
    int filled = -1; // nodes drawn filled (the queue's slots in use); -1: not counted
};

// Elements plus the label node; links counted both ways where they exist.
const DotRow rows[] = {
    {"sll", "insert_end\n1\ninsert_end\n2\ninsert_end\n3\n", 4, 3},
    {"sll", "", 2, 1},
    {"ptrhead", "insert_at_end 1\ninsert_at_end 2\n", 3, 2},
    {"csll", "add_end\n1\nadd_end\n2\nadd_end\n3\n", 4, 4},
    {"scll", "insert_begin\n1\ninsert_begin\n2\n", 3, 3},
    {"dcll", "i_at_end 1\ni_at_end 2\ni_at_end 3\n", 4, 7},
    {"dlist", "first_node 'a'\ninsert_after_num 1 'c'\ninsert_after_num 1 'b'\n", 4, 5},
    // A quote and a backslash (92), which a DOT string must escape.
    {"dlist", "first_node '\"'\ninsert_after_num 1 92\n", 3, 3},
    // The queue: every slot in use is filled, the rear slot included.
    {"queue", "enqueue 1\nenqueue 2\nenqueue 3\n", 12, 12, 3},
    {"queue", "", 10, 10, 0},
    {"queue",
     "enqueue 1\nenqueue 2\nenqueue 3\nenqueue 4\nenqueue 5\nenqueue 6\nenqueue 7\nenqueue 8\n"
     "enqueue 9\nenqueue 10\n",
     12, 12, 10},
    {"queue",
     "enqueue 1\nenqueue 2\nenqueue 3\nenqueue 4\nenqueue 5\nenqueue 6\nenqueue 7\nenqueue 8\n"
     "dequeue\ndequeue\ndequeue\nenqueue 9\nenqueue 10\nenqueue 11\n",
     12, 12, 8},
    // After reset, the next element alone is in use.
    {"queue", "enqueue 1\nenqueue 2\nenqueue 3\nreset\nenqueue 9\n", 12, 12, 1},
    {"stack", "push 1\npush 2\npush 3\n", 4, 3},
    {"rbtree", "insert 4\ninsert 2\ninsert 6\ninsert 1\ninsert 3\ninsert 5\ninsert 7\n", 8, 7},
    {"sort", "set 3 1 2 5\n", 4, 3},
    {"bits", "set 0xF0\n", 32, 31},
    {"sudoku", "", 81, 72},
};

int count_lines(const std::string &text, const std::string &start) {
    std::istringstream in(text);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0)
            count++;
    return count;
}

// Nodes of `dot -Tplain` output drawn with style filled.
int count_filled(const std::string &plain) {
    std::istringstream in(plain);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("node ", 0) == 0 && line.find(" filled ") != std::string::npos)
            count++;
    return count;
}

std::string graphviz_plain(const std::string &path) {
    return harness::host_output("dot -Tplain " + path + " 2>&1");
}

TEST(PlaygroundDot, GraphvizReadsEveryStructure) {
    const std::string dir = harness::temp_dir();
    int checked = 0;
    for (const DotRow &row : rows) {
        if (!driver_built(row.structure))
            continue;
        const std::string path = dir + "/" + row.structure + std::to_string(checked++) + ".dot";
        const harness::RunResult run =
            run_driver(row.structure, std::string(row.script) + "dot " + path + "\n");
        ASSERT_EQ(run.status, 0) << row.structure << run.err;
        const std::string plain = graphviz_plain(path);
        EXPECT_EQ(count_lines(plain, "node "), row.nodes) << row.structure << "\n" << plain;
        EXPECT_EQ(count_lines(plain, "edge "), row.edges) << row.structure << "\n" << plain;
        if (row.filled >= 0) {
            EXPECT_EQ(count_filled(plain), row.filled) << row.structure << "\n" << plain;
        }
    }
}

// A picture Graphviz fails to render (here: into a missing directory) is
// reported as not written, whatever Graphviz itself says about it.
TEST(PlaygroundDot, PictureGraphvizCannotWriteIsReported) {
    const std::string structure = driver_built("queue") ? "queue" : "rbtree";
    for (const std::string path : {"/nonexistent/dir/q.svg", "/nonexistent/dir/q.png"}) {
        const harness::RunResult run = run_driver(structure, "dot " + path + "\n");
        EXPECT_EQ(run.out, "> dot " + path + "\n") << path;
        EXPECT_NE(run.err.find("dot: could not write '" + path + "'\n"), std::string::npos)
            << path << "\n"
            << run.err;
        EXPECT_EQ(run.status, 1) << path;
    }
}

// The tree's DOT nodes carry the colours of the picture's nodes.
TEST(PlaygroundDot, TreeColoursMatchThePicture) {
    if (!driver_built("rbtree"))
        GTEST_SKIP() << "rbtree is built in the x86-64 tree";
    const std::string path = harness::temp_dir() + "/tree.dot";
    const harness::RunResult run = run_driver(
        "rbtree", "insert 10\ninsert 20\ninsert 30\ninsert 40\ninsert 50\ndot " + path + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string picture = run.out.substr(run.out.rfind("> insert 50"));
    const std::string dot = harness::read_file(path);
    const std::regex red(R"(\[\d+ R\])"), black(R"(\[\d+ B\])");
    auto count = [](const std::string &text, const std::regex &re) {
        return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re),
                                              std::sregex_iterator()));
    };
    EXPECT_EQ(count(dot, std::regex("fillcolor=red")), count(picture, red));
    EXPECT_EQ(count(dot, std::regex("fillcolor=black")), count(picture, black));
    EXPECT_GT(count(picture, red), 0);
}

} // namespace
