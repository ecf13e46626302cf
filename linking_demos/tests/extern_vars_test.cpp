// extern_var_reader and extern_var_writer linked with this test, which
// defines the variables they use: g_ivar2 and the external e_ivar1.
#include <gtest/gtest.h>
#include <harness/harness.h>

#include <elf.h>

#include "sections2.h"
#include "sections3.h"

int g_ivar2 = 7;
int e_ivar1 = 0;

namespace {

// The e_ivar1 local to sections2, found through this program's symbol table
// (moved by the load bias that the global fun shows).
int *sections2_e_ivar1() {
    const harness::ElfFacts self = harness::read_elf("/proc/self/exe");
    const harness::ElfSymbol *local = harness::find_symbol(self, "e_ivar1", STB_LOCAL);
    const harness::ElfSymbol *fun_symbol = harness::find_symbol(self, "fun", STB_GLOBAL);
    if (!local || !fun_symbol)
        return nullptr;
    std::uintptr_t bias = reinterpret_cast<std::uintptr_t>(&fun) - fun_symbol->value;
    return reinterpret_cast<int *>(local->value + bias);
}

TEST(ExternVars, FunPrintsTheSharedVariableThenStores20) {
    g_ivar2 = 7;
    auto r = harness::capture([] {
        EXPECT_EQ(fun(), 0);
        EXPECT_EQ(fun(), 0);
    });
    EXPECT_EQ(r.out, "720");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(g_ivar2, 20);
}

TEST(ExternVars, Fun1WritesTheExternalVariableNotTheOneInsideSections2) {
    int *inner = sections2_e_ivar1();
    ASSERT_NE(inner, nullptr) << "no local e_ivar1 in the symbol table";
    ASSERT_NE(inner, &e_ivar1);
    e_ivar1 = 0;
    EXPECT_EQ(*inner, 0);
    fun1();
    EXPECT_EQ(e_ivar1, 20);
    EXPECT_EQ(*inner, 0);
}

} // namespace
