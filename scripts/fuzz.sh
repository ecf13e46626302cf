#!/usr/bin/env bash
# Runs a fuzzing campaign with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) in its own tree, build/fuzz.
#
#   scripts/fuzz.sh [TARGET] [SECONDS]
#
# TARGET is one of the targets in fuzz/ (elf_printers, my_atoi, ...) or
# "all" (the default); SECONDS is the time per target (default 60). New
# inputs that reach new code go into fuzz/corpus/TARGET, which is then
# reduced to the inputs that keep the coverage. An input that breaks a check
# is saved under build/fuzz/crashes/TARGET/ and named at the end.
set -uo pipefail
cd "$(dirname "$0")/.."

all=(elf_printers my_atoi string_primitives replace_words sll_ops rbtree_ops)
target=${1:-all}
seconds=${2:-60}
if [ "$target" = all ]; then
    targets=("${all[@]}")
elif [[ " ${all[*]} " == *" $target "* ]]; then
    targets=("$target")
else
    echo "usage: scripts/fuzz.sh [TARGET] [SECONDS]; TARGET is all or one of: ${all[*]}" >&2
    exit 2
fi
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "SECONDS must be a whole number of seconds, not '$seconds'" >&2
    exit 2
fi

scripts/setup.sh fuzz || exit 1
cmake --preset fuzz >/dev/null || exit 1

found=0
for t in "${targets[@]}"; do
    echo "=== fuzz_$t: $seconds s"
    nice cmake --build build/fuzz --target "fuzz_$t" -j2 >/dev/null || {
        echo "fuzz_$t: build failed (see: cmake --build build/fuzz --target fuzz_$t)"
        exit 1
    }
    bin=build/fuzz/bin/fuzz_$t
    corpus=fuzz/corpus/$t
    regressions=fuzz/regressions/$t
    fresh=build/fuzz/new/$t
    crashes=build/fuzz/crashes/$t
    log=build/fuzz/$t.log
    rm -rf "$fresh"
    mkdir -p "$corpus" "$fresh" "$crashes"
    inputs=("$corpus")
    [ -d "$regressions" ] && inputs+=("$regressions")
    before=$(find "$crashes" -type f | wc -l)

    # The campaign starts from the stored inputs and writes what it finds
    # into a scratch directory (the first one named).
    nice "$bin" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$fresh" "${inputs[@]}" >"$log" 2>&1
    grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1
    grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec' "$log"

    # Only the new inputs that reach code (edges, not hit counts) that the
    # corpus does not reach yet join it, so the corpus stays small and the
    # hand-written seeds keep their names.
    stored=$(find "$corpus" -type f | wc -l)
    nice "$bin" -merge=1 -use_counters=0 "$corpus" "$fresh" >>"$log" 2>&1
    echo "corpus: $(( $(find "$corpus" -type f | wc -l) - stored )) new inputs added to $corpus"

    after=$(find "$crashes" -type f | wc -l)
    if [ "$after" -gt "$before" ]; then
        found=1
        echo "FOUND: $((after - before)) new input(s) breaking a check, saved in $crashes/:"
        ls -t "$crashes" | head -n $((after - before)) | sed "s|^|  $crashes/|"
        echo "  replay one:  $bin FILE    (log: $log)"
        echo "  once mended, copy it into fuzz/regressions/$t/"
    else
        echo "no finding (log: $log)"
    fi
done
exit $found
