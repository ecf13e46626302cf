// The file header and section header printers of `elfinfo`.
#include "myelf_functions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

// The 32-bit ELF file header, field for field. Its natural layout has no
// padding, so one fread fills it in the host's byte order.
struct Ehdr {
    unsigned char e_ident[16];
    std::uint16_t e_type, e_machine;
    std::uint32_t e_version, e_entry, e_phoff, e_shoff, e_flags;
    std::uint16_t e_ehsize, e_phentsize, e_phnum, e_shentsize, e_shnum, e_shstrndx;
};
static_assert(sizeof(Ehdr) == 52 && offsetof(Ehdr, e_shoff) == 32 && offsetof(Ehdr, e_shnum) == 48);

// The 32-bit section header: ten 32-bit words.
struct Shdr {
    std::uint32_t sh_name, sh_type, sh_flags, sh_addr, sh_offset, sh_size, sh_link, sh_info,
        sh_addralign, sh_entsize;
};
static_assert(sizeof(Shdr) == 40);

// Identification bytes that get a name or number of their own.
enum : std::size_t { EI_CLASS = 4, EI_DATA, EI_VERSION, EI_OSABI, EI_ABIVERSION };

// One row of a name table; each table ends with a row whose text is null.
struct Name {
    std::uint32_t key;
    const char *text;
};

constexpr Name class_names[] = {{0, "Invalid class"}, {1, "ELF32"}, {2, "ELF64"}, {0, nullptr}};
constexpr Name data_names[] = {{0, "Invalid data encoding"},
                               {1, "2's complement, little endian"},
                               {2, "2's complement, big endian"},
                               {0, nullptr}};
constexpr Name version_names[] = {{0, "0 (invalid ELF version)"}, {1, "1 (current)"}, {0, nullptr}};
constexpr Name osabi_names[] = {{0, "UNIX - System V"}, {0, nullptr}};
constexpr Name type_names[] = {{0, "NONE  (No file type)"},   {1, "REL (Relocatable file)"},
                               {2, "EXEC (Executable file)"}, {3, "DYN (Shared object file)"},
                               {4, "CORE (Core file)"},       {0, nullptr}};
constexpr Name machine_names[] = {{0, "No machine"},  {1, "AT&T WE 32100"},  {2, "SPARC"},
                                  {3, "Intel 80386"}, {4, "Motorola 68000"}, {5, "Motorola 88000"},
                                  {7, "Intel 80860"}, {0, nullptr}};

// Section types and flag words carry their own tabs to keep the columns.
constexpr Name section_types[] = {
    {0, "NULL\t\t"},   {1, "PROGBITS\t"},  {2, "SYMTAB\t\t"}, {3, "STRTAB\t\t"}, {4, "RELA\t\t"},
    {5, "HASH\t\t"},   {6, "DYNAMIC\t\t"}, {7, "NOTE\t\t"},   {8, "NOBITS\t\t"}, {9, "REL\t\t"},
    {10, "SHLIB\t\t"}, {11, "DYNSYM\t\t"}, {0, nullptr}};
// Keyed by the whole flag word, not bit by bit.
constexpr Name section_flags[] = {{0, "\t"},   {1, " W\t"},    {2, " A\t"},
                                  {3, "WA\t"}, {4, " X\t"},    {5, "WX\t"},
                                  {6, "AX\t"}, {0x30, "MS\t"}, {0, nullptr}};

// The text of `key` in `table`, or null when the table does not list it.
const char *lookup(const Name *table, std::uint32_t key) {
    for (const Name *n = table; n->text; ++n)
        if (n->key == key)
            return n->text;
    return nullptr;
}

// Prints `label`, then the name of `key` as a line; a key outside the
// table leaves the label alone, without a line end.
void named_line(const char *label, const Name *table, std::uint32_t key) {
    std::fputs(label, stdout);
    if (const char *text = lookup(table, key))
        std::puts(text);
}

// Prints the table's text for `key` as it stands, or nothing.
void column(const Name *table, std::uint32_t key) {
    if (const char *text = lookup(table, key))
        std::fputs(text, stdout);
}

// Reads the file header from the stream's position. Bytes past the end of
// the file stay zero, so a short file never shows stale memory.
Ehdr read_ehdr(std::FILE *fp) {
    Ehdr h{};
    if (std::fread(&h, 1, sizeof h, fp) != sizeof h)
        std::clearerr(fp);
    return h;
}

// A 32-bit word shown with "%d": its two's-complement value.
int as_signed(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}

} // namespace

void elfhdr_print(FILE *fp) {
    const Ehdr h = read_ehdr(fp);

    std::puts("\nELF Header:");
    std::fputs("  Magic:\t", stdout);
    for (std::size_t i = 0; i < sizeof h.e_ident; ++i)
        std::printf("%02x ", h.e_ident[i]);
    named_line("\n  Class:\t\t\t\t", class_names, h.e_ident[EI_CLASS]);
    named_line("  Data:\t\t\t\t\t", data_names, h.e_ident[EI_DATA]);
    named_line("  Version:\t\t\t\t", version_names, h.e_ident[EI_VERSION]);
    named_line("  OS/ABI:\t\t\t\t", osabi_names, h.e_ident[EI_OSABI]);
    std::printf("  ABI Version:\t\t\t\t%d\n", h.e_ident[EI_ABIVERSION]);
    named_line("  Type:\t\t\t\t\t", type_names, h.e_type);
    named_line("  Machine:\t\t\t\t", machine_names, h.e_machine);
    std::printf("  Version:\t\t\t\t0x%x\n", h.e_version);
    std::printf("  Entry point address:\t\t\t0x%x\n", h.e_entry);
    std::printf("  Start of program headers:\t\t%d (bytes into file)\n", as_signed(h.e_phoff));
    std::printf("  Start of Section headers:\t\t%d (bytes into file)\n", as_signed(h.e_shoff));
    std::printf("  Flags:\t\t\t\t0x%x\n", h.e_flags);
    std::printf("  Size of this header:\t\t\t%d (bytes)\n", h.e_ehsize);
    std::printf("  Size of program header:\t\t%d (bytes)\n", h.e_phentsize);
    std::printf("  Number of program headers:\t\t%d\n", h.e_phnum);
    std::printf("  Size of section headers:\t\t%d (bytes)\n", h.e_shentsize);
    std::printf("  Number of section headers:\t\t%d\n", h.e_shnum);
    std::printf("  Section header string table index:\t%d\n", h.e_shstrndx);
}

void section_hdr_print(FILE *fp) {
    const Ehdr h = read_ehdr(fp);
    // An offset the stream cannot address lies beyond any file it can open.
    const bool at_table = std::in_range<long>(h.e_shoff) &&
                          std::fseek(fp, static_cast<long>(h.e_shoff), SEEK_SET) == 0;

    std::puts("Section Headers:");
    std::puts("  [Nr]\tName\t\tType\t\tAddr\t\tOff\tSize\tES\tFlg\tLk\tInf\tAl");
    // Invariant: rows 0..i-1 are printed and the stream stands at entry i.
    // Entries lie back to back, 40 bytes each, whatever e_shentsize says.
    Shdr s;
    for (unsigned i = 0; at_table && i < h.e_shnum && std::fread(&s, sizeof s, 1, fp) == 1; ++i) {
        std::printf("  [%u]\t%x\t\t", i, s.sh_name);
        column(section_types, s.sh_type);
        std::printf("%08x\t%06x\t%06x\t%02x\t", s.sh_addr, s.sh_offset, s.sh_size, s.sh_entsize);
        column(section_flags, s.sh_flags);
        std::printf("%d\t%d\t%x\n", as_signed(s.sh_link), as_signed(s.sh_info), s.sh_addralign);
    }
}
