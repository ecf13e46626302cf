// --addresses: every node of a list picture shows its own address and its
// links, and the links are the addresses of the nodes drawn beside it.
#include <gtest/gtest.h>

#include <regex>

#include <harness/harness.h>

#include "driver_runs.h"

namespace {

struct Node {
    // prev stays empty where the picture prints no prev link.
    std::string address, prev, next;
};

// The nodes of the last list picture of the output.
std::vector<Node> last_picture(const std::string &out) {
    // The list is drawn again after each command, so the last "head" starts the final picture.
    std::string line = out.substr(out.rfind("head"));
    line = line.substr(0, line.find('\n'));
    // The prev group is optional, so one pattern reads singly and doubly linked nodes: "[1 @0x10
    // next=0x20]" gives address 0x10, an empty prev and next 0x20.
    const std::regex node(R"(\[\S+ @(\S+)(?: prev=(\S+))? next=(\S+)\])");
    std::vector<Node> nodes;
    for (auto m = std::sregex_iterator(line.begin(), line.end(), node); m != std::sregex_iterator();
         ++m)
        nodes.push_back({(*m)[1], (*m)[2], (*m)[3]});
    return nodes;
}

struct AddressRow {
    const char *structure;
    const char *script;
    // ring: the last node links to the first instead of null. doubly: the prev links are checked
    // too.
    bool ring, doubly;
};

// Each script must leave three nodes. The order of their values is free, since only addresses are
// compared.
const AddressRow rows[] = {
    {"sll", "insert_end\n1\ninsert_end\n2\ninsert_end\n3\n", false, false},
    {"csll", "add_end\n1\nadd_end\n2\nadd_end\n3\n", true, false},
    {"dcll", "i_at_end 1\ni_at_end 2\ni_at_end 3\n", true, true},
    {"dlist", "first_node 'a'\ninsert_after_num 1 'c'\ninsert_after_num 1 'b'\n", false, true},
    {"scll", "insert_begin\n1\ninsert_begin\n2\ninsert_begin\n3\n", true, false},
};

TEST(PlaygroundAddresses, LinksAreTheNeighboursAddresses) {
    for (const AddressRow &row : rows) {
        if (!driver_built(row.structure))
            continue;
        const harness::RunResult run = harness::run(std::string(DRIVER_DIR) + "/" + row.structure,
                                                    {"--addresses"}, row.script);
        ASSERT_EQ(run.status, 0) << row.structure << run.err;
        const std::vector<Node> nodes = last_picture(run.out);
        // Ends the test here on a wrong count, because the loop below indexes nodes 0 to 2
        // directly.
        ASSERT_EQ(nodes.size(), 3u) << row.structure << run.out;
        const std::string null = "(nil)";
        for (size_t i = 0; i < 3; i++) {
            // Nodes 0 and 1 must link to the node drawn after them; node 2 links to node 0 in a
            // ring and to null otherwise.
            const std::string next = i < 2      ? nodes[i + 1].address
                                     : row.ring ? nodes[0].address
                                                : null;
            EXPECT_EQ(nodes[i].next, next) << row.structure << " node " << i;
            if (row.doubly) {
                // The mirror of next: here node 0 is the end, with node 2 before it in a ring.
                const std::string prev = i > 0      ? nodes[i - 1].address
                                         : row.ring ? nodes[2].address
                                                    : null;
                EXPECT_EQ(nodes[i].prev, prev) << row.structure << " node " << i;
            }
        }
    }
}

} // namespace
