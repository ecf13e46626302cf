// Checks one built deliverable against its entry in the list of deliverables.
//
//   deliverable_check --file F --arch i386|x86_64 --kind shared|object|pic_object|program
//                     --platform LIST [--defines SYM]... [--undefined SYM]...
//                     [--needed LIB]... [--no-symtab]
//
// Prints every difference and exits 1 when there is one, 0 otherwise.
#include "harness/harness.h"

#include <algorithm>
#include <cstdio>
#include <elf.h>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::set<std::string>;

struct Entry {
    std::string file, arch, kind, platform;
    Names defines, undefined;
    std::vector<std::string> needed;
    bool no_symtab = false;
};

int problems = 0;

void problem(const std::string &what) {
    std::printf("MISMATCH: %s\n", what.c_str());
    ++problems;
}

std::string join(const Names &names) {
    std::string text;
    for (const auto &n : names)
        text += (text.empty() ? "" : " ") + n;
    return "{" + text + "}";
}

void compare(const char *what, const Names &expected, const Names &actual) {
    if (expected != actual)
        problem(std::string(what) + ": expected " + join(expected) + ", found " + join(actual));
}

// Names of the platform (C library, start-up code, compiler runtime): exact
// names, or prefixes written with a trailing '*'.
struct Platform {
    Names exact;
    std::vector<std::string> prefixes;

    explicit Platform(const std::string &path) {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            if (line.back() == '*')
                prefixes.push_back(line.substr(0, line.size() - 1));
            else
                exact.insert(line);
        }
    }
    bool contains(const std::string &name) const {
        return exact.count(name) ||
               std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const std::string &p) { return name.rfind(p, 0) == 0; });
    }
};

// Symbols a linker adds to every shared library or program by itself.
bool linker_made(const std::string &name) {
    static const Names names = {
        "_init", "_fini", "_edata", "_end", "__bss_start", "_GLOBAL_OFFSET_TABLE_", "_DYNAMIC"};
    return names.count(name) || name.rfind("__x86.get_pc_thunk", 0) == 0;
}

bool parse(int argc, char **argv, Entry &e) {
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--no-symtab") {
            e.no_symtab = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        if (opt == "--file")
            e.file = value;
        else if (opt == "--arch")
            e.arch = value;
        else if (opt == "--kind")
            e.kind = value;
        else if (opt == "--platform")
            e.platform = value;
        else if (opt == "--defines")
            e.defines.insert(value);
        else if (opt == "--undefined")
            e.undefined.insert(value);
        else if (opt == "--needed")
            e.needed.push_back(value);
        else
            return false;
    }
    return !e.file.empty() && !e.arch.empty() && !e.kind.empty();
}

void check_position_independence(const Entry &e, const harness::ElfFacts &f) {
    const bool i386 = e.arch == "i386";
    // Relocations that only position-independent code uses (GOT-relative).
    const std::set<unsigned> pic_only =
        i386 ? std::set<unsigned>{R_386_GOT32, R_386_PLT32, R_386_GOTOFF, R_386_GOTPC, R_386_GOT32X}
             : std::set<unsigned>{R_X86_64_GOTPCREL, R_X86_64_GOTOFF64, R_X86_64_GOTPC32,
                                  R_X86_64_GOTPCRELX, R_X86_64_REX_GOTPCRELX};
    // Relocations that fix absolute addresses into code.
    const std::set<unsigned> absolute =
        i386 ? std::set<unsigned>{R_386_32}
             : std::set<unsigned>{R_X86_64_32, R_X86_64_32S, R_X86_64_64};
    for (const auto &[type, name] : f.code_relocations) {
        if (e.kind == "pic_object") {
            const bool thunk_call =
                i386 && type == R_386_PC32 && name.rfind("__x86.get_pc_thunk", 0) == 0;
            const bool direct_call = i386 && type == R_386_PC32 && !thunk_call;
            if (absolute.count(type) || direct_call)
                problem("position-dependent relocation type " + std::to_string(type) +
                        " against '" + name + "' in code");
        } else if (e.kind == "object" && pic_only.count(type)) {
            problem("position-independent relocation type " + std::to_string(type) + " against '" +
                    name + "' in a plain object module");
        }
    }
    if (e.kind == "shared" && f.text_relocations)
        problem("shared library has text relocations");
}

} // namespace

int main(int argc, char **argv) {
    Entry e;
    if (!parse(argc, argv, e)) {
        std::fputs("usage: deliverable_check --file F --arch A --kind K [--platform LIST] "
                   "[--defines S]... [--undefined S]... [--needed L]... [--no-symtab]\n",
                   stderr);
        return 2;
    }
    const auto f = harness::read_elf(e.file);
    if (!f.valid) {
        problem(f.error);
        return 1;
    }
    const Platform platform(e.platform);

    // Class and machine.
    const int want_class = e.arch == "i386" ? 32 : 64;
    const unsigned want_machine = e.arch == "i386" ? EM_386 : EM_X86_64;
    if (f.elf_class != want_class || f.machine != want_machine)
        problem("class/machine " + std::to_string(f.elf_class) + "/" + std::to_string(f.machine) +
                ", expected " + std::to_string(want_class) + "/" + std::to_string(want_machine));

    // File type.
    const bool relocatable = e.kind == "object" || e.kind == "pic_object";
    if (relocatable && f.type != ET_REL)
        problem("not a relocatable object");
    if (e.kind == "shared" && (f.type != ET_DYN || f.has_interp))
        problem("not a shared library");
    if (e.kind == "program" && !((f.type == ET_EXEC || f.type == ET_DYN) && f.has_interp))
        problem("not a program");

    check_position_independence(e, f);

    // Symbol table present or stripped.
    if (e.no_symtab && f.has_symtab)
        problem("has a symbol table, expected none");
    if (!e.no_symtab && !f.has_symtab)
        problem("has no symbol table");

    // Defined and undefined symbols: the static table of an object module,
    // the dynamic table of a library or program.
    const auto &symbols = relocatable ? f.symtab : f.dynsym;
    Names defined, undefined;
    for (const auto &sym : symbols) {
        if (!sym.global || sym.name.empty() || linker_made(sym.name))
            continue;
        if (sym.defined)
            defined.insert(sym.name);
        else if (!platform.contains(sym.name))
            undefined.insert(sym.name);
    }
    // A library or module exports its C operations only: a C++ name or a
    // GNU_UNIQUE symbol means an internal helper leaked out of a unit. It is
    // shipped without local names either, so a mangled local name (a unit's
    // message or static helper) means the file was not staged as shipped.
    if (e.kind != "program") {
        for (const auto &sym : symbols) {
            if (!sym.global || !sym.defined)
                continue;
            if (sym.name.rfind("_Z", 0) == 0)
                problem("defines the C++ symbol " + sym.name);
            if (sym.binding == STB_GNU_UNIQUE)
                problem("defines the GNU_UNIQUE symbol " + sym.name);
        }
        for (const auto &sym : f.symtab)
            if (!sym.global && sym.name.rfind("_Z", 0) == 0)
                problem("carries the local C++ symbol " + sym.name);
    }
    if (e.kind == "program") {
        Names all_defined = defined;
        for (const auto &sym : f.symtab)
            if (sym.global && sym.defined)
                all_defined.insert(sym.name);
        for (const auto &name : e.defines)
            if (!all_defined.count(name))
                problem("does not define " + name);
    } else {
        compare("defined symbols", e.defines, defined);
    }
    compare("undefined symbols", e.undefined, undefined);

    // Needed libraries.
    Names needed(f.needed.begin(), f.needed.end());
    compare("needed libraries", Names(e.needed.begin(), e.needed.end()), needed);

    if (problems == 0)
        std::printf("%s: as listed (%s, %s)\n", e.file.c_str(), e.arch.c_str(), e.kind.c_str());
    return problems == 0 ? 0 : 1;
}
