// Word replacement tool: asks for a file name, a word to find and its
// replacement, writes the file's text with every whole-word occurrence
// replaced to the work file "temp.txt", copies the work file back over the
// named file and deletes it.
//
// The named file is never emptied before its replaced text is complete in
// the work file, and the work file is deleted only after the named file has
// been rewritten and closed without error.  Whatever fails is reported and
// ends the run with status -1; a failure during the rewrite leaves the
// replaced text in "temp.txt".  The work file is only ever a new or empty
// regular file of its own, so the tool never writes into another file
// through it.
#include "replace_words.h"
#include "str_tok.h"
#include "typed_line.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int typed_size = 100; // a typed line: at most 99 characters
constexpr char temp_file_name[] = "temp.txt";

// A heap buffer for one typed line, released when it goes out of scope.
struct Typed {
    char *text = static_cast<char *>(std::malloc(typed_size));
    ~Typed() { std::free(text); }
};

// A file stream closed when it goes out of scope unless closed before.
struct Stream {
    std::FILE *fp;
    explicit Stream(std::FILE *f) : fp(f) {}
    ~Stream() {
        if (fp != nullptr)
            std::fclose(fp);
    }
    // Closes now; false when flushing or closing failed.
    bool close() {
        const int rc = std::fclose(fp);
        fp = nullptr;
        return rc == 0;
    }
};

// A file descriptor closed when it goes out of scope unless handed on.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reports on standard error what the system said about the last failure.
// Standard output is flushed first, so the prompts come before the report
// in a piped or logged run.
void report(const char *what) {
    std::fflush(stdout);
    std::perror(what);
}

// Reports a refusal of the tool's own, formatted as printf does.
__attribute__((format(printf, 1, 2))) void refuse(const char *format, ...) {
    std::fflush(stdout);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

enum class Answer { typed, not_typed, too_long };

// Prints the prompt and reads one typed line without its newline.  End of
// input says so and leaves the text empty; a line longer than 99 characters
// is read to its end and reported as too long.
Answer ask(const char *prompt, char *text) {
    std::fputs(prompt, stdout);
    const TypedLine got = read_typed_line(text, typed_size, stdin);
    if (got == typed_line_end_of_input) {
        text[0] = '\0';
        std::puts("Enter filename");
        return Answer::not_typed;
    }
    str_tok(text, "\n");
    return got == typed_line_too_long ? Answer::too_long : Answer::typed;
}

// True when fp is the work file itself, under whatever name or link.
bool is_work_file(std::FILE *fp) {
    struct stat64 named, work;
    return fstat64(fileno(fp), &named) == 0 && stat64(temp_file_name, &work) == 0 &&
           named.st_dev == work.st_dev && named.st_ino == work.st_ino;
}

// Why an existing file may not serve as the work file, or null when it may:
// only an empty regular file with no other name, since writing into
// anything else would change or destroy another file's text.
const char *unfit_work_file(const struct stat64 *st) {
    if (S_ISLNK(st->st_mode))
        return "it is a symbolic link";
    if (!S_ISREG(st->st_mode))
        return "it is not a regular file";
    if (st->st_size != 0)
        return "it holds text, perhaps the only copy of an earlier run's work";
    if (st->st_nlink != 1)
        return "it has another name (a hard link)";
    return nullptr;
}

// Opens the work file for writing, creating it when it is missing, and
// keeps in *readback a second descriptor of the same open file, from which
// the text is read back.  An existing work file that is unfit is refused
// (reported; *refused set).  The open follows no symbolic link and the file
// it opened is checked again, so a link or file put there after the first
// look is refused as well.  Returns null on any failure.
std::FILE *open_work_file(Descriptor *readback, bool *refused) {
    struct stat64 st;
    const char *unfit = nullptr;
    if (lstat64(temp_file_name, &st) == 0)
        unfit = unfit_work_file(&st);
    Descriptor fd;
    if (unfit == nullptr) {
        // O_NONBLOCK: opening a named pipe put there must not wait for a reader.
        fd.fd = open(temp_file_name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd.fd < 0 && errno == ELOOP)
            unfit = "it is a symbolic link";
        else if (fd.fd >= 0 && fstat64(fd.fd, &st) == 0)
            unfit = unfit_work_file(&st);
    }
    if (unfit != nullptr) {
        refuse("Refusing to use the work file %s: %s\n", temp_file_name, unfit);
        *refused = true;
        return nullptr;
    }
    if (fd.fd < 0 || fcntl(fd.fd, F_SETFL, 0) != 0)
        return nullptr;
    readback->fd = dup(fd.fd);
    if (readback->fd < 0)
        return nullptr;
    std::FILE *fp = fdopen(fd.fd, "w");
    if (fp != nullptr)
        fd.fd = -1; // the stream owns it now
    return fp;
}

enum class Copy { ok, read_failed, write_failed, nul_byte };

// True when the piece fgets stored in line holds a NUL byte of its own: line
// was filled with non-zero bytes before the read, so the terminator fgets
// wrote is the last zero byte, and an earlier one came from the file.
bool holds_nul_byte(const char *line, int size) {
    int end = size - 1;
    while (line[end] != '\0')
        --end;
    return std::strlen(line) != static_cast<size_t>(end);
}

// Copies from -> to piece by piece (a line, or 999 characters of a longer
// one), replacing oldword by newword in each piece when oldword is given.
// A piece holding a NUL byte stops the copy: fputs would drop the rest of it.
Copy copy_pieces(std::FILE *from, std::FILE *to, const char *oldword, const char *newword) {
    char line[REPLACE_LINE_SIZE];
    for (;;) {
        std::memset(line, 0xff, sizeof line);
        if (std::fgets(line, sizeof line, from) == nullptr)
            break;
        if (holds_nul_byte(line, sizeof line))
            return Copy::nul_byte;
        if (oldword != nullptr)
            replace_words(line, oldword, newword);
        if (std::fputs(line, to) == EOF)
            return Copy::write_failed;
    }
    return std::ferror(from) ? Copy::read_failed : Copy::ok;
}

} // namespace

int main() {
    // A write beyond the file size limit fails with EFBIG and is reported
    // like any other failed write, instead of ending the tool unannounced.
    std::signal(SIGXFSZ, SIG_IGN);

    Typed filename, newword, oldword;
    if (filename.text == nullptr || newword.text == nullptr || oldword.text == nullptr) {
        report("Malloc failed\n");
        return -1;
    }

    if (ask("Enter filename : ", filename.text) == Answer::too_long) {
        report_long_line(typed_size);
        return -1;
    }

    Stream fp(std::fopen(filename.text, "r"));
    const int open_error = errno;
    if (fp.fp != nullptr && is_work_file(fp.fp)) {
        refuse("Refusing to rewrite %s: it is the work file %s itself\n", filename.text,
               temp_file_name);
        return -1;
    }
    Descriptor readback;
    bool refused = false;
    Stream ftemp(open_work_file(&readback, &refused));
    if (refused)
        return -1;
    if (fp.fp == nullptr || ftemp.fp == nullptr) {
        if (fp.fp == nullptr)
            errno = open_error;
        report("Cannot open file");
        return -1;
    }

    // From here on the work file is this run's: a failure before the named
    // file is rewritten removes it, as it holds no text of its own.
    const Answer find = ask("Enter word to find : ", oldword.text);
    const Answer put =
        find == Answer::too_long ? find : ask("Enter Word to replace : ", newword.text);
    if (find == Answer::too_long || put == Answer::too_long) {
        report_long_line(typed_size);
        std::remove(temp_file_name);
        return -1;
    }
    // A word the user never typed changes nothing: the text is copied as it is.
    const bool replacing = find == Answer::typed && put == Answer::typed;

    // First pass: the replaced text goes to the work file; the named file
    // is only read.
    const Copy pass1 =
        copy_pieces(fp.fp, ftemp.fp, replacing ? oldword.text : nullptr, newword.text);
    fp.close();
    if (pass1 == Copy::read_failed) {
        report("Cannot read file");
        std::remove(temp_file_name);
        return -1;
    }
    if (pass1 == Copy::nul_byte) {
        refuse("Refusing to rewrite %s: it holds NUL bytes, which would be lost\n", filename.text);
        std::remove(temp_file_name);
        return -1;
    }
    if (!ftemp.close() || pass1 == Copy::write_failed) {
        report("Cannot write file");
        std::remove(temp_file_name);
        return -1;
    }

    // Second pass: the work file is complete, so the named file may now be
    // emptied and rewritten.  The text is read back through the descriptor
    // kept from the first open, not by name again.
    std::FILE *back_fp = nullptr;
    if (lseek(readback.fd, 0, SEEK_SET) == 0)
        back_fp = fdopen(readback.fd, "r");
    Stream back(back_fp);
    if (back.fp == nullptr) {
        report("Cannot open file");
        return -1;
    }
    readback.fd = -1; // the stream owns it now
    Stream out(std::fopen(filename.text, "w"));
    if (out.fp == nullptr) {
        report("Cannot open file");
        return -1;
    }
    const Copy pass2 = copy_pieces(back.fp, out.fp, nullptr, nullptr);
    back.close();
    if (!out.close() || pass2 != Copy::ok) {
        report(pass2 == Copy::read_failed ? "Cannot read file" : "Cannot write file");
        refuse("The replaced text is kept in %s\n", temp_file_name);
        return -1;
    }

    std::remove(temp_file_name);
    return 0;
}
