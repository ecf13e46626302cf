#!/usr/bin/env bash
# Builds and runs the whole suite in each tree through its presets
# (CMakePresets.json: configure, build, test), reading each tree's results
# from the JUnit file CTest writes (build/TREE/junit.xml). Ends with one line
# for all trees, "N passed, M failed"; exits non-zero on any failure.
#
#   scripts/test.sh                    x86_64, i386, sanitize, i386-sanitize
#   scripts/test.sh TREE...            only those trees
#   scripts/test.sh --memcheck [TREE...]
#                                      also the i386 suite under valgrind's
#                                      memcheck (the i386 tree is run first
#                                      when it is not among the trees), where
#                                      valgrind can run 32-bit programs
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

usage() {
    echo "usage: scripts/test.sh [--memcheck] [TREE...]" >&2
    echo "  trees: x86_64 i386 sanitize i386-sanitize" >&2
    exit 2
}

memcheck=0
trees=()
for arg in "$@"; do
    case $arg in
    --memcheck) memcheck=1 ;;
    x86_64 | i386 | sanitize | i386-sanitize) trees+=("$arg") ;;
    *) usage ;;
    esac
done
[ ${#trees[@]} -gt 0 ] || trees=(x86_64 i386 sanitize i386-sanitize)
if [ $memcheck -eq 1 ] && [[ " ${trees[*]} " != *" i386 "* ]]; then
    trees=(i386 "${trees[@]}")
fi

scripts/setup.sh || exit 1

passed=0
failed=0
status=0
timings=()

# Prints "P F S" for a JUnit file: its passed, failed and skipped tests.
results() {
    python3 - "$1" <<'EOF'
import sys
import xml.etree.ElementTree as ET

counts = {"passed": 0, "failed": 0, "skipped": 0}
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    if case.find("failure") is not None or case.find("error") is not None:
        counts["failed"] += 1
    elif case.find("skipped") is not None or case.get("status") in ("notrun", "disabled"):
        counts["skipped"] += 1
    else:
        counts["passed"] += 1
print(counts["passed"], counts["failed"], counts["skipped"])
EOF
}

# Adds the results of one run (its name and JUnit file) to the totals.
count() {
    local name=$1 junit=$2 p f s
    if [ ! -s "$junit" ] || ! read -r p f s < <(results "$junit"); then
        echo "$name: no test results ($junit)"
        status=1
        return
    fi
    echo "$name: $p passed, $f failed, $s skipped"
    passed=$((passed + p))
    failed=$((failed + f))
    [ "$f" -eq 0 ] || status=1
}

# First every tree is configured and built; then, when both staging trees
# are among them, dist/ is staged from them as scripts/build.sh stages it, so
# that the tests of what a learner gets (the READMEs' commands, the tour, the
# gdb walkthrough) run on it; then each tree's tests.
declare -A build_seconds
ready=()
for tree in "${trees[@]}"; do
    echo "=== $tree: build ==="
    mkdir -p "build/$tree"
    log="build/$tree-build.log"
    start=$(date +%s)
    if ! cmake --preset "$tree" >"$log" 2>&1 || ! cmake --build --preset "$tree" >>"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$tree: configure or build failed (log: $log)"
        status=1
        continue
    fi
    build_seconds[$tree]=$(($(date +%s) - start))
    ready+=("$tree")
done

if [[ " ${ready[*]} " == *" x86_64 "* && " ${ready[*]} " == *" i386 "* ]]; then
    echo "=== staging dist/ ==="
    scripts/lib/stage.sh || status=1
fi

for tree in "${ready[@]}"; do
    echo "=== $tree: tests ==="
    junit="build/$tree/junit.xml"
    rm -f "$junit"
    start=$(date +%s)
    ctest --preset "$tree"
    count "$tree" "$junit"
    timings+=("$tree: build ${build_seconds[$tree]} s, test $(($(date +%s) - start)) s")
done

# The i386 suite once more under valgrind's memcheck, one valgrind per test
# program (scripts/memcheck.py; valgrind's settings in cmake/Collection.cmake);
# tests labelled no_memcheck say where the label is set why they cannot run
# under it. Valgrind runs 32-bit programs only where the kernel itself runs
# them: on a kernel without 32-bit support (where the tree runs its tests
# through qemu-i386) its x86 tool cannot start, and the run is left out with
# the reason.
if [ $memcheck -eq 1 ]; then
    echo "=== i386 under memcheck ==="
    probe=build/i386/libexec/i386_probe
    junit=build/i386/memcheck-junit.xml
    rm -f "$junit"
    if [ ! -x "$probe" ]; then
        echo "i386 under memcheck: the i386 tree is not built"
        status=1
    elif ! why=$(valgrind -q "$probe" 2>&1); then
        echo "i386 under memcheck: left out, valgrind cannot run 32-bit programs on this machine:"
        echo "  $why"
    else
        start=$(date +%s)
        scripts/memcheck.py build/i386 -j 2 --junit "$junit" || status=1
        count "i386 under memcheck" "$junit"
        timings+=("i386 under memcheck: $(($(date +%s) - start)) s")
    fi
fi

echo
echo "=== all runs ==="
for line in "${timings[@]}"; do
    echo "$line"
done
echo "$passed passed, $failed failed"
exit $status
