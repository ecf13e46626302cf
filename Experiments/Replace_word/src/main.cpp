// Word replacement tool: asks for a file name, a word to find and its
// replacement, writes the file's text with every occurrence replaced to the
// work file "temp.txt", copies the work file back over the named file and
// deletes it.
//
// The named file is never emptied before its replaced text is complete in
// the work file, and the work file is deleted only after the named file has
// been rewritten and closed without error.  Whatever fails is reported and
// ends the run with status -1; a failure during the rewrite leaves the
// replaced text in "temp.txt".
#include "replace_words.h"
#include "str_tok.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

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

// Prints the prompt and reads one typed line without its newline; a failed
// read says so and leaves the text empty.
void ask(const char *prompt, char *text) {
    std::fputs(prompt, stdout);
    if (std::fgets(text, typed_size, stdin) == nullptr) {
        text[0] = '\0';
        std::puts("Enter filename");
    }
    str_tok(text, "\n");
}

// True when fp is the work file itself, under whatever name or link.
bool is_work_file(std::FILE *fp) {
    struct stat64 named, work;
    return fstat64(fileno(fp), &named) == 0 && stat64(temp_file_name, &work) == 0 &&
           named.st_dev == work.st_dev && named.st_ino == work.st_ino;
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
    Typed filename, newword, oldword;
    if (filename.text == nullptr || newword.text == nullptr || oldword.text == nullptr) {
        std::perror("Malloc failed\n");
        return -1;
    }

    ask("Enter filename : ", filename.text);

    Stream fp(std::fopen(filename.text, "r"));
    if (fp.fp != nullptr && is_work_file(fp.fp)) {
        std::fprintf(stderr, "Refusing to rewrite %s: it is the work file %s itself\n",
                     filename.text, temp_file_name);
        return -1;
    }
    Stream ftemp(std::fopen(temp_file_name, "w"));
    if (fp.fp == nullptr || ftemp.fp == nullptr) {
        std::perror("Cannot open file");
        return -1;
    }

    ask("Enter word to find : ", oldword.text);
    ask("Enter Word to replace : ", newword.text);

    // First pass: the replaced text goes to the work file; the named file
    // is only read.
    const Copy pass1 = copy_pieces(fp.fp, ftemp.fp, oldword.text, newword.text);
    fp.close();
    if (pass1 == Copy::read_failed) {
        std::perror("Cannot read file");
        return -1;
    }
    if (pass1 == Copy::nul_byte) {
        std::fprintf(stderr, "Refusing to rewrite %s: it holds NUL bytes, which would be lost\n",
                     filename.text);
        return -1;
    }
    if (!ftemp.close() || pass1 == Copy::write_failed) {
        std::perror("Cannot write file");
        return -1;
    }

    // Second pass: the work file is complete, so the named file may now be
    // emptied and rewritten.
    Stream back(std::fopen(temp_file_name, "r"));
    if (back.fp == nullptr) {
        std::perror("Cannot open file");
        return -1;
    }
    Stream out(std::fopen(filename.text, "w"));
    if (out.fp == nullptr) {
        std::perror("Cannot open file");
        return -1;
    }
    const Copy pass2 = copy_pieces(back.fp, out.fp, nullptr, nullptr);
    back.close();
    if (!out.close() || pass2 != Copy::ok) {
        std::perror(pass2 == Copy::read_failed ? "Cannot read file" : "Cannot write file");
        std::fprintf(stderr, "The replaced text is kept in %s\n", temp_file_name);
        return -1;
    }

    std::remove(temp_file_name);
    return 0;
}
