// Each run counter and rotation of libbits against its <bit> counterpart, on
// the same random words. Both sides are called out of line (the library's
// units are separate translation units; the <bit> calls sit behind noinline
// wrappers), so the timings compare the algorithms, not inlining.
#include <bitops.h>

#include <benchmark/benchmark.h>

#include <bit>
#include <random>
#include <vector>

namespace {

// The words are generated on the first call and shared from then on. The fixed seed gives both
// sides of a pair identical input, and callers fetch the reference before their timed loop, so
// generation is not measured.
const std::vector<unsigned> &random_words() {
    static const std::vector<unsigned> w = [] {
        std::vector<unsigned> v(4096);
        std::mt19937 rng(12345);
        for (auto &x : v)
            x = static_cast<unsigned>(rng());
        return v;
    }();
    return w;
}

// Op is a template argument, so each operation gets its own instantiation and registers as a
// separate benchmark. One iteration is a full pass over the 4096 words.
template <auto Op> void run_words(benchmark::State &state) {
    const auto &w = random_words();
    for (auto _ : state)
        for (unsigned x : w)
            benchmark::DoNotOptimize(Op(x));
    // Counts words rather than passes: 10 iterations report 40960 items, so the rate is per call
    // of Op.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(w.size()));
}

// Variant for operations that also take a count. k restarts at 0 on each pass, and 4096 words use
// every count 0..63 exactly 64 times. Counts from 32 up exercise the reduction modulo 32: 33
// rotates like 1.
template <auto Op> void run_words_k(benchmark::State &state) {
    const auto &w = random_words();
    for (auto _ : state) {
        int k = 0;
        for (unsigned x : w)
            benchmark::DoNotOptimize(Op(x, k++ & 63)); // counts 0..63
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(w.size()));
}

[[gnu::noinline]] int std_countl_one(unsigned x) {
    return std::countl_one(x);
}
[[gnu::noinline]] int std_countl_zero(unsigned x) {
    return std::countl_zero(x);
}
[[gnu::noinline]] int std_countr_one(unsigned x) {
    return std::countr_one(x);
}
[[gnu::noinline]] int std_countr_zero(unsigned x) {
    return std::countr_zero(x);
}
[[gnu::noinline]] int std_popcount(unsigned x) {
    return std::popcount(x);
}
// <bit> has no counter of 0 bits, so the complement to the word width stands in: 0xFF gives 32 - 8
// = 24, and 0 gives 32.
[[gnu::noinline]] int std_popcount_clear(unsigned x) {
    return 32 - std::popcount(x);
}
[[gnu::noinline]] unsigned std_rotl1(unsigned x) {
    return std::rotl(x, 1);
}
[[gnu::noinline]] unsigned std_rotr1(unsigned x) {
    return std::rotr(x, 1);
}
// std::rotl accepts any int count and reduces it modulo 32, so counts above 31 are defined here
// too.
[[gnu::noinline]] unsigned std_rotl(unsigned x, int k) {
    return std::rotl(x, k);
}
[[gnu::noinline]] unsigned std_rotr(unsigned x, int k) {
    return std::rotr(x, k);
}

} // namespace

// Pairs: libbits first, its <bit> counterpart second.
BENCHMARK(run_words<cnt_leading_set_bits>)->Name("cnt_leading_set_bits");
BENCHMARK(run_words<std_countl_one>)->Name("std::countl_one");
BENCHMARK(run_words<cnt_leading_cleared_bits>)->Name("cnt_leading_cleared_bits");
BENCHMARK(run_words<std_countl_zero>)->Name("std::countl_zero");
BENCHMARK(run_words<cnt_trailing_set_bits>)->Name("cnt_trailing_set_bits");
BENCHMARK(run_words<std_countr_one>)->Name("std::countr_one");
BENCHMARK(run_words<cnt_trailing_cleared_bits>)->Name("cnt_trailing_cleared_bits");
BENCHMARK(run_words<std_countr_zero>)->Name("std::countr_zero");
BENCHMARK(run_words<count_bit_set>)->Name("count_bit_set");
BENCHMARK(run_words<std_popcount>)->Name("std::popcount");
BENCHMARK(run_words<count_bit_clear>)->Name("count_bit_clear");
BENCHMARK(run_words<std_popcount_clear>)->Name("32_minus_std::popcount");
BENCHMARK(run_words<left_rotate_bits>)->Name("left_rotate_bits");
BENCHMARK(run_words<std_rotl1>)->Name("std::rotl_by_1");
BENCHMARK(run_words<right_rotate_bits>)->Name("right_rotate_bits");
BENCHMARK(run_words<std_rotr1>)->Name("std::rotr_by_1");
// These operations take a count as second argument, hence run_words_k.
BENCHMARK(run_words_k<left_rotate_n_bits>)->Name("left_rotate_n_bits");
BENCHMARK(run_words_k<std_rotl>)->Name("std::rotl");
BENCHMARK(run_words_k<right_rotate_n_bits>)->Name("right_rotate_n_bits");
BENCHMARK(run_words_k<std_rotr>)->Name("std::rotr");

BENCHMARK_MAIN();
