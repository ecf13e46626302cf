#!/usr/bin/env bash
# Measures the sort and bit benchmarks again and draws them:
#   sort_search/sort_benchmark.svg  time per element against n, per sort
#   bits/bits_benchmark.svg         libbits / <bit> ratio per operation
# and rewrites the tables beneath the plots in sort_search/README.md and
# bits/README.md from the same run (between their "plots.sh" markers).
#
#   scripts/plots.sh              build, run both benchmarks under nice, draw
#   scripts/plots.sh --replot     draw again from the last run's JSON
#
# Needs the x86_64 tree (cmake --preset x86_64), Google Benchmark
# (libbenchmark-dev, installed by scripts/setup.sh), python3 and gnuplot,
# which only this script uses: it asks scripts/setup.sh plots for it.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/plots
mkdir -p "$out"

command -v gnuplot >/dev/null || scripts/setup.sh plots

if [ "${1:-}" != --replot ]; then
    cmake --build build/x86_64 --target sortsearch_bench bits_bench
    # The machine may be shared: the runs yield to other work, and the
    # caption says so.
    # Random and sorted input first: they are what the plot shows.
    for pass in "random|sorted" "reversed|few_distinct"; do
        name=sort_${pass%%|*}
        nice build/x86_64/bin/sortsearch_bench --benchmark_filter="^($pass)/" \
            --benchmark_out="$out/$name.json" --benchmark_out_format=json >"$out/$name.txt"
    done
    nice build/x86_64/bin/bits_bench --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_out="$out/bits.json" \
        --benchmark_out_format=json >"$out/bits.txt"
fi

python3 scripts/plots/tables.py "$out" sort_search/README.md bits/README.md
gnuplot -e "dir='$out'" scripts/plots/sort.gp >sort_search/sort_benchmark.svg
gnuplot -e "dir='$out'" scripts/plots/bits.gp >bits/bits_benchmark.svg
echo "plots: sort_search/sort_benchmark.svg, bits/bits_benchmark.svg and their tables updated"
