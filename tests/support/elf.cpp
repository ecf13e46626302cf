// Reading the facts of an ELF file: class, machine, type, symbols, needed
// libraries and the relocations that apply to code.
#include "harness/harness.h"

#include <cstring>
#include <elf.h>

namespace harness {
namespace {

// Unified view of a section header of either class.
struct Section {
    // Fields are wide enough for both classes. Their order matters: read_class() fills the struct
    // by position.
    uint32_t name, type;
    uint64_t flags, offset, size, link, info, entsize;
};

// Owns the file's bytes and checks each read against their size. A read that doesn't fit yields
// zeros or an empty string, so the parsing code can follow offsets from the file without its own
// error paths.
class Reader {
  public:
    explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}

    bool has(uint64_t offset, uint64_t size) const {
        // Subtracting avoids overflow: with 100 bytes, offset 2^64-4 and size 8, offset + size
        // would wrap to 4 and seem to fit.
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    template <class T> T at(uint64_t offset) const {
        T value{};
        // Copied rather than cast, because an offset from the file need not be aligned for T.
        if (has(offset, sizeof value))
            std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return value;
    }
    std::string string_at(uint64_t offset) const {
        if (offset >= bytes_.size())
            return {};
        const char *start = bytes_.data() + offset;
        // The length limit stops at the end of the file when the terminating zero is missing.
        return std::string(start, strnlen(start, bytes_.size() - offset));
    }
    size_t size() const { return bytes_.size(); }

  private:
    std::string bytes_;
};

// One parser for both classes: the template types supply the record layouts, and the two functions
// split r_info, which is packed differently. Symbol 5 with type 2 is 0x502 in a 32-bit file and
// 0x500000002 in a 64-bit one.
template <class Ehdr, class Shdr, class Phdr, class Sym, class Dyn, class Rel, class Rela>
void read_class(const Reader &r, ElfFacts &facts, unsigned (*rel_type)(uint64_t),
                uint64_t (*rel_sym)(uint64_t)) {
    const auto eh = r.at<Ehdr>(0);
    facts.machine = eh.e_machine;
    facts.type = eh.e_type;

    for (unsigned i = 0; i < eh.e_phnum; ++i) {
        // Steps by the entry size the header states, not by sizeof(Phdr).
        const auto ph = r.at<Phdr>(eh.e_phoff + uint64_t(i) * eh.e_phentsize);
        if (ph.p_type == PT_INTERP)
            facts.has_interp = true;
    }

    // Every header is kept, including the null one at index 0, so that sh_link and sh_info can be
    // used directly as indexes.
    std::vector<Section> sections;
    for (unsigned i = 0; i < eh.e_shnum; ++i) {
        const auto sh = r.at<Shdr>(eh.e_shoff + uint64_t(i) * eh.e_shentsize);
        sections.push_back({sh.sh_name, sh.sh_type, sh.sh_flags, sh.sh_offset, sh.sh_size,
                            sh.sh_link, sh.sh_info, sh.sh_entsize});
    }
    // Returns null for an index past the table, which callers must check. The pointers stay good
    // because the vector no longer grows.
    auto section = [&](uint64_t index) -> const Section * {
        return index < sections.size() ? &sections[index] : nullptr;
    };

    // A symbol table's sh_link is the index of the section holding its names; without that section
    // the result is empty.
    auto read_symbols = [&](const Section &s) {
        std::vector<ElfSymbol> symbols;
        const Section *strings = section(s.link);
        if (!strings || s.entsize == 0)
            return symbols;
        // Starts at the table's reserved first entry, so positions in the result equal symbol
        // indexes in the file. A partial entry at the end is ignored.
        for (uint64_t off = 0; off + sizeof(Sym) <= s.size; off += sizeof(Sym)) {
            const auto sym = r.at<Sym>(s.offset + off);
            ElfSymbol out;
            out.name = r.string_at(strings->offset + sym.st_name);
            out.defined = sym.st_shndx != SHN_UNDEF;
            // st_info packs two values: 0x12 is binding 1 (STB_GLOBAL) in the high four bits and
            // type 2 (STT_FUNC) in the low four.
            out.binding = sym.st_info >> 4;
            // A GNU_UNIQUE symbol is global too: the dynamic linker makes one
            // definition serve the whole process.
            out.global = out.binding == STB_GLOBAL || out.binding == STB_WEAK ||
                         out.binding == STB_GNU_UNIQUE;
            out.type = sym.st_info & 0xf;
            out.value = sym.st_value;
            symbols.push_back(out);
        }
        return symbols;
    };

    for (const auto &s : sections) {
        if (s.type == SHT_SYMTAB) {
            facts.has_symtab = true;
            facts.symtab = read_symbols(s);
        } else if (s.type == SHT_DYNSYM) {
            facts.dynsym = read_symbols(s);
        } else if (s.type == SHT_DYNAMIC) {
            const Section *strings = section(s.link);
            for (uint64_t off = 0; off + sizeof(Dyn) <= s.size; off += sizeof(Dyn)) {
                const auto dyn = r.at<Dyn>(s.offset + off);
                // DT_NULL ends the table even if the section is longer; what follows is padding.
                if (dyn.d_tag == DT_NULL)
                    break;
                if (dyn.d_tag == DT_NEEDED && strings)
                    facts.needed.push_back(r.string_at(strings->offset + dyn.d_un.d_val));
                // Linkers can record text relocations as a tag of their own or as a bit in
                // DT_FLAGS, so either one counts.
                if (dyn.d_tag == DT_TEXTREL ||
                    (dyn.d_tag == DT_FLAGS && (dyn.d_un.d_val & DF_TEXTREL)))
                    facts.text_relocations = true;
            }
        }
    }

    // Relocations of a relocatable file that patch executable sections.
    for (const auto &s : sections) {
        if (s.type != SHT_REL && s.type != SHT_RELA)
            continue;
        // In a relocation section sh_info is the section being patched and sh_link the symbol
        // table. An sh_info of 0 selects the null section, which normally has no flags and is
        // therefore skipped.
        const Section *target = section(s.info);
        const Section *symtab = section(s.link);
        if (!target || !(target->flags & SHF_EXECINSTR) || !symtab)
            continue;
        const Section *strings = section(symtab->link);
        // Rela entries carry an extra addend, so the two kinds have different strides: 16 and 24
        // bytes in a 64-bit file.
        const uint64_t entry = s.type == SHT_REL ? sizeof(Rel) : sizeof(Rela);
        for (uint64_t off = 0; off + entry <= s.size; off += entry) {
            const uint64_t info = s.type == SHT_REL ? uint64_t(r.at<Rel>(s.offset + off).r_info)
                                                    : uint64_t(r.at<Rela>(s.offset + off).r_info);
            const auto sym = r.at<Sym>(symtab->offset + rel_sym(info) * sizeof(Sym));
            // The name may be empty, as it usually is for a relocation against a section symbol;
            // the entry is still recorded.
            std::string name = strings ? r.string_at(strings->offset + sym.st_name) : "";
            facts.code_relocations.emplace_back(rel_type(info), name);
        }
    }
}

} // namespace

ElfFacts read_elf(const std::string &path) {
    ElfFacts facts;
    // An unreadable file arrives as an empty string and fails the size check below, so it is
    // reported as not an ELF file.
    const Reader r(read_file(path));
    if (r.size() < EI_NIDENT || r.at<unsigned char>(0) != ELFMAG0 ||
        r.at<unsigned char>(1) != ELFMAG1 || r.at<unsigned char>(2) != ELFMAG2 ||
        r.at<unsigned char>(3) != ELFMAG3) {
        facts.error = "not an ELF file: " + path;
        return facts;
    }
    // The class byte sits at the same place in both layouts, so it can be read before choosing the
    // header type.
    const auto ident_class = r.at<unsigned char>(EI_CLASS);
    if (ident_class == ELFCLASS32) {
        facts.elf_class = 32;
        read_class<Elf32_Ehdr, Elf32_Shdr, Elf32_Phdr, Elf32_Sym, Elf32_Dyn, Elf32_Rel, Elf32_Rela>(
            r, facts, [](uint64_t info) { return unsigned(ELF32_R_TYPE(info)); },
            [](uint64_t info) { return uint64_t(ELF32_R_SYM(info)); });
    } else if (ident_class == ELFCLASS64) {
        facts.elf_class = 64;
        read_class<Elf64_Ehdr, Elf64_Shdr, Elf64_Phdr, Elf64_Sym, Elf64_Dyn, Elf64_Rel, Elf64_Rela>(
            r, facts, [](uint64_t info) { return unsigned(ELF64_R_TYPE(info)); },
            [](uint64_t info) { return uint64_t(ELF64_R_SYM(info)); });
    } else {
        facts.error = "unknown ELF class in " + path;
        return facts;
    }
    // Set last, so both error returns leave it false. It vouches for the magic bytes and the
    // class, not for complete tables.
    facts.valid = true;
    return facts;
}

// Looks only in symtab, so a stripped file gives null even if dynsym has the name. The type test
// passes over section, file and untyped symbols. The result points into facts, which must outlive
// it unchanged.
const ElfSymbol *find_symbol(const ElfFacts &facts, const std::string &name, unsigned binding) {
    for (const auto &sym : facts.symtab)
        if (sym.defined && sym.binding == binding && sym.name == name &&
            (sym.type == STT_OBJECT || sym.type == STT_FUNC))
            return &sym;
    return nullptr;
}

} // namespace harness
