#!/usr/bin/env bash
# Builds and runs the whole suite in the x86_64, i386 and sanitize trees, then
# the i386 suite under valgrind's memcheck. Exits non-zero on any failure;
# ends with the summary of all four runs.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

scripts/setup.sh || exit 1

total=0
failed=0
status=0
built=()
runs=(x86_64 i386 sanitize)
# Adds the summary line of a ctest log to the totals.
count() {
    local line
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
    if [ -z "$line" ]; then
        status=1
        return
    fi
    failed=$((failed + $(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")))
    total=$((total + $(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")))
}

for tree in "${runs[@]}"; do
    echo "=== $tree ==="
    log="build/$tree-test.log"
    mkdir -p build
    if ! cmake --preset "$tree" >/dev/null || ! cmake --build --preset "$tree"; then
        echo "$tree: build failed"
        status=1
        continue
    fi
    built+=("$tree")
    ctest --preset "$tree" 2>&1 | tee "$log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    count "$log"
done

# The i386 suite once more under valgrind's memcheck, one valgrind per test
# program (scripts/memcheck.py; valgrind's settings in cmake/Collection.cmake);
# tests labelled no_memcheck say where the label is set why they cannot run
# under it. Any error or leak fails the run of its program. Valgrind runs 32-bit
# programs only where the kernel itself runs them: on a kernel without 32-bit
# support (where the tree runs its tests through qemu-i386) its x86 tool
# cannot start, and the run is left out with a note.
echo "=== i386 under memcheck ==="
log=build/i386-memcheck.log
probe=build/i386/run_probe/probe
if [[ " ${built[*]} " != *" i386 "* ]]; then
    echo "i386: not built, nothing to check"
    status=1
elif ! why=$(valgrind -q "$probe" 2>&1); then
    echo "i386 under memcheck: left out, valgrind cannot run 32-bit programs on this machine:"
    echo "  $why"
else
    start=$(date +%s)
    scripts/memcheck.py build/i386 -j 2 2>&1 | tee "$log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    echo "memcheck run: $(($(date +%s) - start)) s"
    count "$log"
    runs+=("i386 under memcheck")
fi

echo
echo "=== all runs ($(IFS=,; echo "${runs[*]}" | sed 's/,/, /g')) ==="
if [ "$total" -gt 0 ]; then
    percent=$(( (total - failed) * 100 / total ))
else
    percent=0
    status=1
fi
echo "${percent}% tests passed, ${failed} tests failed out of ${total}"
exit $status
