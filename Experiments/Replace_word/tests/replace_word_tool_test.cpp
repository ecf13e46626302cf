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

// Typed answers come from standard input and are not echoed, so the prompts stand side by side in
// the captured output. A run that gets past the third prompt shows exactly this text.
const std::string kPrompts = "Enter filename : Enter word to find : Enter Word to replace : ";
// The last line holds cat both as a word and inside concatenate; kReplaced changes the first and
// keeps the second. Both texts are 58 bytes long, because cat and dog have equal length.
const std::string kStory = "the cat sat\non the cat mat\nno match here\ncat, concatenate\n";
const std::string kReplaced = "the dog sat\non the dog mat\nno match here\ndog, concatenate\n";
const std::string long_answer = "Refusing an answer longer than 99 characters\n";
// A process status keeps the low eight bits, so -1 arrives as 255.
constexpr int failed_status = 255; // exit status -1

using Faults = std::vector<std::pair<std::string, std::string>>;

// Environment variables of the fault injector, set for one run.
class FaultEnv {
  public:
    // The variables go into the test process's own environment for the started tool to inherit, so
    // the object must be alive while the tool runs. The list is kept because the destructor needs
    // the names.
    explicit FaultEnv(Faults vars) : vars_(std::move(vars)) {
        for (const auto &[name, value] : vars_)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // Variables are unset, not put back to an earlier value. Cases that build a FaultEnv inside
    // their loop therefore start without the faults of the case before.
    ~FaultEnv() {
        for (const auto &[name, value] : vars_)
            unsetenv(name.c_str());
    }

  private:
    Faults vars_;
};

// Uses lstat, so a link counts as present even when its target is missing.
bool exists(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

class ReplaceWordTool : public testing::Test {
  protected:
    std::string dir = harness::temp_dir();
    std::string path(const std::string &name) const { return dir + "/" + name; }
    std::string work() const { return harness::read_file(path("temp.txt")); }
    // The input holds the typed lines, one per prompt. Tests that need a fault pass
    // REPLACE_WORD_FAULTY_PATH instead of the default program.
    harness::RunResult run(const std::string &input, const char *program = REPLACE_WORD_PATH) {
        return harness::run(program, {}, input, dir);
    }
};

TEST_F(ReplaceWordTool, ReplacesEveryWholeWordOnEveryLine) {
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
    // The work file's name is relative, so it belongs to the directory the tool runs in and not to
    // sub, where the named file is.
    const auto r = run("sub/story.txt\ncat\ndog"); // the last line has no newline
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(harness::read_file(path("sub/story.txt")), kReplaced);
    EXPECT_FALSE(exists(path("temp.txt")));
}

// The first read meets the end of the file at once without a read error, so both passes succeed
// and write nothing.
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
    // The first piece is 998 x's and a c; the second starts with "at cat", where only the full
    // word matches.
    EXPECT_EQ(harness::read_file(path("long.txt")), x + "cat dog\nshort dog\n");
}

// The work file is opened before either open is checked, so it exists, empty, although the named
// file does not. The run ends after the first prompt, and the open for rewriting that could create
// missing.txt is never reached.
TEST_F(ReplaceWordTool, MissingFileLeavesAnEmptyWorkFile) {
    const auto r = run("missing.txt\ncat\ndog\n");
    EXPECT_EQ(r.out, "Enter filename : ");
    EXPECT_EQ(r.err, "Cannot open file: No such file or directory\n");
    EXPECT_EQ(r.status, failed_status);
    EXPECT_TRUE(exists(path("temp.txt")));
    EXPECT_EQ(work(), "");
    EXPECT_FALSE(exists(path("missing.txt")));
}

// The tool compares device and inode numbers, so a different spelling, a symbolic link and a hard
// link all lead to the same answer. The comparison has to come before temp.txt is opened for
// writing, which would empty it.
TEST_F(ReplaceWordTool, RefusesTheWorkFileUnderAnyName) {
    const std::string text = "keep the cat\n";
    harness::write_file(path("temp.txt"), text);
    ASSERT_EQ(symlink("temp.txt", path("soft.txt").c_str()), 0);
    ASSERT_EQ(link(path("temp.txt").c_str(), path("hard.txt").c_str()), 0);
    // The four runs share one temp.txt, so a run that changed it would also spoil the start of the
    // next.
    for (const std::string name : {"temp.txt", "./temp.txt", "soft.txt", "hard.txt"}) {
        const auto r = run(name + "\ncat\ndog\n");
        EXPECT_EQ(r.out, "Enter filename : ") << name;
        EXPECT_EQ(r.err, "Refusing to rewrite " + name + ": it is the work file temp.txt itself\n")
            << name;
        EXPECT_EQ(r.status, failed_status) << name;
        EXPECT_EQ(work(), text) << name;
    }
}

// The first pass only reads story.txt, which mode 0444 allows. The failure comes at the open for
// rewriting, when the work file is already complete and still holds the replaced text.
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

TEST_F(ReplaceWordTool, EndOfInputAtAnyPromptLeavesTheTextAsItWas) {
    // An end of input at the first prompt leaves an empty name, which cannot be opened, but the
    // work file has been created by then. At the second prompt the word to find stays empty and
    // matches nowhere, so the file is rewritten with its own text and the status is 0.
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
         "the cat\n", false},
    };
    for (const Case &c : cases) {
        harness::write_file(path("story.txt"), "the cat\n");
        // The first case leaves a work file behind; it must not decide what the next one finds.
        unlink(path("temp.txt").c_str());
        const auto r = run(c.input);
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(harness::read_file(path("story.txt")), c.file) << c.name;
        EXPECT_EQ(exists(path("temp.txt")), c.work_left) << c.name;
    }
}

TEST_F(ReplaceWordTool, FullDiskOrFailedReadNeverLosesTheText) {
    // Before the rewrite the named file is untouched; during it the replaced
    // text stays in the work file.
    const std::string kept = "The replaced text is kept in temp.txt\n";
    struct Case {
        const char *name;
        Faults faults;
        // True when the fault strikes after the first pass. The report then gains a second line
        // naming the work file, which must hold the full replaced text.
        bool rewriting;
        // Rows that leave this out get the report for a full disk; the read-back case gives its
        // own.
        std::string report = "Cannot write file: No space left on device\n";
    } cases[] = {
        {"work_file_write_fails", {{"FAULT_FULL", "temp.txt"}, {"FAULT_ROOM", "20"}}, false},
        {"work_file_close_fails", {{"FAULT_CLOSE", "temp.txt"}}, false},
        {"rewrite_fails", {{"FAULT_FULL", "story.txt"}, {"FAULT_ROOM", "20"}}, true},
        {"rewrite_finds_no_room", {{"FAULT_FULL", "story.txt"}, {"FAULT_ROOM", "0"}}, true},
        {"rewrite_close_fails", {{"FAULT_CLOSE", "story.txt"}}, true},
        // The named file is already emptied when reading the work file back fails.
        {"work_file_read_back_fails",
         {{"FAULT_READ", "temp.txt"}},
         true,
         "Cannot read file: Input/output error\n"},
    };
    for (const Case &c : cases) {
        harness::write_file(path("story.txt"), kStory);
        unlink(path("temp.txt").c_str()); // the text an earlier case kept
        // Built inside the loop, so the faults are cleared at the end of each round, before the
        // next case writes its files.
        FaultEnv env(c.faults);
        const auto r = run("story.txt\ncat\ndog\n", REPLACE_WORD_FAULTY_PATH);
        EXPECT_EQ(r.out, kPrompts) << c.name;
        EXPECT_EQ(r.err, c.rewriting ? c.report + kept : c.report) << c.name;
        EXPECT_EQ(r.status, failed_status) << c.name;
        // One of the two files must hold a complete text after any failure: the work file once
        // rewriting has begun, the named file before that.
        if (c.rewriting) {
            EXPECT_EQ(work(), kReplaced) << c.name;
        } else {
            EXPECT_EQ(harness::read_file(path("story.txt")), kStory) << c.name;
            EXPECT_FALSE(exists(path("temp.txt"))) << c.name; // only a partial copy
        }
    }
}

// The tool allocates three typed-line buffers and checks them together before its first prompt, so
// failing the first, second or third gives the same result and no output. The odd line break in
// the report comes from perror, which adds a colon and the error text after a message that already
// ends in a newline.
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

// The length 21 is given because a string built from the bare literal would stop at the NUL: 8
// bytes for the first line, 1 for the NUL, 4 for "cat" and 8 for "the end", newlines included.
TEST_F(ReplaceWordTool, RefusesAFileHoldingNulBytes) {
    // fgets and fputs would drop what follows a NUL byte in its piece.
    const std::string text("the cat\n\0cat\nthe end\n", 21);
    harness::write_file(path("data.bin"), text);
    const auto r = run("data.bin\ncat\ndog\n");
    // The NUL byte is met while copying, so all three questions have been asked by then.
    EXPECT_EQ(r.out, kPrompts);
    EXPECT_EQ(r.err, "Refusing to rewrite data.bin: it holds NUL bytes, which would be lost\n");
    EXPECT_EQ(r.status, failed_status);
    EXPECT_EQ(harness::read_file(path("data.bin")), text);
    // The piece before the NUL byte went to the work file; it is removed.
    EXPECT_FALSE(exists(path("temp.txt")));
}

TEST_F(ReplaceWordTool, OverLongAnswerIsRefusedAndNeverAnswersTheNextPrompt) {
    // The file holds the first 99 characters of the word typed: the rest of
    // an over-long line must not become the replacement.
    const std::string c99(99, 'c');
    // The text contains the 99 characters that fit in the buffer. If the leftover X were taken as
    // the replacement, the file would read "keep X here", and the comparison of its text would
    // show it.
    const std::string text = "keep " + c99 + " here\n";
    // Each refused row ends its expected output at the prompt that got the long answer, so no
    // later question may appear. An answer of 100 characters is the shortest that is refused, and
    // the last row shows that 99 still work.
    struct Case {
        const char *name;
        std::string input, out, err, file;
        int status;
    } cases[] = {
        {"file_name", std::string(100, 'f') + "\n" + c99 + "\nX\n",
         "Enter filename : ", long_answer, text, failed_status},
        {"word_to_find", "story.txt\n" + c99 + "X\ndog\n",
         "Enter filename : Enter word to find : ", long_answer, text, failed_status},
        {"replacement", "story.txt\n" + c99 + "\n" + std::string(150, 'd') + "\n", kPrompts,
         long_answer, text, failed_status},
        {"long_without_newline", "story.txt\n" + c99 + "X",
         "Enter filename : Enter word to find : ", long_answer, text, failed_status},
        // 99 characters fit: the newline after them is not a next answer.
        {"word_of_99_characters", "story.txt\n" + c99 + "\ndog\n", kPrompts, "", "keep dog here\n",
         0},
    };
    for (const Case &c : cases) {
        harness::write_file(path("story.txt"), text);
        const auto r = run(c.input);
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(harness::read_file(path("story.txt")), c.file) << c.name;
        EXPECT_FALSE(exists(path("temp.txt"))) << c.name;
    }
}

TEST_F(ReplaceWordTool, RefusesAWorkFileThatIsNotAnEmptyFileOfItsOwn) {
    // Writing through such a temp.txt would overwrite or delete another
    // file's text; each is refused and left as it is.
    const std::string precious = "someone's only copy\n";
    struct Case {
        const char *name, *reason;
        // A plain function pointer is enough because the lambdas capture nothing. An ASSERT inside
        // one leaves only that lambda, so the lstat check after the call is what stops the test
        // when temp.txt was not made.
        void (*make)(const std::string &dir);
    } cases[] = {
        {"symbolic_link", "it is a symbolic link",
         [](const std::string &d) {
             ASSERT_EQ(symlink("precious.txt", (d + "/temp.txt").c_str()), 0);
         }},
        {"dangling_link", "it is a symbolic link",
         [](const std::string &d) {
             ASSERT_EQ(symlink("nowhere.txt", (d + "/temp.txt").c_str()), 0);
         }},
        {"directory", "it is not a regular file",
         [](const std::string &d) { ASSERT_EQ(mkdir((d + "/temp.txt").c_str(), 0700), 0); }},
        {"named_pipe", "it is not a regular file",
         [](const std::string &d) { ASSERT_EQ(mkfifo((d + "/temp.txt").c_str(), 0600), 0); }},
        {"file_with_text", "it holds text, perhaps the only copy of an earlier run's work",
         [](const std::string &d) { harness::write_file(d + "/temp.txt", "earlier work\n"); }},
        {"file_of_one_byte", "it holds text, perhaps the only copy of an earlier run's work",
         [](const std::string &d) { harness::write_file(d + "/temp.txt", "x"); }},
        {"hard_link", "it has another name (a hard link)",
         [](const std::string &d) {
             // The file is empty on purpose: its second name is then the only thing that sets it
             // apart from a leftover work file the tool may use.
             harness::write_file(d + "/empty.txt", "");
             ASSERT_EQ(link((d + "/empty.txt").c_str(), (d + "/temp.txt").c_str()), 0);
         }},
    };
    for (const Case &c : cases) {
        // A directory per case, since links, folders and pipes left at temp.txt would get in the
        // way of the next case.
        const std::string d = harness::temp_dir();
        harness::write_file(d + "/story.txt", kStory);
        harness::write_file(d + "/precious.txt", precious);
        c.make(d);
        struct stat before;
        // Looks at the entry itself and not at a link's target, so the dangling link can be
        // recorded too.
        ASSERT_EQ(lstat((d + "/temp.txt").c_str(), &before), 0) << c.name;
        // Opening a pipe for writing normally waits for a reader, so the named_pipe case finishes
        // only when the tool turns it down without such a wait.
        const auto r = harness::run(REPLACE_WORD_PATH, {}, "story.txt\ncat\ndog\n", d);
        EXPECT_EQ(r.out, "Enter filename : ") << c.name;
        EXPECT_EQ(r.err, std::string("Refusing to use the work file temp.txt: ") + c.reason + "\n")
            << c.name;
        EXPECT_EQ(r.status, failed_status) << c.name;
        EXPECT_EQ(harness::read_file(d + "/story.txt"), kStory) << c.name;
        EXPECT_EQ(harness::read_file(d + "/precious.txt"), precious) << c.name;
        struct stat after;
        ASSERT_EQ(lstat((d + "/temp.txt").c_str(), &after), 0) << c.name;
        // An unchanged inode, mode and size show that the entry was not deleted and made anew,
        // given another type or permissions, or emptied.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(after.st_size, before.st_size) << c.name;
    }
}

TEST_F(ReplaceWordTool, LinkPutInPlaceJustBeforeTheOpenIsNotFollowed) {
    // The fault injector makes temp.txt a link to precious.txt right before
    // the tool opens it, after the tool has found no temp.txt there.
    const std::string precious = "someone's only copy\n";
    // The hard link is reported for its text and not for its second name, because precious.txt is
    // not empty; the hard_link case of the previous test links an empty file to get the other
    // reason.
    struct Case {
        const char *name, *kind, *reason;
    } cases[] = {
        {"symbolic", "soft", "it is a symbolic link"},
        {"hard", "hard", "it holds text, perhaps the only copy of an earlier run's work"},
    };
    for (const Case &c : cases) {
        const std::string d = harness::temp_dir();
        harness::write_file(d + "/story.txt", kStory);
        harness::write_file(d + "/precious.txt", precious);
        // The three variables work together: which name to replace, what it leads to and which
        // kind of link is made.
        FaultEnv env(Faults{{"FAULT_LINK_AT_OPEN", "temp.txt"},
                            {"FAULT_LINK_TO", "precious.txt"},
                            {"FAULT_LINK_KIND", c.kind}});
        const auto r = harness::run(REPLACE_WORD_FAULTY_PATH, {}, "story.txt\ncat\ndog\n", d);
        EXPECT_EQ(r.err, std::string("Refusing to use the work file temp.txt: ") + c.reason + "\n")
            << c.name;
        EXPECT_EQ(r.status, failed_status) << c.name;
        EXPECT_EQ(harness::read_file(d + "/story.txt"), kStory) << c.name;
        EXPECT_EQ(harness::read_file(d + "/precious.txt"), precious) << c.name;
    }
}

// Counterpart of the refused file_with_text case: an empty temp.txt holds nothing to lose, so the
// run goes on and deletes it at the end.
TEST_F(ReplaceWordTool, UsesAnEmptyWorkFileLeftBehind) {
    harness::write_file(path("temp.txt"), ""); // from an earlier failed open
    harness::write_file(path("story.txt"), kStory);
    const auto r = run("story.txt\ncat\ndog\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(harness::read_file(path("story.txt")), kReplaced);
    EXPECT_FALSE(exists(path("temp.txt")));
}

TEST_F(ReplaceWordTool, FileSizeLimitIsReportedAsAFailedWrite) {
    // As after `ulimit -f 4`: the work file may not grow past 4096 bytes.
    std::string story;
    // Stops at 142 copies of 58 bytes, 8236 in all. Replacing cat by dog keeps the length, so the
    // work file would need about twice the 4096 bytes allowed.
    while (story.size() < 8192)
        story += kStory;
    harness::write_file(path("story.txt"), story);
    // The limit is an option of this run, and story.txt was written before it. Crossing such a
    // limit raises SIGXFSZ, which by default ends the process, so the expected report and status
    // need that signal to be ignored.
    const auto r = harness::run_with({.file_size_limit = 4096}, REPLACE_WORD_PATH, {},
                                     "story.txt\ncat\ndog\n", dir);
    EXPECT_EQ(r.out, kPrompts);
    EXPECT_EQ(r.err, "Cannot write file: File too large\n");
    EXPECT_EQ(r.status, failed_status);
    EXPECT_EQ(harness::read_file(path("story.txt")), story);
    EXPECT_FALSE(exists(path("temp.txt")));
}

// Standard output is normally buffered in full when it goes to a pipe, while standard error is
// not. Unless the prompts are flushed first, a report would overtake them and the joined text
// would come out in the wrong order.
TEST_F(ReplaceWordTool, PipedRunShowsEachPromptBeforeItsReport) {
    // Both streams into one pipe, as `replace_word 2>&1 | less` shows them.
    struct Case {
        // With one pipe the reports arrive in the output too, so a single expected text covers
        // both streams and their order.
        const char *name, *input, *want;
        Faults faults;
    } cases[] = {
        {"missing_file",
         "missing.txt\n",
         "Enter filename : Cannot open file: No such file or directory\n",
         {}},
        {"long_word",
         "story.txt\nabcdefghij"
         "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
         "abcdefghijabcdefghij\n",
         "Enter filename : Enter word to find : Refusing an answer longer than 99 characters\n",
         {}},
        {"rewrite_fails",
         "story.txt\ncat\ndog\n",
         "Enter filename : Enter word to find : Enter Word to replace : "
         "Cannot write file: No space left on device\nThe replaced text is kept in temp.txt\n",
         {{"FAULT_FULL", "story.txt"}, {"FAULT_ROOM", "0"}}},
        // Each refusal of the tool's own, as the first thing written to
        // standard error.
        {"work_file_itself",
         "temp.txt\n",
         "Enter filename : Refusing to rewrite temp.txt: it is the work file temp.txt itself\n",
         {}},
        {"work_file_unfit",
         "story.txt\n",
         "Enter filename : Refusing to use the work file temp.txt: it holds text, perhaps the "
         "only copy of an earlier run's work\n",
         {}},
        {"nul_bytes",
         "data.bin\ncat\ndog\n",
         "Enter filename : Enter word to find : Enter Word to replace : "
         "Refusing to rewrite data.bin: it holds NUL bytes, which would be lost\n",
         {}},
        {"work_file_write_fails",
         "story.txt\ncat\ndog\n",
         "Enter filename : Enter word to find : Enter Word to replace : "
         "Cannot write file: No space left on device\n",
         {{"FAULT_FULL", "temp.txt"}, {"FAULT_ROOM", "0"}}},
        {"unreadable_file",
         "folder\ncat\ndog\n",
         "Enter filename : Enter word to find : Enter Word to replace : "
         "Cannot read file: Is a directory\n",
         {}},
        {"long_file_name",
         "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij"
         "abcdefghijabcdefghijabcdefghij\n",
         "Enter filename : Refusing an answer longer than 99 characters\n",
         {}},
    };
    ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0);
    // The count 13 covers "the cat" with its newline (8), the NUL (1) and "cat" with its newline
    // (4).
    harness::write_file(path("data.bin"), std::string("the cat\n\0cat\n", 13));
    for (const Case &c : cases) {
        harness::write_file(path("story.txt"), kStory);
        unlink(path("temp.txt").c_str());
        // Both cases start from the same temp.txt and differ in the name typed. Typing temp.txt
        // itself must give the first refusal even though the file also holds text, which fixes the
        // order of the two checks.
        if (std::string(c.name) == "work_file_itself" || std::string(c.name) == "work_file_unfit")
            harness::write_file(path("temp.txt"), "earlier work\n");
        // Most rows have no faults, and an empty list sets no variable; the same program serves
        // them all.
        FaultEnv env(c.faults);
        const auto r =
            harness::run_with({.one_pipe = true}, REPLACE_WORD_FAULTY_PATH, {}, c.input, dir);
        EXPECT_EQ(r.out, c.want) << c.name;
        EXPECT_EQ(r.status, failed_status) << c.name;
    }
}

// A directory can be opened for reading, so the run gets through all its prompts and fails at the
// first read. The stream's error flag tells this from an empty file, and the rewrite is never
// started.
TEST_F(ReplaceWordTool, UnreadableFileLeavesNothingRewritten) {
    ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0); // opens, but reading fails
    const auto r = run("folder\ncat\ndog\n");
    EXPECT_EQ(r.out, kPrompts);
    EXPECT_EQ(r.err, "Cannot read file: Is a directory\n");
    EXPECT_EQ(r.status, failed_status);
    EXPECT_FALSE(exists(path("temp.txt")));
}

} // namespace
