// The table of section-table fields (tests/cases/section_table_cases.h) against
// two readers of the same bytes: readelf, and this viewer's own "-h" for the
// 32-bit little-endian headers it reads as they are.
#include "cases/section_table_cases.h"

#include <harness/harness.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Test names and failure messages show the case by its name (found by
// argument-dependent lookup, so beside the row type).
inline void PrintTo(const section_table_case &c, std::ostream *os) {
    *os << c.name;
}

namespace {

std::string file_of(const section_table_case &c) {
    const std::string path = harness::temp_dir() + "/" + c.name;
    harness::write_file(path, std::string(reinterpret_cast<const char *>(c.bytes), c.size));
    return path;
}

// The number after `label` on its line of `text`, or -1 when no line has it.
long long number_after(const std::string &text, const std::string &label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return -1;
    return std::stoll(text.substr(at + label.size()));
}

harness::RunResult readelf_header(const std::string &path) {
    harness::RunOptions host;
    host.host_tool = true;
    return harness::run_with(host, "readelf", {"-h", path});
}

class SectionTableRow : public ::testing::TestWithParam<section_table_case> {};

// readelf reads the same four fields from a header the table accepts, and
// refuses the inputs the table cuts short or gives a wrong magic. (readelf
// still reads a header of an unknown class or byte order; the table refuses
// those, since neither layout nor byte order is known.)
TEST_P(SectionTableRow, AgreesWithReadelf) {
    const section_table_case &c = GetParam();
    const harness::RunResult r = readelf_header(file_of(c));
    if (!c.ok) {
        const bool known_layout = c.size > 5 && (c.bytes[4] == 1 || c.bytes[4] == 2) &&
                                  (c.bytes[5] == 1 || c.bytes[5] == 2);
        if (known_layout || c.size < 6) {
            EXPECT_NE(r.status, 0) << r.out;
        }
        return;
    }
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(number_after(r.out, "Start of section headers:"), static_cast<long long>(c.shoff));
    EXPECT_EQ(number_after(r.out, "Size of section headers:"), c.shentsize);
    EXPECT_EQ(number_after(r.out, "Number of section headers:"), c.shnum);
    EXPECT_EQ(number_after(r.out, "Section header string table index:"), c.shstrndx);
}

INSTANTIATE_TEST_SUITE_P(Table, SectionTableRow, ::testing::ValuesIn(section_table_cases),
                         harness::RowName());

// The viewer reads every header through the 32-bit layout in host byte
// order, which is right for the 32-bit little-endian rows.
TEST(SectionTable, ViewerAgreesOnLittleEndian32BitRows) {
    int checked = 0;
    for (const section_table_case &c : section_table_cases) {
        if (!c.ok || c.bytes[4] != 1 || c.bytes[5] != 1)
            continue;
        SCOPED_TRACE(c.name);
        const harness::RunResult r = harness::run(ELFINFO_PATH, {"-h", file_of(c)});
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(number_after(r.out, "Start of Section headers:\t\t"),
                  static_cast<long long>(c.shoff));
        EXPECT_EQ(number_after(r.out, "Size of section headers:\t\t"), c.shentsize);
        EXPECT_EQ(number_after(r.out, "Number of section headers:\t\t"), c.shnum);
        EXPECT_EQ(number_after(r.out, "Section header string table index:\t"), c.shstrndx);
        ++checked;
    }
    EXPECT_GE(checked, 2); // the i386 object and program
}

} // namespace
