#!/usr/bin/env bash
# Times the grading of one exercise, compile included, fixed and random
# cases: the exercise's reference graded ROUNDS times by dist/bin/grade, in
# three ways: as a learner runs it (an i386 exercise through qemu-i386 where
# the kernel cannot run 32-bit programs, then once more in x86-64 for
# leaks), in its own ABI only (--abi), and in x86-64 only (--abi x86_64).
# Prints each run's wall time and the median of each way.
#
# Usage: exercises/bench.sh [EXERCISE] [ROUNDS]   (default sort/partition, 5)
# Run once dist/ is staged. PYTHON=/usr/bin/python3 runs the grader through
# that interpreter instead of the one its first line finds (a pyenv shim
# adds its own start-up to every run).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
exercise=${1:-sort/partition}
rounds=${2:-5}
grade=dist/bin/grade
run=("$grade")
if [ -n "${PYTHON:-}" ]; then
    run=("$PYTHON" "$grade")
fi
solution=exercises/$exercise/reference.c
if [ ! -x "$grade" ] || [ ! -f "$solution" ]; then
    echo "bench.sh: needs dist/ staged and $solution" >&2
    exit 1
fi
abi=$(awk -F'\t' -v name="$exercise" '$1 == name { print $2 }' dist/libexec/grade/exercises.txt)
runner=$(dist/libexec/i386_runner.sh dist/libexec/i386_probe)
echo "exercise $exercise ($abi${runner:+, 32-bit programs through $runner}), $rounds rounds," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores, grader run as: ${run[*]}"

# measure LABEL GRADE_OPTIONS...: ROUNDS runs, their times and median.
measure() {
    local label=$1
    shift
    local times=() round start end
    for round in $(seq 1 "$rounds"); do
        start=$(date +%s.%N)
        if ! "${run[@]}" --seed "$round" "$@" "$exercise" "$solution" >/dev/null; then
            echo "bench.sh: the reference failed ($label, round $round)" >&2
            exit 1
        fi
        end=$(date +%s.%N)
        times+=("$(echo "$end - $start" | bc)")
    done
    printf '%-28s %s  median %.2f s\n' "$label" \
        "$(printf '%.2f ' "${times[@]}")" \
        "$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')"
}

measure "as a learner runs it"
if [ "$abi" = "i386" ]; then
    measure "i386 only${runner:+ ($runner)}" --abi i386
fi
measure "x86-64 only" --abi x86_64
