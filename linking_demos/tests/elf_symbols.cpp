/*
 * Loads the whole ELF file into memory, copies out its header and section table, then walks the
 * symbol tables until a defined function or variable matches both name and binding. Ranges taken
 * from the file pass fits before at turns them into pointers. A file that cannot be read leaves
 * the image empty and gives nullopt, as a truncated one does.
 */
#include "elf_symbols.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <link.h>
#include <vector>

namespace linking_demos {

std::optional<std::uintptr_t> symbol_value(const std::string &path, const std::string &name,
                                           Binding binding) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> image{std::istreambuf_iterator<char>(file), {}};
    // Compares by subtraction because offset + size could wrap: 8 + SIZE_MAX would come out as 7
    // and pass.
    auto fits = [&](std::size_t offset, std::size_t size) {
        return offset <= image.size() && size <= image.size() - offset;
    };
    auto at = [&](std::size_t offset) { return image.data() + offset; };

    ElfW(Ehdr) eh;
    if (!fits(0, sizeof eh))
        return std::nullopt;
    std::memcpy(&eh, at(0), sizeof eh);
    if (!fits(eh.e_shoff, std::size_t{eh.e_shnum} * sizeof(ElfW(Shdr))))
        return std::nullopt;
    std::vector<ElfW(Shdr)> sections(eh.e_shnum);
    std::memcpy(sections.data(), at(eh.e_shoff), sections.size() * sizeof(ElfW(Shdr)));

    const unsigned char wanted = binding == Binding::local ? STB_LOCAL : STB_GLOBAL;
    for (const auto &sh : sections) {
        // A symbol table's sh_link is the section index of its string table.
        if (sh.sh_type != SHT_SYMTAB || sh.sh_link >= sections.size())
            continue;
        const auto &names = sections[sh.sh_link];
        if (!fits(sh.sh_offset, sh.sh_size) || !fits(names.sh_offset, names.sh_size))
            return std::nullopt;
        for (std::size_t off = 0; off + sizeof(ElfW(Sym)) <= sh.sh_size; off += sizeof(ElfW(Sym))) {
            ElfW(Sym) sym;
            std::memcpy(&sym, at(sh.sh_offset + off), sizeof sym);
            unsigned type = ELF32_ST_TYPE(sym.st_info);
            if (sym.st_name >= names.sh_size || sym.st_shndx == SHN_UNDEF ||
                ELF32_ST_BIND(sym.st_info) != wanted || (type != STT_OBJECT && type != STT_FUNC))
                continue;
            const char *sym_name = at(names.sh_offset + sym.st_name);
            // A name with no zero byte before the table's end is skipped, so the comparison cannot
            // read past it.
            if (strnlen(sym_name, names.sh_size - sym.st_name) < names.sh_size - sym.st_name &&
                name == sym_name)
                return static_cast<std::uintptr_t>(sym.st_value);
        }
    }
    return std::nullopt;
}

} // namespace linking_demos
