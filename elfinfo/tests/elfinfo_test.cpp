// Black-box tests of the `elfinfo` program: command line, file header
// printer and section header printer, on byte-built files and on objects,
// libraries and programs this build compiled in both ELF classes.
#include <harness/harness.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// --- Byte-built files ---------------------------------------------------------

enum class Order { little, big };

// Appends `v` as `width` bytes in the given byte order.
void put(std::string &out, std::uint32_t v, int width, Order order) {
    for (int i = 0; i < width; ++i) {
        const int shift = 8 * (order == Order::little ? i : width - 1 - i);
        out += static_cast<char>((v >> shift) & 0xff);
    }
}

// The fields of a 32-bit file header; the defaults make a little-endian
// Intel 80386 relocatable file without sections.
struct Header {
    std::array<unsigned char, 16> ident{0x7f, 'E', 'L', 'F', 1, 1, 1};
    std::uint16_t type = 1, machine = 3;
    std::uint32_t version = 1, entry = 0, phoff = 0, shoff = 0, flags = 0;
    std::uint16_t ehsize = 52, phentsize = 0, phnum = 0, shentsize = 40, shnum = 0, shstrndx = 0;
};

std::string encode(const Header &h, Order order = Order::little) {
    std::string out(h.ident.begin(), h.ident.end());
    for (std::uint16_t v : {h.type, h.machine})
        put(out, v, 2, order);
    for (std::uint32_t v : {h.version, h.entry, h.phoff, h.shoff, h.flags})
        put(out, v, 4, order);
    for (std::uint16_t v : {h.ehsize, h.phentsize, h.phnum, h.shentsize, h.shnum, h.shstrndx})
        put(out, v, 2, order);
    return out;
}

struct Section {
    std::uint32_t name = 0, type = 0, flags = 0, addr = 0, offset = 0, size = 0, link = 0, info = 0,
                  addralign = 0, entsize = 0;
};

std::string encode(const Section &s) {
    std::string out;
    for (std::uint32_t v : {s.name, s.type, s.flags, s.addr, s.offset, s.size, s.link, s.info,
                            s.addralign, s.entsize})
        put(out, v, 4, Order::little);
    return out;
}

// Writes `bytes` to a fresh file of this test and returns its path.
std::string file_with(const std::string &bytes, const std::string &name = "input") {
    const std::string path = harness::temp_dir() + "/" + name;
    harness::write_file(path, bytes);
    return path;
}

harness::RunResult elfinfo(const std::vector<std::string> &args) {
    return harness::run(ELFINFO_PATH, args);
}

// Runs elfinfo OPTION on a named pipe that another process fills with
// `bytes`, as `cat FILE | elfinfo OPTION /dev/stdin` does: the viewer reads
// the bytes in order and cannot move back or forth in them.
harness::RunResult elfinfo_through_pipe(const std::string &option, const std::string &bytes) {
    const std::string fifo = harness::temp_dir() + "/pipe";
    if (mkfifo(fifo.c_str(), 0600) != 0)
        return {"", "mkfifo failed", -1};
    const pid_t writer = fork();
    if (writer == 0) {
        alarm(60); // never outlives a viewer that does not open the pipe
        const int fd = open(fifo.c_str(), O_WRONLY);
        const bool written = fd >= 0 && write(fd, bytes.data(), bytes.size()) ==
                                            static_cast<ssize_t>(bytes.size());
        _exit(written ? 0 : 1); // the viewer may stop reading early: no matter
    }
    harness::RunResult r = elfinfo({option, fifo});
    int status = 0;
    waitpid(writer, &status, 0);
    return r;
}

// --- Expected text --------------------------------------------------------------

// What each line of the "-h" output shows after its label. A named field
// holds its name with the line end, or "" when the value has no name.
struct Shown {
    std::string magic, cls, data, version, osabi, abiversion, type, machine, e_version, entry,
        phoff, shoff, flags, ehsize, phentsize, phnum, shentsize, shnum, shstrndx;
};

std::string header_text(const Shown &s) {
    return "\nELF Header:\n"
           "  Magic:\t" +
           s.magic + "\n  Class:\t\t\t\t" + s.cls + "  Data:\t\t\t\t\t" + s.data +
           "  Version:\t\t\t\t" + s.version + "  OS/ABI:\t\t\t\t" + s.osabi +
           "  ABI Version:\t\t\t\t" + s.abiversion + "\n  Type:\t\t\t\t\t" + s.type +
           "  Machine:\t\t\t\t" + s.machine + "  Version:\t\t\t\t0x" + s.e_version +
           "\n  Entry point address:\t\t\t0x" + s.entry + "\n  Start of program headers:\t\t" +
           s.phoff + " (bytes into file)\n  Start of Section headers:\t\t" + s.shoff +
           " (bytes into file)\n  Flags:\t\t\t\t0x" + s.flags + "\n  Size of this header:\t\t\t" +
           s.ehsize + " (bytes)\n  Size of program header:\t\t" + s.phentsize +
           " (bytes)\n  Number of program headers:\t\t" + s.phnum +
           "\n  Size of section headers:\t\t" + s.shentsize +
           " (bytes)\n  Number of section headers:\t\t" + s.shnum +
           "\n  Section header string table index:\t" + s.shstrndx + "\n";
}

const std::string headings = "Section Headers:\n"
                             "  [Nr]\tName\t\tType\t\tAddr\t\tOff\tSize\tES\tFlg\tLk\tInf\tAl\n";

const std::string zero_magic = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ";

const Shown all_zero{.magic = zero_magic,
                     .cls = "Invalid class\n",
                     .data = "Invalid data encoding\n",
                     .version = "0 (invalid ELF version)\n",
                     .osabi = "UNIX - System V\n",
                     .abiversion = "0",
                     .type = "NONE  (No file type)\n",
                     .machine = "No machine\n",
                     .e_version = "0",
                     .entry = "0",
                     .phoff = "0",
                     .shoff = "0",
                     .flags = "0",
                     .ehsize = "0",
                     .phentsize = "0",
                     .phnum = "0",
                     .shentsize = "0",
                     .shnum = "0",
                     .shstrndx = "0"};

// A header with a distinct value in every field, some beyond 2^31 or 2^15.
Header busy_header() {
    Header h;
    h.ident = {0x7f, 'E', 'L', 'F', 1, 1, 1, 0, 0xfe, 9, 10, 11, 12, 13, 14, 0xff};
    h.type = 2;
    h.entry = 0x8049000;
    h.phoff = 52;
    h.shoff = 0x80000000;
    h.flags = 0xabc;
    h.phentsize = 32;
    h.phnum = 0xffff;
    h.shnum = 7;
    h.shstrndx = 6;
    return h;
}

// --- Command line -------------------------------------------------------------------

TEST(ElfinfoCommandLine, UsageOpenFailureAndOtherOptions) {
    const std::string usage = "Pass option and object file as command line arguments\n";
    const std::string load_error = "Error in loading object file!!!\n";
    const std::string file = file_with(encode(Header{}), "object.o");
    const std::string missing = harness::temp_dir() + "/no-such-file.o";
    struct Case {
        const char *name;
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {"no arguments", {}, usage},
        {"option alone", {"-h"}, usage},
        {"path alone", {file}, usage},
        {"-h, missing file", {"-h", missing}, load_error},
        {"-S, missing file", {"-S", missing}, load_error},
        {"other option, missing file", {"-x", missing}, load_error},
        {"-h, directory", {"-h", harness::temp_dir()}, load_error},
        {"-S, directory", {"-S", harness::temp_dir()}, load_error},
        {"other option", {"-x", file}, ""},
        {"option in upper case", {"-H", file}, ""},
        {"lower-case s", {"-s", file}, ""},
        {"option with a suffix", {"-hS", file}, ""},
        {"empty option", {"", file}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const harness::RunResult r = elfinfo(c.args);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

TEST(ElfinfoCommandLine, ArgumentsAfterThePathAreIgnored) {
    const std::string file = file_with(encode(Header{}));
    EXPECT_EQ(elfinfo({"-S", file, "-h", "extra"}).out, headings);
    EXPECT_EQ(elfinfo({"-h", file, "-S"}).out, elfinfo({"-h", file}).out);
}

// --- File header ----------------------------------------------------------------------

TEST(ElfinfoHeader, PrintsEveryFieldOfALittleEndianHeader) {
    const harness::RunResult r = elfinfo({"-h", file_with(encode(busy_header()))});
    EXPECT_EQ(r.out, header_text({.magic = "7f 45 4c 46 01 01 01 00 fe 09 0a 0b 0c 0d 0e ff ",
                                  .cls = "ELF32\n",
                                  .data = "2's complement, little endian\n",
                                  .version = "1 (current)\n",
                                  .osabi = "UNIX - System V\n",
                                  .abiversion = "254",
                                  .type = "EXEC (Executable file)\n",
                                  .machine = "Intel 80386\n",
                                  .e_version = "1",
                                  .entry = "8049000",
                                  .phoff = "52",
                                  .shoff = "-2147483648",
                                  .flags = "abc",
                                  .ehsize = "52",
                                  .phentsize = "32",
                                  .phnum = "65535",
                                  .shentsize = "40",
                                  .shnum = "7",
                                  .shstrndx = "6"}));
    EXPECT_EQ(r.status, 0);
}

TEST(ElfinfoHeader, BigEndianFieldsShowByteSwapped) {
    Header h = busy_header();
    h.ident[5] = 2;
    const harness::RunResult r = elfinfo({"-h", file_with(encode(h, Order::big))});
    // Type 0x0200 and machine 0x0300 have no names.
    EXPECT_EQ(r.out, header_text({.magic = "7f 45 4c 46 01 02 01 00 fe 09 0a 0b 0c 0d 0e ff ",
                                  .cls = "ELF32\n",
                                  .data = "2's complement, big endian\n",
                                  .version = "1 (current)\n",
                                  .osabi = "UNIX - System V\n",
                                  .abiversion = "254",
                                  .type = "",
                                  .machine = "",
                                  .e_version = "1000000",
                                  .entry = "900408",
                                  .phoff = "872415232",
                                  .shoff = "128",
                                  .flags = "bc0a0000",
                                  .ehsize = "13312",
                                  .phentsize = "8192",
                                  .phnum = "65535",
                                  .shentsize = "10240",
                                  .shnum = "1792",
                                  .shstrndx = "1536"}));
}

// Each name table, row by row, and values outside it: the name follows its
// label as a line, an unnamed value leaves the next label on the same line.
TEST(ElfinfoHeader, EveryNameTableRowAndValuesOutside) {
    enum Field { cls, data, version, osabi, type, machine };
    struct Case {
        Field field;
        std::uint32_t key;
        const char *text; // null: not in the table
    } cases[] = {
        {cls, 0, "Invalid class"},
        {cls, 1, "ELF32"},
        {cls, 2, "ELF64"},
        {cls, 3, nullptr},
        {cls, 255, nullptr},
        {data, 0, "Invalid data encoding"},
        {data, 1, "2's complement, little endian"},
        {data, 2, "2's complement, big endian"},
        {data, 3, nullptr},
        {version, 0, "0 (invalid ELF version)"},
        {version, 1, "1 (current)"},
        {version, 2, nullptr},
        {osabi, 0, "UNIX - System V"},
        {osabi, 1, nullptr},
        {osabi, 3, nullptr},
        {type, 0, "NONE  (No file type)"},
        {type, 1, "REL (Relocatable file)"},
        {type, 2, "EXEC (Executable file)"},
        {type, 3, "DYN (Shared object file)"},
        {type, 4, "CORE (Core file)"},
        {type, 5, nullptr},
        {type, 0xfe00, nullptr},
        {machine, 0, "No machine"},
        {machine, 1, "AT&T WE 32100"},
        {machine, 2, "SPARC"},
        {machine, 3, "Intel 80386"},
        {machine, 4, "Motorola 68000"},
        {machine, 5, "Motorola 88000"},
        {machine, 6, nullptr},
        {machine, 7, "Intel 80860"},
        {machine, 8, nullptr},
        {machine, 62, nullptr},
    };
    // The label of each field and the label that follows it.
    const char *const around[][2] = {
        {"\n  Class:\t\t\t\t", "  Data:\t\t\t\t\t"},
        {"  Data:\t\t\t\t\t", "  Version:\t\t\t\t"},
        {"  Version:\t\t\t\t", "  OS/ABI:\t\t\t\t"},
        {"  OS/ABI:\t\t\t\t", "  ABI Version:\t\t\t\t0\n"},
        {"\n  Type:\t\t\t\t\t", "  Machine:\t\t\t\t"},
        {"  Machine:\t\t\t\t", "  Version:\t\t\t\t0x1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(around[c.field][0]) + std::to_string(c.key));
        Header h;
        const auto byte = static_cast<unsigned char>(c.key);
        switch (c.field) {
        case cls:
            h.ident[4] = byte;
            break;
        case data:
            h.ident[5] = byte;
            break;
        case version:
            h.ident[6] = byte;
            break;
        case osabi:
            h.ident[7] = byte;
            break;
        case type:
            h.type = static_cast<std::uint16_t>(c.key);
            break;
        case machine:
            h.machine = static_cast<std::uint16_t>(c.key);
            break;
        }
        const std::string shown = c.text ? std::string(c.text) + "\n" : "";
        const std::string out = elfinfo({"-h", file_with(encode(h))}).out;
        EXPECT_NE(out.find(around[c.field][0] + shown + around[c.field][1]), std::string::npos)
            << out;
    }
}

// --- Bad input: files too short for a header, or not ELF at all ---------------------------

TEST(ElfinfoBadInput, ShortEmptyAndTextFiles) {
    Header partial = busy_header();
    partial.phoff = 0x12345678;
    const std::string text = "Plain notes, not an object file; elfinfo reads it anyway.\n";

    Shown short_shown = all_zero;
    short_shown.magic = "7f 45 4c 46 01 01 01 00 fe 09 0a 0b 0c 0d 0e ff ";
    short_shown.cls = "ELF32\n";
    short_shown.data = "2's complement, little endian\n";
    short_shown.version = "1 (current)\n";
    short_shown.abiversion = "254";
    short_shown.type = "EXEC (Executable file)\n";
    short_shown.machine = "Intel 80386\n";
    short_shown.e_version = "1";
    short_shown.entry = "8049000";
    short_shown.phoff = "22136"; // only the low half of e_phoff is in the file

    const Shown text_shown{.magic = "50 6c 61 69 6e 20 6e 6f 74 65 73 2c 20 6e 6f 74 ",
                           .cls = "",
                           .data = "",
                           .version = "",
                           .osabi = "",
                           .abiversion = "116",
                           .type = "",
                           .machine = "",
                           .e_version = "656a626f",
                           .entry = "66207463",
                           .phoff = "996502633",
                           .shoff = "1718379808",
                           .flags = "6f666e69",
                           .ehsize = "29216",
                           .phentsize = "24933",
                           .phnum = "29540",
                           .shentsize = "26912",
                           .shnum = "8308",
                           .shstrndx = "28257"};
    // 51 bytes of 0x01: the last byte of e_shstrndx is missing.
    const Shown ones{.magic = "01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 ",
                     .cls = "ELF32\n",
                     .data = "2's complement, little endian\n",
                     .version = "1 (current)\n",
                     .osabi = "",
                     .abiversion = "1",
                     .type = "",
                     .machine = "",
                     .e_version = "1010101",
                     .entry = "1010101",
                     .phoff = "16843009",
                     .shoff = "16843009",
                     .flags = "1010101",
                     .ehsize = "257",
                     .phentsize = "257",
                     .phnum = "257",
                     .shentsize = "257",
                     .shnum = "257",
                     .shstrndx = "1"};
    struct Case {
        const char *name;
        std::string bytes;
        std::string h_out, s_out;
    } cases[] = {
        {"empty file", "", header_text(all_zero), headings},
        {"30 bytes of a header", encode(partial).substr(0, 30), header_text(short_shown), headings},
        {"51 bytes", std::string(51, '\x01'), header_text(ones), headings},
        {"text file", text, header_text(text_shown), headings},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file_with(c.bytes);
        const harness::RunResult h = elfinfo({"-h", path});
        EXPECT_EQ(h.out, c.h_out);
        EXPECT_EQ(h.status, 0);
        const harness::RunResult s = elfinfo({"-S", path});
        EXPECT_EQ(s.out, c.s_out);
        EXPECT_EQ(s.status, 0);
    }
}

// --- Section header table ---------------------------------------------------------------

// Every type and flag-table row, values outside both tables, and columns
// wider than their minimum width, read back to back from one table.
TEST(ElfinfoSections, EveryTypeFlagAndWideColumn) {
    struct Row {
        Section section;
        const char *shown; // the row after "  [i]\t"
    } rows[] = {
        {{}, "0\t\tNULL\t\t00000000\t000000\t000000\t00\t\t0\t0\t0\n"},
        {{.name = 0x1b,
          .type = 1,
          .flags = 6,
          .addr = 0x8049000,
          .offset = 0x1000,
          .size = 0x2a,
          .addralign = 16},
         "1b\t\tPROGBITS\t08049000\t001000\t00002a\t00\tAX\t0\t0\t10\n"},
        {{.name = 1,
          .type = 2,
          .offset = 0x2000,
          .size = 0x90,
          .link = 3,
          .info = 5,
          .addralign = 4,
          .entsize = 0x10},
         "1\t\tSYMTAB\t\t00000000\t002000\t000090\t10\t\t3\t5\t4\n"},
        {{.name = 9, .type = 3, .size = 0x44, .addralign = 1},
         "9\t\tSTRTAB\t\t00000000\t000000\t000044\t00\t\t0\t0\t1\n"},
        {{.type = 4, .flags = 0x40, .link = 2, .info = 1, .entsize = 12},
         "0\t\tRELA\t\t00000000\t000000\t000000\t0c\t2\t1\t0\n"},
        {{.type = 5, .flags = 2, .addr = 0x80481ac, .entsize = 4},
         "0\t\tHASH\t\t080481ac\t000000\t000000\t04\t A\t0\t0\t0\n"},
        {{.type = 6, .flags = 3, .entsize = 8},
         "0\t\tDYNAMIC\t\t00000000\t000000\t000000\t08\tWA\t0\t0\t0\n"},
        {{.type = 7, .flags = 2}, "0\t\tNOTE\t\t00000000\t000000\t000000\t00\t A\t0\t0\t0\n"},
        {{.type = 8, .flags = 3}, "0\t\tNOBITS\t\t00000000\t000000\t000000\t00\tWA\t0\t0\t0\n"},
        {{.type = 9, .flags = 1}, "0\t\tREL\t\t00000000\t000000\t000000\t00\t W\t0\t0\t0\n"},
        {{.type = 10, .flags = 4}, "0\t\tSHLIB\t\t00000000\t000000\t000000\t00\t X\t0\t0\t0\n"},
        {{.type = 11, .flags = 5}, "0\t\tDYNSYM\t\t00000000\t000000\t000000\t00\tWX\t0\t0\t0\n"},
        {{.type = 1, .flags = 0x30, .entsize = 1},
         "0\t\tPROGBITS\t00000000\t000000\t000000\t01\tMS\t0\t0\t0\n"},
        // Outside the type table: no Type text and no tab.
        {{.type = 12}, "0\t\t00000000\t000000\t000000\t00\t\t0\t0\t0\n"},
        {{.type = 14, .flags = 3}, "0\t\t00000000\t000000\t000000\t00\tWA\t0\t0\t0\n"},
        {{.type = 0x6ffffff6, .flags = 2}, "0\t\t00000000\t000000\t000000\t00\t A\t0\t0\t0\n"},
        {{.type = 0xffffffff}, "0\t\t00000000\t000000\t000000\t00\t\t0\t0\t0\n"},
        // Flag words outside the table: the Flg column is left out.
        {{.type = 1, .flags = 7}, "0\t\tPROGBITS\t00000000\t000000\t000000\t00\t0\t0\t0\n"},
        {{.type = 1, .flags = 0x32}, "0\t\tPROGBITS\t00000000\t000000\t000000\t00\t0\t0\t0\n"},
        {{.type = 1, .flags = 0x80000006},
         "0\t\tPROGBITS\t00000000\t000000\t000000\t00\t0\t0\t0\n"},
        {{.type = 1, .flags = 0x206}, "0\t\tPROGBITS\t00000000\t000000\t000000\t00\t0\t0\t0\n"},
        // Every column at its widest; Lk and Inf are signed.
        {{.name = 0xdeadbeef,
          .type = 1,
          .flags = 6,
          .addr = 0xc0000000,
          .offset = 0x1234567,
          .size = 0xabcdef12,
          .link = 0xffffffff,
          .info = 0x80000000,
          .addralign = 0xffffffff,
          .entsize = 0x100},
         "deadbeef\t\tPROGBITS\tc0000000\t1234567\tabcdef12\t100\tAX\t-1\t-2147483648\tffffffff\n"},
    };
    Header h;
    h.shoff = 52;
    h.shnum = static_cast<std::uint16_t>(std::size(rows));
    h.shentsize = 64; // the step is 40 bytes whatever this says
    std::string bytes = encode(h), expected = headings;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        bytes += encode(rows[i].section);
        expected += "  [" + std::to_string(i) + "]\t" + rows[i].shown;
    }
    const harness::RunResult r = elfinfo({"-S", file_with(bytes)});
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Where the table lies against the end of the file: rows are printed for
// the entries the file holds in full, and the walk ends at the first that
// it does not.
TEST(ElfinfoSections, TableAgainstTheEndOfTheFile) {
    const Section strtab{.name = 0x11, .type = 3, .offset = 0x1f4, .size = 0x65, .addralign = 1};
    const auto row = [](int i) {
        return "  [" + std::to_string(i) +
               "]\t11\t\tSTRTAB\t\t00000000\t0001f4\t000065\t00\t\t0\t0\t1\n";
    };
    struct Case {
        const char *name;
        std::uint32_t shoff;
        std::uint16_t shnum;
        int held;    // whole entries after the header
        int tail;    // bytes of one more entry
        int printed; // rows expected
        bool piped = false; // read through a pipe, where the viewer cannot seek
    } cases[] = {
        {"e_shnum of 0", 52, 0, 2, 0, 0},
        {"table wholly inside", 52, 2, 2, 0, 2},
        {"table runs past the end", 52, 3, 1, 20, 1},
        {"last entry cut short", 52, 2, 1, 39, 1},
        {"table starts at the end", 52 + 2 * 40, 2, 2, 0, 0},
        {"table starts beyond the end", 4096, 3, 2, 0, 0},
        {"65535 rows far beyond the end", 0x7ffff000, 65535, 1, 0, 0},
        {"offset with the top bit set", 0xfffffff0, 4, 2, 0, 0},
        {"65535 rows, offset with the top bit set", 0x80000000, 65535, 1, 0, 0},
        // Through a pipe the table cannot be reached: the bytes after the
        // header are not the table, and no row shows them.
        {"table behind a pipe", 52 + 40, 2, 3, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Header h;
        h.shoff = c.shoff;
        h.shnum = c.shnum;
        std::string bytes = encode(h);
        for (int i = 0; i < c.held; ++i)
            bytes += encode(strtab);
        bytes += encode(strtab).substr(0, static_cast<std::size_t>(c.tail));
        std::string expected = headings;
        for (int i = 0; i < c.printed; ++i)
            expected += row(i);
        const harness::RunResult r =
            c.piped ? elfinfo_through_pipe("-S", bytes) : elfinfo({"-S", file_with(bytes)});
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
        if (c.piped) { // the header needs no move: shown as from the file
            EXPECT_EQ(elfinfo_through_pipe("-h", bytes).out,
                      elfinfo({"-h", file_with(bytes)}).out);
        }
    }
}

// --- Files this build produced --------------------------------------------------------

// The lines of `text`, without their line ends.
std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// e_shnum of a 32-bit little-endian file, taken from its bytes.
unsigned section_count_of(const std::string &bytes) {
    return bytes.size() < 52
               ? 0
               : static_cast<unsigned char>(bytes[48]) | static_cast<unsigned char>(bytes[49]) << 8;
}

unsigned section_count(const std::string &path) {
    return section_count_of(harness::read_file(path));
}

TEST(ElfinfoBuiltFiles, ObjectsLibrariesAndProgramsOfBothClasses) {
    struct Case {
        const char *file;
        int bits;
        const char *type;
    } cases[] = {
        {"rel32.o", 32, "REL (Relocatable file)"},    {"lib32.so", 32, "DYN (Shared object file)"},
        {"prog32", 32, "EXEC (Executable file)"},     {"rel64.o", 64, "REL (Relocatable file)"},
        {"lib64.so", 64, "DYN (Shared object file)"}, {"prog64", 64, "EXEC (Executable file)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(ELFINFO_FIXTURES) + "/" + c.file;
        const harness::RunResult h = elfinfo({"-h", path});
        EXPECT_EQ(h.status, 0);
        EXPECT_EQ(h.out.rfind("\nELF Header:\n  Magic:\t7f 45 4c 46 ", 0), 0u) << h.out;
        const std::string type = "\n  Type:\t\t\t\t\t" + std::string(c.type) + "\n";
        EXPECT_NE(h.out.find(type), std::string::npos) << h.out;
        const harness::RunResult s = elfinfo({"-S", path});
        EXPECT_EQ(s.status, 0);
        if (c.bits == 64) {
            // Machine 62 has no name; e_shnum's place holds the zero flags word.
            EXPECT_NE(h.out.find("  Class:\t\t\t\tELF64\n"), std::string::npos) << h.out;
            EXPECT_NE(h.out.find("  Machine:\t\t\t\t  Version:\t\t\t\t0x1\n"), std::string::npos);
            EXPECT_NE(h.out.find("  Number of section headers:\t\t0\n"), std::string::npos);
            EXPECT_EQ(s.out, headings);
            continue;
        }
        EXPECT_NE(h.out.find("  Class:\t\t\t\tELF32\n  Data:\t\t\t\t\t2's complement, little "
                             "endian\n  Version:\t\t\t\t1 (current)\n  OS/ABI:\t\t\t\tUNIX - "
                             "System V\n"),
                  std::string::npos)
            << h.out;
        EXPECT_NE(h.out.find("  Machine:\t\t\t\tIntel 80386\n  Version:\t\t\t\t0x1\n"),
                  std::string::npos);
        EXPECT_NE(h.out.find("  Size of this header:\t\t\t52 (bytes)\n"), std::string::npos);
        EXPECT_NE(h.out.find("  Size of section headers:\t\t40 (bytes)\n"), std::string::npos);

        // One row per entry; the first entry is all zero; code is
        // PROGBITS with alloc and execute; the section names are a STRTAB.
        const std::vector<std::string> lines = lines_of(s.out);
        ASSERT_GE(lines.size(), 3u) << s.out;
        EXPECT_EQ(s.out.substr(0, headings.size()), headings);
        EXPECT_EQ(lines.size() - 2, section_count(path));
        EXPECT_EQ(lines[2], "  [0]\t0\t\tNULL\t\t00000000\t000000\t000000\t00\t\t0\t0\t0");
        bool code = false, names = false;
        for (std::size_t i = 2; i < lines.size(); ++i) {
            const std::string &line = lines[i];
            EXPECT_EQ(line.rfind("  [" + std::to_string(i - 2) + "]\t", 0), 0u) << line;
            code |= line.find("\t\tPROGBITS\t") != std::string::npos &&
                    line.find("\tAX\t") != std::string::npos;
            names |= line.find("\t\tSTRTAB\t\t") != std::string::npos;
        }
        EXPECT_TRUE(code) << s.out;
        EXPECT_TRUE(names) << s.out;
    }
}

// The viewer shown on itself: the class of this tree's build.
TEST(ElfinfoBuiltFiles, ViewsItself) {
    const harness::ElfFacts facts = harness::read_elf(ELFINFO_PATH);
    ASSERT_TRUE(facts.valid) << facts.error;
    const std::string out = elfinfo({"-h", ELFINFO_PATH}).out;
    if (facts.elf_class == 32) {
        EXPECT_NE(out.find("  Class:\t\t\t\tELF32\n"), std::string::npos) << out;
        EXPECT_NE(out.find("  Machine:\t\t\t\tIntel 80386\n"), std::string::npos);
        EXPECT_NE(out.find("  Size of this header:\t\t\t52 (bytes)\n"), std::string::npos);
    } else {
        EXPECT_NE(out.find("  Class:\t\t\t\tELF64\n"), std::string::npos) << out;
    }
    EXPECT_NE(out.find("\n  Type:\t\t\t\t\tEXEC (Executable file)\n"), std::string::npos);
}

// A file of `size` bytes that holds `pieces` (offset, bytes) and holes
// elsewhere, so it takes little room on disk; removed with the object.
class SparseFile {
  public:
    SparseFile(long long size, const std::vector<std::pair<long long, std::string>> &pieces)
        : path_(harness::temp_dir() + "/sparse") {
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ok_ = fd >= 0 && ftruncate(fd, static_cast<off_t>(size)) == 0;
        for (const auto &[offset, bytes] : pieces)
            ok_ = ok_ && pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
                             static_cast<ssize_t>(bytes.size());
        ok_ = fd >= 0 && close(fd) == 0 && ok_;
    }
    ~SparseFile() { unlink(path_.c_str()); }
    SparseFile(const SparseFile &) = delete;
    SparseFile &operator=(const SparseFile &) = delete;
    bool ok() const { return ok_; }
    const std::string &path() const { return path_; }

  private:
    std::string path_;
    bool ok_ = false;
};

// The 32-bit build opens, examines and seeks through the large-file forms
// of the C library's calls (64-bit offsets), never through those of `long`
// offsets. Under qemu-i386 on a 64-bit kernel even the plain fopen opens a
// file of 2 GiB, so only the calls the program makes show it there.
TEST(ElfinfoLargeFiles, The32BitBuildCallsTheLargeFileForms) {
    const harness::ElfFacts facts = harness::read_elf(ELFINFO_PATH);
    ASSERT_TRUE(facts.valid) << facts.error;
    if (facts.elf_class != 32)
        GTEST_SKIP() << "the x86-64 build has 64-bit offsets in every call";
    const auto imports = [&](const std::string &name) {
        for (const harness::ElfSymbol &symbol : facts.dynsym)
            if (symbol.name == name && !symbol.defined)
                return true;
        return false;
    };
    for (const char *name : {"fopen64", "fseeko64"})
        EXPECT_TRUE(imports(name)) << name;
    for (const char *name : {"fopen", "fseeko", "fseek", "fstat", "open"})
        EXPECT_FALSE(imports(name)) << name;
}

// Files of 2 GiB and more: both builds open them and print the same as for
// the object they are made of. The 32-bit build reads them through 64-bit
// file offsets.
TEST(ElfinfoLargeFiles, PrintLikeTheObjectTheyHold) {
    const std::string object = harness::read_file(std::string(ELFINFO_FIXTURES) + "/rel32.o");
    ASSERT_GE(object.size(), 52u);
    const auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | static_cast<unsigned char>(object[at + i]);
        return v;
    };
    const std::uint32_t shoff = word(32);
    const std::string table = object.substr(shoff, section_count_of(object) * 40u);
    const std::string h_object = elfinfo({"-h", std::string(ELFINFO_FIXTURES) + "/rel32.o"}).out;
    const std::string s_object = elfinfo({"-S", std::string(ELFINFO_FIXTURES) + "/rel32.o"}).out;
    ASSERT_GT(lines_of(s_object).size(), 3u) << s_object;
    const std::string shoff_line =
        "  Start of Section headers:\t\t" + std::to_string(static_cast<int>(shoff));

    struct Case {
        const char *name;
        std::uint32_t table_at; // where the section table lies in the file
        long long size;
    } cases[] = {
        {"object with a tail of holes to 3 GiB", shoff, 3LL << 30},
        {"section table just past 2 GiB", 0x80001000u, 0x80001000LL + 65536},
        {"section table past 3 GiB", 0xc0000000u, 0xc0000000LL + 65536},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string head = object;
        for (int i = 0; i < 4; ++i)
            head[32 + i] = static_cast<char>(c.table_at >> (8 * i) & 0xff);
        const SparseFile file(c.size, {{0, head}, {c.table_at, table}});
        ASSERT_TRUE(file.ok());
        std::string h_expected = h_object;
        h_expected.replace(h_expected.find(shoff_line), shoff_line.size(),
                           "  Start of Section headers:\t\t" +
                               std::to_string(static_cast<int>(c.table_at)));
        const harness::RunResult h = elfinfo({"-h", file.path()});
        EXPECT_EQ(h.out, h_expected);
        EXPECT_EQ(h.status, 0);
        const harness::RunResult s = elfinfo({"-S", file.path()});
        EXPECT_EQ(s.out, s_object);
        EXPECT_EQ(s.status, 0);
    }
}

} // namespace
