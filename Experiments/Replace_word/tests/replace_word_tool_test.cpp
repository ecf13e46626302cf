// The word replacement tool end to end, in a scratch directory: its dialogue,
// the rewritten file, the work file "temp.txt", exit statuses, and that the
// user's text survives every failure.
#include <harness/harness.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const std::string kPrompts = "Enter filename : Enter word to find : Enter Word to replace : ";
const std::string kStory = "the cat sat\non the cat mat\nno match here\ncatcat\n";
const std::string kReplaced = "the dog sat\non the dog mat\nno match here\ndogdog\n";
constexpr int failed_status = 255; // exit status -1

using Faults = std::vector<std::pair<std::string, std::string>>;

// Environment variables of the fault injector, set for one run.
class FaultEnv {
  public:
    explicit FaultEnv(Faults vars) : vars_(std::move(vars)) {
        for (const auto &[name, value] : vars_)
            setenv(name.c_str(), value.c_str(), 1);
    }
    ~FaultEnv() {
        for (const auto &[name, value] : vars_)
            unsetenv(name.c_str());
    }

  private:
    Faults vars_;
};

bool exists(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

class ReplaceWordTool : public testing::Test {
  protected:
    std::string dir = harness::temp_dir();
    std::string path(const std::string &name) const { return dir + "/" + name; }
    std::string work() const { return harness::read_file(path("temp.txt")); }
    harness::RunResult run(const std::string &input, const char *program = REPLACE_WORD_PATH) {
        return harness::run(program, {}, input, dir);
    }
};

TEST_F(ReplaceWordTool, ReplacesEveryOccurrenceOnEveryLine) {
    harness::write_file(path("story.txt"), kStory);
    const auto r = run("story.txt\ncat\ndog\n");
    EXPECT_EQ(r.out, kPrompts);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(harness::read_file(path("story.txt")), kReplaced);
    EXPECT_FALSE(exists(path("temp.txt")));
}

TEST_F(ReplaceWordTool, TypedLinesWithoutNewlineOrInAnotherDirectory) {
    ASSERT_EQ(mkdir(path("sub").c_str(), 0700), 0);
    harness::write_file(path("sub/story.txt"), kStory);
    const auto r = run("sub/story.txt\ncat\ndog"); // the last line has no newline
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(harness::read_file(path("sub/story.txt")), kReplaced);
    EXPECT_FALSE(exists(path("temp.txt")));
}

TEST_F(ReplaceWordTool, EmptyFileStaysEmpty) {
    harness::write_file(path("empty.txt"), "");
    const auto r = run("empty.txt\ncat\ndog\n");
    EXPECT_EQ(r.out, kPrompts);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(exists(path("empty.txt")));
    EXPECT_EQ(harness::read_file(path("empty.txt")), "");
    EXPECT_FALSE(exists(path("temp.txt")));
}

TEST_F(ReplaceWordTool, LongLineIsReplacedPieceByPiece) {
    // Pieces of 999 characters: the first "cat" straddles the boundary and
    // stays; the one wholly inside the second piece is replaced.
    const std::string x(998, 'x');
    harness::write_file(path("long.txt"), x + "cat cat\nshort cat\n");
    const auto r = run("long.txt\ncat\ndog\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(harness::read_file(path("long.txt")), x + "cat dog\nshort dog\n");
}

TEST_F(ReplaceWordTool, MissingFileLeavesAnEmptyWorkFile) {
    const auto r = run("missing.txt\ncat\ndog\n");
    EXPECT_EQ(r.out, "Enter filename : ");
    EXPECT_EQ(r.err, "Cannot open file: No such file or directory\n");
    EXPECT_EQ(r.status, failed_status);
    EXPECT_TRUE(exists(path("temp.txt")));
    EXPECT_EQ(work(), "");
    EXPECT_FALSE(exists(path("missing.txt")));
}

TEST_F(ReplaceWordTool, RefusesTheWorkFileUnderAnyName) {
    const std::string text = "keep the cat\n";
    harness::write_file(path("temp.txt"), text);
    ASSERT_EQ(symlink("temp.txt", path("soft.txt").c_str()), 0);
    ASSERT_EQ(link(path("temp.txt").c_str(), path("hard.txt").c_str()), 0);
    for (const std::string name : {"temp.txt", "./temp.txt", "soft.txt", "hard.txt"}) {
        const auto r = run(name + "\ncat\ndog\n");
        EXPECT_EQ(r.out, "Enter filename : ") << name;
        EXPECT_EQ(r.err, "Refusing to rewrite " + name + ": it is the work file temp.txt itself\n")
            << name;
        EXPECT_EQ(r.status, failed_status) << name;
        EXPECT_EQ(work(), text) << name;
    }
}

TEST_F(ReplaceWordTool, ReadOnlyTargetKeepsItsTextAndTheWorkFile) {
    harness::write_file(path("story.txt"), kStory);
    harness::RunResult r;
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(path("story.txt").c_str(), 0444), 0);
        r = run("story.txt\ncat\ndog\n");
    } else { // permissions do not stop root: refuse the open instead
        FaultEnv env(Faults{{"FAULT_OPEN_WRITE", "story.txt"}});
        r = run("story.txt\ncat\ndog\n", REPLACE_WORD_FAULTY_PATH);
    }
    EXPECT_EQ(r.out, kPrompts);
    EXPECT_EQ(r.err, "Cannot open file: Permission denied\n");
    EXPECT_EQ(r.status, failed_status);
    EXPECT_EQ(harness::read_file(path("story.txt")), kStory);
    EXPECT_EQ(work(), kReplaced);
}

TEST_F(ReplaceWordTool, EndOfInputAtEachPromptLeavesThatTextEmpty) {
    struct Case {
        const char *name, *input, *out;
        int status;
        const char *err, *file;
        bool work_left;
    } cases[] = {
        {"at_filename", "", "Enter filename : Enter filename\n", failed_status,
         "Cannot open file: No such file or directory\n", "the cat\n", true},
        {"at_word_to_find", "story.txt\n",
         "Enter filename : Enter word to find : Enter filename\n"
         "Enter Word to replace : Enter filename\n",
         0, "", "the cat\n", false},
        {"at_replacement", "story.txt\ncat\n",
         "Enter filename : Enter word to find : Enter Word to replace : Enter filename\n", 0, "",
         "the \n", false},
    };
    for (const Case &c : cases) {
        harness::write_file(path("story.txt"), "the cat\n");
        unlink(path("temp.txt").c_str());
        const auto r = run(c.input);
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(harness::read_file(path("story.txt")), c.file) << c.name;
        EXPECT_EQ(exists(path("temp.txt")), c.work_left) << c.name;
    }
}

TEST_F(ReplaceWordTool, FullDiskNeverLosesTheText) {
    // Before the rewrite the named file is untouched; during it the replaced
    // text stays in the work file.
    const std::string no_space = "Cannot write file: No space left on device\n";
    const std::string kept = no_space + "The replaced text is kept in temp.txt\n";
    struct Case {
        const char *name;
        Faults faults;
        bool rewriting;
    } cases[] = {
        {"work_file_write_fails", {{"FAULT_FULL", "temp.txt"}, {"FAULT_ROOM", "20"}}, false},
        {"work_file_close_fails", {{"FAULT_CLOSE", "temp.txt"}}, false},
        {"rewrite_fails", {{"FAULT_FULL", "story.txt"}, {"FAULT_ROOM", "20"}}, true},
        {"rewrite_finds_no_room", {{"FAULT_FULL", "story.txt"}, {"FAULT_ROOM", "0"}}, true},
        {"rewrite_close_fails", {{"FAULT_CLOSE", "story.txt"}}, true},
    };
    for (const Case &c : cases) {
        harness::write_file(path("story.txt"), kStory);
        FaultEnv env(c.faults);
        const auto r = run("story.txt\ncat\ndog\n", REPLACE_WORD_FAULTY_PATH);
        EXPECT_EQ(r.out, kPrompts) << c.name;
        EXPECT_EQ(r.err, c.rewriting ? kept : no_space) << c.name;
        EXPECT_EQ(r.status, failed_status) << c.name;
        if (c.rewriting)
            EXPECT_EQ(work(), kReplaced) << c.name;
        else
            EXPECT_EQ(harness::read_file(path("story.txt")), kStory) << c.name;
    }
}

TEST_F(ReplaceWordTool, AllocationFailureOpensNothing) {
    harness::write_file(path("story.txt"), kStory);
    for (const char *nth : {"1", "2", "3"}) {
        FaultEnv env(Faults{{"FAULT_MALLOC_FAIL", nth}});
        const auto r = run("story.txt\ncat\ndog\n", REPLACE_WORD_FAULTY_PATH);
        EXPECT_EQ(r.out, "") << nth;
        EXPECT_EQ(r.err, "Malloc failed\n: Cannot allocate memory\n") << nth;
        EXPECT_EQ(r.status, failed_status) << nth;
        EXPECT_FALSE(exists(path("temp.txt"))) << nth;
        EXPECT_EQ(harness::read_file(path("story.txt")), kStory) << nth;
    }
}

TEST_F(ReplaceWordTool, RefusesAFileHoldingNulBytes) {
    // fgets and fputs would drop what follows a NUL byte in its piece.
    const std::string text("the cat\n\0cat\nthe end\n", 21);
    harness::write_file(path("data.bin"), text);
    const auto r = run("data.bin\ncat\ndog\n");
    EXPECT_EQ(r.out, kPrompts);
    EXPECT_EQ(r.err, "Refusing to rewrite data.bin: it holds NUL bytes, which would be lost\n");
    EXPECT_EQ(r.status, failed_status);
    EXPECT_EQ(harness::read_file(path("data.bin")), text);
}

TEST_F(ReplaceWordTool, UnreadableFileLeavesNothingRewritten) {
    ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0); // opens, but reading fails
    const auto r = run("folder\ncat\ndog\n");
    EXPECT_EQ(r.out, kPrompts);
    EXPECT_EQ(r.err, "Cannot read file: Is a directory\n");
    EXPECT_EQ(r.status, failed_status);
}

} // namespace
