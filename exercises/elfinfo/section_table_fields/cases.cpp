// elfinfo/section_table_fields: the rows of the table section_table_test.cpp
// checks against readelf (real headers of both classes and byte orders, and
// inputs cut short or not ELF), and random headers of either class and byte
// order, some cut short. Every input sits in a heap block of exactly its
// size.
#include "section_table_fields.h"

#include "cases/section_table_cases.h"
#include "grade/case.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Grades a reader of four section-table fields from the start of an ELF header. Table rows and
// generated headers are both reduced to a byte vector and the expected fields, and a single check
// runs them. It calls the reader on a heap copy of the bytes with a pre-filled output struct, then
// compares the fields on success or requires the struct to be unchanged on refusal. The generator
// writes the fields in the chosen class and byte order, so the expected values are known without
// parsing anything.
struct Fields {
    bool ok;
    unsigned long long shoff;
    unsigned shentsize, shnum, shstrndx;
};

// Names the input by size, adding class and byte order only when bytes 4 and 5 both exist.
std::string describe(const std::vector<unsigned char> &bytes) {
    std::string what = std::to_string(bytes.size()) + " bytes";
    if (bytes.size() > 5) {
        const char *cls = bytes[4] == 1 ? "32-bit" : bytes[4] == 2 ? "64-bit" : "unknown class";
        const char *order = bytes[5] == 1   ? "little-endian"
                            : bytes[5] == 2 ? "big-endian"
                                            : "unknown order";
        what += std::string(" (") + cls + ", " + order + ")";
    }
    return what;
}

std::string hint_for(const std::vector<unsigned char> &bytes, const Fields &want,
                     const Fields &got) {
    // Must stay ahead of the reads below: a refused input may be too short to have bytes 4 and 5,
    // while an accepted one has a whole header.
    if (!want.ok)
        return "refuse (return 0) bytes that are too few for the header of their class, "
               "lack the magic 7f 45 4c 46, or name an unknown class or encoding";
    bool is64 = bytes[4] == 2, big = bytes[5] == 2;
    if (big)
        return "this header is big-endian: the first byte of each field is its most "
               "significant one, whatever the machine's own order";
    // Recognises a 64-bit offset cut to its low half: 0x40 returned for 0x100000040 agrees in the
    // low 32 bits but not in the whole.
    if (is64 && got.shoff != want.shoff &&
        (got.shoff & 0xffffffffull) == (want.shoff & 0xffffffffull))
        return "e_shoff of a 64-bit header is 8 bytes wide: keep all 64 bits";
    if (is64)
        return "a 64-bit header has e_shoff at offset 40 (8 bytes) and e_shentsize, e_shnum, "
               "e_shstrndx at 58, 60 and 62";
    return "a 32-bit header has e_shoff at offset 32 and the three 16-bit fields at 46, 48 "
           "and 50";
}

void check(grade::Report &r, const std::vector<unsigned char> &bytes, const Fields &want) {
    // The block is exactly as long as the input, so a memory checker can notice a read past the
    // end. Empty input still asks for one byte, because malloc(0) may return NULL; the length
    // passed on remains 0.
    unsigned char *b = static_cast<unsigned char *>(std::malloc(bytes.empty() ? 1 : bytes.size()));
    if (!bytes.empty())
        std::memcpy(b, bytes.data(), bytes.size());
    auto *t = static_cast<section_table *>(std::malloc(sizeof(section_table)));
    // A known fill gives the struct a definite content to compare with after a refusal, and a
    // field never written on success is likely to show up as a wrong value.
    std::memset(t, 0x5a, sizeof *t);
    section_table before = *t;
    int got_ok = 0;
    std::string out =
        grade::call_with_io("", [&] { got_ok = section_table_fields(b, bytes.size(), t); });
    // Copied out before the block is freed, since the comparisons below come after that.
    section_table after = *t;
    std::free(t);
    std::free(b);

    Fields got{got_ok == 1, after.shoff, after.shentsize, after.shnum, after.shstrndx};
    // Compares the raw return value, so any non-zero answer other than 1 fails too.
    r.value("the result (1: read, 0: refused)", want.ok ? 1 : 0, got_ok,
            hint_for(bytes, want, got));
    if (!want.ok) {
        if (std::memcmp(&after, &before, sizeof after) != 0)
            r.fail("*out was written, though the input is refused",
                   "leave *out untouched when returning 0");
    } else {
        // Both sides get the same cast, so offsets with the top bit set still compare correctly,
        // though they would read as negative.
        r.value("e_shoff", static_cast<long long>(want.shoff), static_cast<long long>(got.shoff),
                hint_for(bytes, want, got));
        r.value("e_shentsize", want.shentsize, got.shentsize, hint_for(bytes, want, got));
        r.value("e_shnum", want.shnum, got.shnum, hint_for(bytes, want, got));
        r.value("e_shstrndx", want.shstrndx, got.shstrndx, hint_for(bytes, want, got));
    }
    r.output("standard output", "", out, "section_table_fields prints nothing");
}

// Stores the low width bytes of v from offset at. For 0x1234 and width 2, big-endian shifts by 8
// then 0 and gives 12 34; little-endian shifts by 0 then 8 and gives 34 12. There is no bounds
// check, so at + width must not pass the end of b.
void put(std::vector<unsigned char> &b, size_t at, unsigned long long v, int width, bool big) {
    for (int i = 0; i < width; i++)
        b[at + static_cast<size_t>(i)] =
            static_cast<unsigned char>(v >> (8 * (big ? width - 1 - i : i)));
}

} // namespace

void grade::exercise_cases(grade::Cases &cases, unsigned seed) {
    for (const section_table_case &c : section_table_cases) {
        std::vector<unsigned char> bytes(c.bytes, c.bytes + c.size);
        Fields want{c.ok != 0, c.shoff, c.shentsize, c.shnum, c.shstrndx};
        cases.add(c.title, [bytes, want](grade::Report &r) { check(r, bytes, want); });
    }

    // Random headers: random bytes, then the identification and the four
    // fields written in the chosen class and byte order; one in four cut
    // short by a few bytes.
    std::mt19937_64 rng(seed);
    for (int k = 1; k <= 12; k++) {
        bool is64 = rng() % 2, big = rng() % 2;
        // The full header sizes of the two classes; the last field written below ends exactly
        // there, at 62 + 2 or 50 + 2.
        size_t size = is64 ? 64 : 52;
        std::vector<unsigned char> b(size);
        for (unsigned char &x : b)
            x = static_cast<unsigned char>(rng());
        const unsigned char ident[] = {0x7f,
                                       'E',
                                       'L',
                                       'F',
                                       static_cast<unsigned char>(is64 ? 2 : 1),
                                       static_cast<unsigned char>(big ? 2 : 1),
                                       1};
        // Overwrites the first seven random bytes; the other bytes outside the four fields stay
        // random, so a reader using a wrong offset will usually return a wrong value.
        std::memcpy(b.data(), ident, sizeof ident);
        // Braced initialisers are evaluated left to right, so a seed always yields the same
        // fields. The 32-bit offset is masked because only 4 bytes of it are stored.
        Fields want{true, is64 ? rng() : rng() & 0xffffffffull,
                    static_cast<unsigned>(rng() & 0xffff), static_cast<unsigned>(rng() & 0xffff),
                    static_cast<unsigned>(rng() & 0xffff)};
        put(b, is64 ? 40 : 32, want.shoff, is64 ? 8 : 4, big);
        size_t at = is64 ? 58 : 46;
        put(b, at, want.shentsize, 2, big);
        put(b, at + 2, want.shnum, 2, big);
        put(b, at + 4, want.shstrndx, 2, big);
        if (k % 4 == 0) {
            // Removes 1 to 12 bytes, leaving 52 to 63 of a 64-bit header or 40 to 51 of a 32-bit
            // one. Even 52 bytes, enough for the 32-bit class, must be refused when the class byte
            // says 64-bit.
            b.resize(size - 1 - rng() % 12);
            // Only ok matters for a refused input; the zeros are not compared with anything.
            want = Fields{false, 0, 0, 0, 0};
        }
        cases.add_random("random header of " + describe(b),
                         [b, want](grade::Report &r) { check(r, b, want); });
    }
}
