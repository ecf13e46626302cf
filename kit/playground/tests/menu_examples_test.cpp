// Every menu line of every built driver has an example in
// tests/menu_examples/<structure>.txt, and every example does what its menu
// line says: the script (ending in the command of the row) runs on the real
// driver, and the transcript must end with the picture the description
// predicts.
//
//   == insert_middle          (the command of the menu line)
//   -- script
//   ...
//   -- picture                (the last lines of the output)
//   ...
//   ==
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "case_file.h"
#include "driver_runs.h"

namespace {

struct Example {
    std::string structure;
    CaseBlock block;
};

std::string example_file(const std::string &structure) {
    return std::string(TRANSCRIPT_DIR) + "/../menu_examples/" + structure + ".txt";
}

std::vector<Example> all_examples() {
    std::vector<Example> all;
    for (const std::string &name : built_drivers())
        for (const CaseBlock &block : read_case_file(example_file(name)))
            all.push_back({name, block});
    return all;
}

// The command names of the driver's menu ("? " in a script prints it).
std::vector<std::string> menu_commands(const std::string &structure) {
    const harness::RunResult menu = run_driver(structure, "?\n");
    std::vector<std::string> names;
    std::istringstream lines(menu.out);
    const std::regex row(R"(^ *[0-9]+  (\S+).*)");
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, m, row))
            names.push_back(m[1]);
    return names;
}

class MenuExamples : public testing::TestWithParam<Example> {};

TEST_P(MenuExamples, EndWithThePictureTheMenuLineDescribes) {
    const Example &e = GetParam();
    const std::string script =
        e.block.sections.count("script") ? e.block.sections.at("script") : "";
    const std::string picture =
        e.block.sections.count("picture") ? e.block.sections.at("picture") : "";
    ASSERT_FALSE(picture.empty()) << "the example has no picture";
    // The script runs the row's command.
    EXPECT_NE(("\n" + script).find("\n" + e.block.name), std::string::npos)
        << "the script does not run " << e.block.name;
    const harness::RunResult result = run_driver(e.structure, script);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    ASSERT_GE(result.out.size(), picture.size()) << result.out;
    EXPECT_EQ(result.out.substr(result.out.size() - picture.size()), picture)
        << "the whole transcript:\n"
        << result.out;
}

std::string case_name(const testing::TestParamInfo<Example> &info) {
    return case_test_name(info.param.structure, info.param.block);
}

INSTANTIATE_TEST_SUITE_P(Playground, MenuExamples, testing::ValuesIn(all_examples()), case_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MenuExamples);

// One example per menu line, and no example for a command the menu lacks.
TEST(MenuExamples, OnePerMenuLine) {
    for (const std::string &name : built_drivers()) {
        const std::vector<std::string> menu = menu_commands(name);
        EXPECT_FALSE(menu.empty()) << name;
        std::multiset<std::string> rows;
        for (const CaseBlock &block : read_case_file(example_file(name)))
            rows.insert(block.name);
        for (const std::string &command : menu)
            EXPECT_EQ(rows.count(command), 1u) << name << " " << command;
        for (const std::string &row : rows)
            EXPECT_NE(std::find(menu.begin(), menu.end(), row), menu.end())
                << name << ": example for " << row << ", which is not on the menu";
    }
}

} // namespace
