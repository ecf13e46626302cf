// Each sort of libsortsearch against the standard library on the same data,
// side by side: random, sorted, reversed and few-distinct inputs.
//
//   cmake --build <x86_64 tree> --target sortsearch_bench
//   <x86_64 tree>/bin/sortsearch_bench [--benchmark_filter=...]
//
// mergesort's newlines go to a fully buffered stream on /dev/null; the report
// goes to the original standard output.
#include <sortsearch.h>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

enum Shape { random_input, sorted_input, reversed_input, few_distinct_input };
constexpr const char *shape_names[] = {"random", "sorted", "reversed", "few_distinct"};

std::vector<int> make_input(Shape shape, int n) {
    std::mt19937 rng(12345);
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) {
        switch (shape) {
        case random_input:
            v[i] = static_cast<int>(rng());
            break;
        case sorted_input:
            v[i] = i;
            break;
        case reversed_input:
            v[i] = n - i;
            break;
        case few_distinct_input:
            v[i] = static_cast<int>(rng() % 8);
            break;
        }
    }
    return v;
}

using SortFn = void (*)(int *, int);

// Times fn on a fresh copy of the same input in every iteration.
void time_sort(benchmark::State &state, SortFn fn, Shape shape) {
    int n = static_cast<int>(state.range(0));
    const std::vector<int> data = make_input(shape, n);
    std::vector<int> work(n);
    for (auto _ : state) {
        std::memcpy(work.data(), data.data(), sizeof(int) * n);
        fn(work.data(), n);
        benchmark::DoNotOptimize(work.data());
        benchmark::ClobberMemory();
    }
    if (!std::is_sorted(work.begin(), work.end()))
        state.SkipWithError("not sorted");
    state.SetItemsProcessed(state.iterations() * n);
}

const struct {
    const char *name;
    SortFn fn;
    bool quadratic_on_ordered; // quadratic except on random input
    bool quadratic;
} sorts[] = {
    {"std::sort", [](int *a, int n) { std::sort(a, a + n); }, false, false},
    {"std::stable_sort", [](int *a, int n) { std::stable_sort(a, a + n); }, false, false},
    {"mergesort", [](int *a, int n) { mergesort(a, 0, n - 1); }, false, false},
    {"quicksort", [](int *a, int n) { quicksort(a, 0, n - 1); }, true, false},
    {"insertion_sort", insertion_sort, false, true},
    {"selection_sort", selection_sort, false, true},
    {"bubble_sort", bubble_sort, false, true},
};

void register_all() {
    for (int shape = 0; shape < 4; ++shape) {
        for (int n = 1000; n <= 10000000; n *= 10) {
            for (const auto &s : sorts) {
                // Quadratic cases stop at 100,000 elements: quicksort's last-element
                // pivot is quadratic on sorted, reversed and few-distinct input.
                bool quadratic = s.quadratic || (s.quadratic_on_ordered && shape != random_input);
                if (quadratic && n > 100000)
                    continue;
                std::string name = std::string(shape_names[shape]) + "/" + s.name;
                benchmark::RegisterBenchmark(name.c_str(), time_sort, s.fn, Shape(shape))
                    ->Arg(n)
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
}

} // namespace

int main(int argc, char **argv) {
    int report_fd = dup(1);
    std::ofstream report("/proc/self/fd/" + std::to_string(report_fd));
    if (!std::freopen("/dev/null", "w", stdout))
        return 1;
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);

    benchmark::Initialize(&argc, argv);
    register_all();
    benchmark::ConsoleReporter console(benchmark::ConsoleReporter::OO_Tabular);
    console.SetOutputStream(&report);
    console.SetErrorStream(&report);
    benchmark::RunSpecifiedBenchmarks(&console);
    benchmark::Shutdown();
    return 0;
}
