// Every built driver runs the scripts of its transcript file
// (tests/transcripts/<structure>.txt); output, error output and exit status
// must match the file byte for byte.
//
//   == name
//   args: --no-color          (optional; the driver's options)
//   status: 1                 (optional; 0 when missing)
//   line-ends: crlf           (optional; the script is sent with CR LF line ends)
//   streams: merged           (optional; standard output and standard error go
//                             into one pipe, as `2>&1 | less` shows them: the
//                             output section holds both, in their order)
//   -- script
//   ...
//   -- output
//   ...
//   -- errors                 (optional; nothing when missing)
//   ...
//   ==
#include <gtest/gtest.h>

#include <dirent.h>
#include <sstream>

#include <harness/harness.h>

#include "case_file.h"
#include "driver_runs.h"

namespace {

struct Transcript {
    std::string structure;
    CaseBlock block;
};

std::vector<Transcript> all_transcripts() {
    std::vector<Transcript> all;
    for (const std::string &name : built_drivers())
        for (const CaseBlock &block :
             read_case_file(std::string(TRANSCRIPT_DIR) + "/" + name + ".txt"))
            all.push_back({name, block});
    return all;
}

class Transcripts : public testing::TestWithParam<Transcript> {};

TEST_P(Transcripts, MatchExactly) {
    const Transcript &t = GetParam();
    std::vector<std::string> args;
    std::istringstream words(t.block.fields.count("args") ? t.block.fields.at("args") : "");
    for (std::string w; words >> w;)
        args.push_back(w);
    std::string script = t.block.sections.count("script") ? t.block.sections.at("script") : "";
    if (t.block.fields.count("line-ends") && t.block.fields.at("line-ends") == "crlf") {
        std::string crlf;
        for (char c : script)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        script = crlf;
    }
    const bool merged = t.block.fields.count("streams") && t.block.fields.at("streams") == "merged";
    const harness::RunResult result = harness::run_with(
        {.one_pipe = merged}, std::string(DRIVER_DIR) + "/" + t.structure, args, script);
    const int status =
        t.block.fields.count("status") ? std::atoi(t.block.fields.at("status").c_str()) : 0;
    EXPECT_EQ(result.out, t.block.sections.count("output") ? t.block.sections.at("output") : "");
    EXPECT_EQ(result.err, t.block.sections.count("errors") ? t.block.sections.at("errors") : "");
    EXPECT_EQ(result.status, status);
}

std::string case_name(const testing::TestParamInfo<Transcript> &info) {
    return case_test_name(info.param.structure, info.param.block);
}

INSTANTIATE_TEST_SUITE_P(Playground, Transcripts, testing::ValuesIn(all_transcripts()), case_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Transcripts);

// Every built driver has its transcript file.
TEST(Transcripts, EveryBuiltDriverHasScripts) {
    for (const std::string &name : built_drivers())
        EXPECT_FALSE(read_case_file(std::string(TRANSCRIPT_DIR) + "/" + name + ".txt").empty())
            << name;
}

} // namespace
