// The demos that keep running: piddemo waiting for its key, and the spin
// programs, which end only when a debugger changes g_var.
#include <gtest/gtest.h>
#include <harness/harness.h>

#include <elf.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using harness::emulated;
using harness::host_output;
using harness::LiveProcess;
using harness::milliseconds;

std::uintptr_t hex_value(const std::string &digits) {
    return static_cast<std::uintptr_t>(std::stoull(digits, nullptr, 16));
}

// Whether some executable mapping of file `path` in process `pid` holds `address`.
bool in_executable_mapping_of(pid_t pid, std::uintptr_t address, const std::string &path) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    const std::string wanted = std::filesystem::canonical(path).string();
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, file;
        fields >> range >> perms >> offset >> device >> inode >> file;
        auto dash = range.find('-');
        std::uintptr_t start = hex_value(range.substr(0, dash));
        std::uintptr_t end = hex_value(range.substr(dash + 1));
        if (perms.find('x') != std::string::npos && file == wanted && start <= address &&
            address < end)
            return true;
    }
    return false;
}

TEST(PiddemoLive, ShowsItsOwnIdAndAnAddressOfItsCodeWhileItWaits) {
    LiveProcess p(PIDDEMO_PATH);
    std::string out = p.read_lines(4, milliseconds(20000));
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out, m,
                                 std::regex("PID = ([0-9]+)\nValue of  c = 13\nValue of  d = -6\n"
                                            "Address of  sum = 0x([0-9a-f]{8,})\n")))
        << out;
    EXPECT_EQ(std::stol(m[1]), p.pid());
    EXPECT_TRUE(p.running()) << "piddemo ended before its key";
    // Under an emulator the printed address is one of the emulated program.
    if (!emulated()) {
        EXPECT_TRUE(in_executable_mapping_of(p.pid(), hex_value(m[2]), PIDDEMO_PATH))
            << "0x" << m[2];
    }
    p.send_and_close("\n");
    EXPECT_EQ(p.wait(milliseconds(20000)), 0);
}

struct SpinCase {
    const char *name;
    const char *path;
};

// Names the case in test output.
void PrintTo(const SpinCase &c, std::ostream *os) {
    *os << c.name;
}

const SpinCase spin_cases[] = {
    {"Store", SPINDEMO_STORE_PATH},
    {"Load", SPINDEMO_LOAD_PATH},
};

class Spin : public testing::TestWithParam<SpinCase> {};

// Operands of one AT&T instruction, split at the commas outside parentheses.
std::vector<std::string> operands(const std::string &text) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (char ch : text) {
        depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
        if (ch == ',' && depth == 0)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

// In the disassembly of main: a backward branch whose loop body loads g_var
// from memory (an absolute address, or a rip-relative one that objdump names).
TEST_P(Spin, EveryPassOfTheLoopLoadsGVar) {
    const harness::ElfFacts elf = harness::read_elf(GetParam().path);
    const harness::ElfSymbol *g_var = harness::find_symbol(elf, "g_var", STB_GLOBAL);
    ASSERT_TRUE(g_var);
    std::ostringstream hex;
    hex << std::hex << g_var->value;
    const std::string absolute = "0x" + hex.str(), named = hex.str() + " <g_var>";

    std::string dis = host_output(
        std::string("objdump -d --no-show-raw-insn --disassemble=main '") + GetParam().path + "'");
    struct Insn {
        std::uintptr_t addr;
        std::string mnemonic, args, comment;
    };
    std::vector<Insn> code;
    const std::regex insn_line(R"(\s*([0-9a-f]+):\s+(\S+)\s*([^#]*?)\s*(#.*)?)");
    std::istringstream lines(dis);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, insn_line))
            code.push_back({hex_value(m[1]), m[2], m[3], m[4]});
    }
    ASSERT_FALSE(code.empty()) << dis;

    auto loads_g_var = [&](const Insn &i) {
        if (i.mnemonic.rfind("lea", 0) == 0)
            return false;
        auto ops = operands(i.args);
        const std::string &src = ops.front();
        return ops.size() == 2 && (src == absolute || (src.find("(%rip)") != std::string::npos &&
                                                       i.comment.find(named) != std::string::npos));
    };
    bool found_loop = false;
    for (std::size_t j = 0; j < code.size(); ++j) {
        if (code[j].mnemonic[0] != 'j')
            continue;
        std::uintptr_t target = hex_value(code[j].args);
        if (target > code[j].addr)
            continue;
        found_loop = true;
        bool loads = false;
        for (const auto &i : code)
            loads = loads || (i.addr >= target && i.addr <= code[j].addr && loads_g_var(i));
        EXPECT_TRUE(loads) << "loop at 0x" << std::hex << target << " does not load g_var\n" << dis;
    }
    EXPECT_TRUE(found_loop) << dis;
}

// Left spinning, then the debugger script of the README writes 42 into g_var:
// the loop sees it on its next pass and the program ends with that status.
TEST_P(Spin, EndsWithTheValueADebuggerWritesIntoGVar) {
    if (emulated())
        GTEST_SKIP() << "the debugger attaches to native programs only";
    LiveProcess p(GetParam().path);
    for (int i = 0; i < 1000 && p.cpu_ticks() < 2; ++i)
        std::this_thread::sleep_for(milliseconds(10));
    ASSERT_TRUE(p.running()) << "ended on its own";

    std::string log = host_output("timeout 120 gdb -nx -batch -p " + std::to_string(p.pid()) +
                                  " -x '" STOP_SPIN_SCRIPT "' 2>&1");
    EXPECT_EQ(p.wait(milliseconds(30000)), 42) << log;
}

INSTANTIATE_TEST_SUITE_P(Demo, Spin, testing::ValuesIn(spin_cases), harness::RowName());

} // namespace
