#!/usr/bin/env bash
# Times the grading of one exercise, compile included, fixed and random
# cases: a correct solution (the exercise's reference) graded ROUNDS times
# with dist/bin/grade, wall time of each run and the median. An i386
# exercise is graded through qemu-i386 where the kernel cannot run 32-bit
# programs, then once more in x86-64 for leaks (both in the time); an
# x86-64 exercise natively.
#
# Usage: exercises/bench.sh [EXERCISE] [ROUNDS]   (default sort/partition, 5)
# Run from the repository's top directory, once dist/ is staged.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
exercise=${1:-sort/partition}
rounds=${2:-5}
grade=dist/bin/grade
solution=exercises/$exercise/reference.c
if [ ! -x "$grade" ] || [ ! -f "$solution" ]; then
    echo "bench.sh: needs dist/ staged and $solution" >&2
    exit 1
fi
abi=$(awk -F'\t' -v name="$exercise" '$1 == name { print $2 }' dist/libexec/grade/exercises.txt)
runner=$(dist/libexec/i386_runner.sh dist/libexec/i386_probe)
echo "exercise $exercise ($abi${runner:+, 32-bit programs through $runner}), $rounds rounds," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
times=()
for round in $(seq 1 "$rounds"); do
    start=$(date +%s.%N)
    if ! "$grade" --seed "$round" "$exercise" "$solution" >/dev/null; then
        echo "bench.sh: the reference failed in round $round" >&2
        exit 1
    fi
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    times+=("$t")
    printf 'round %d: %.2f s\n' "$round" "$t"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
printf 'median: %.2f s\n' "$median"
