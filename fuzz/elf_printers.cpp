// The two printers of elfinfo on any bytes given as a file. The model reads
// the fields itself (32-bit layout, little-endian, bytes past the end of the
// file as zero) and checks what the printers show:
//  - the file header: every line in its order, the 16 identification bytes
//    and every number exactly; a named field shows a name and its line end
//    exactly when its value has a name (ELF32/ELF64 for the class), and
//    nothing at all otherwise;
//  - the section table: the two heading lines, then exactly one row per
//    entry that the file holds in full, from e_shoff, at most e_shnum rows,
//    each with its numbers exactly and its type and flag columns present
//    exactly when the value has a name.
#include "support/fuzz_support.h"

#include <myelf_functions.h>

#include <cstdarg>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

std::string format(const char *fmt, ...) {
    char buf[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

struct Bytes {
    const std::uint8_t *data;
    std::size_t size;
    std::uint32_t at(std::size_t i) const { return i < size ? data[i] : 0; }
    std::uint32_t half(std::size_t i) const { return at(i) | at(i + 1) << 8; }
    std::uint32_t word(std::size_t i) const { return half(i) | half(i + 2) << 16; }
};

bool one_of(std::uint32_t v, std::initializer_list<std::uint32_t> keys) {
    for (std::uint32_t k : keys)
        if (k == v)
            return true;
    return false;
}

// Walks the printed text from the start; each expectation either matches at
// the current place and moves on, or stops the run.
struct Cursor {
    const std::string &text;
    std::size_t at = 0;

    void expect(const std::string &want, const char *what) {
        if (text.compare(at, want.size(), want) != 0) {
            std::fprintf(stderr, "at byte %zu expected \"%s\"\n", at, want.c_str());
            fuzz::require(false, what);
        }
        at += want.size();
    }
    // A name: one or more characters of `allowed`, then the characters of
    // `end` (at least one). Returns the name without its end.
    std::string name(const char *allowed, char end, const char *what) {
        const std::size_t start = at;
        while (at < text.size() && std::strchr(allowed, text[at]) && text[at] != '\0')
            ++at;
        const std::string found = text.substr(start, at - start);
        fuzz::require(!found.empty() && at < text.size() && text[at] == end, what);
        while (at < text.size() && text[at] == end)
            ++at;
        return found;
    }
};

const char *name_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -&'(),/";

void named_field(Cursor &c, const char *label, bool has_name, const char *what) {
    c.expect(label, what);
    if (has_name)
        c.name(name_chars, '\n', what);
}

void check_file_header(const std::string &out, const Bytes &b) {
    Cursor c{out};
    c.expect("\nELF Header:\n  Magic:\t", "-h: heading");
    for (std::size_t i = 0; i < 16; ++i)
        c.expect(format("%02x ", b.at(i)), "-h: identification bytes");
    const std::uint32_t cls = b.at(4);
    c.expect("\n  Class:\t\t\t\t", "-h: class label");
    if (cls == 1 || cls == 2)
        c.expect(cls == 1 ? "ELF32\n" : "ELF64\n", "-h: class name");
    else if (cls == 0)
        c.name(name_chars, '\n', "-h: invalid class");
    named_field(c, "  Data:\t\t\t\t\t", b.at(5) <= 2, "-h: data encoding");
    named_field(c, "  Version:\t\t\t\t", b.at(6) <= 1, "-h: identification version");
    named_field(c, "  OS/ABI:\t\t\t\t", b.at(7) == 0, "-h: OS/ABI");
    c.expect(format("  ABI Version:\t\t\t\t%d\n", b.at(8)), "-h: ABI version");
    named_field(c, "  Type:\t\t\t\t\t", b.half(16) <= 4, "-h: type");
    named_field(c, "  Machine:\t\t\t\t", one_of(b.half(18), {0, 1, 2, 3, 4, 5, 7}), "-h: machine");
    c.expect(format("  Version:\t\t\t\t0x%x\n", b.word(20)), "-h: version");
    c.expect(format("  Entry point address:\t\t\t0x%x\n", b.word(24)), "-h: entry");
    c.expect(format("  Start of program headers:\t\t%d (bytes into file)\n",
                    static_cast<std::int32_t>(b.word(28))),
             "-h: program header offset");
    c.expect(format("  Start of Section headers:\t\t%d (bytes into file)\n",
                    static_cast<std::int32_t>(b.word(32))),
             "-h: section header offset");
    c.expect(format("  Flags:\t\t\t\t0x%x\n", b.word(36)), "-h: flags");
    c.expect(format("  Size of this header:\t\t\t%d (bytes)\n", b.half(40)), "-h: header size");
    c.expect(format("  Size of program header:\t\t%d (bytes)\n", b.half(42)), "-h: phentsize");
    c.expect(format("  Number of program headers:\t\t%d\n", b.half(44)), "-h: phnum");
    c.expect(format("  Size of section headers:\t\t%d (bytes)\n", b.half(46)), "-h: shentsize");
    c.expect(format("  Number of section headers:\t\t%d\n", b.half(48)), "-h: shnum");
    c.expect(format("  Section header string table index:\t%d\n", b.half(50)), "-h: shstrndx");
    fuzz::require(c.at == out.size(), "-h: text after the last line");
}

void check_section_table(const std::string &out, const Bytes &b) {
    Cursor c{out};
    c.expect("Section Headers:\n  [Nr]\tName\t\tType\t\tAddr\t\tOff\tSize\tES\tFlg\tLk\tInf\tAl\n",
             "-S: heading");
    const std::uint64_t shoff = b.word(32);
    const std::uint64_t shnum = b.half(48);
    const std::uint64_t held = shoff <= b.size ? (b.size - shoff) / 40 : 0;
    const std::uint64_t rows = shnum < held ? shnum : held;
    for (std::uint64_t i = 0; i < rows; ++i) {
        const std::size_t e = static_cast<std::size_t>(shoff + 40 * i);
        c.expect(format("  [%u]\t%x\t\t", static_cast<unsigned>(i), b.word(e)), "-S: row start");
        if (b.word(e + 4) <= 11)
            c.name("ABCDEFGHIJKLMNOPQRSTUVWXYZ", '\t', "-S: type column");
        c.expect(format("%08x\t%06x\t%06x\t%02x\t", b.word(e + 12), b.word(e + 16), b.word(e + 20),
                        b.word(e + 36)),
                 "-S: address, offset, size, entry size");
        if (one_of(b.word(e + 8), {0, 1, 2, 3, 4, 5, 6, 0x30})) {
            const std::size_t tab = out.find('\t', c.at);
            fuzz::require(tab != std::string::npos && tab - c.at <= 2, "-S: flags column");
            c.at = tab + 1;
        }
        c.expect(format("%d\t%d\t%x\n", static_cast<std::int32_t>(b.word(e + 24)),
                        static_cast<std::int32_t>(b.word(e + 28)), b.word(e + 32)),
                 "-S: link, info, alignment");
    }
    fuzz::require(c.at == out.size(), "-S: a row the file does not hold, or text after the rows");
}

// The input as a real file (in memory), opened afresh at its start.
std::FILE *as_file(const std::uint8_t *data, std::size_t size) {
    static int fd = memfd_create("elf_printers", 0);
    fuzz::require(fd >= 0, "memfd_create");
    fuzz::require(ftruncate(fd, 0) == 0, "ftruncate");
    fuzz::require(size == 0 || pwrite(fd, data, size, 0) == static_cast<ssize_t>(size), "pwrite");
    fuzz::require(lseek(fd, 0, SEEK_SET) == 0, "lseek");
    std::FILE *fp = fdopen(dup(fd), "r");
    fuzz::require(fp != nullptr, "fdopen");
    return fp;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const Bytes bytes{data, size};
    std::string header, table;
    {
        std::FILE *fp = as_file(data, size);
        fuzz::StdoutCapture out;
        elfhdr_print(fp);
        header = out.text();
        std::fclose(fp);
    }
    {
        std::FILE *fp = as_file(data, size);
        fuzz::StdoutCapture out;
        section_hdr_print(fp);
        table = out.text();
        std::fclose(fp);
    }
    check_file_header(header, bytes);
    check_section_table(table, bytes);
    return 0;
}
