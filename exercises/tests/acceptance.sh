#!/usr/bin/env bash
# The grader's acceptance tests, one step per call, run on the staged dist/
# with this folder's solutions (each a learner's file with one known fault,
# or none).
#
# Usage: acceptance.sh DIST STEP
#   correct      a partition written from its contract passes: exit 0
#   i_at_low     i starting at low fails, with the case named
#   null_deref   crashes reported per case, the count of cases unchanged
#   endless      an endless loop reported as timing out
#   past_high    a write past high reported with its file and line
#   dlsym        a solution calling dlsym refused
#   json         --json writes Exercism's version 3 results
#   stubs        every exercise's stub, graded as it is, exits non-zero
#   enqueue      a correct enqueue passes, one refusing at nine fails
#   leak         a removal that forgets to free its node is reported
#   leak_x86_64  memory lost by an i386 solution is found by the x86-64 run
# Exits 77 (skipped) when DIST is not staged.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$0")
if [ $# -ne 2 ]; then
    echo "usage: $name DIST STEP" >&2
    exit 2
fi
dist=$1
step=$2
grade=$dist/bin/grade
if [ ! -x "$grade" ] || [ ! -f "$dist/libexec/grade/exercises.txt" ]; then
    echo "$name: $dist is not staged; skipped"
    exit 77
fi
failures=0
seed=4242
out=$(mktemp)
trap 'rm -f "$out" "$out.json"' EXIT

fail() {
    echo "$name: $step: $*" >&2
    failures=$((failures + 1))
}

# grade_ok EXPECTED_STATUS ARGS...: runs the grader, its output in $out.
grade_status() {
    local want=$1
    shift
    "$grade" --seed "$seed" "$@" >"$out" 2>&1
    local got=$?
    cat "$out"
    if [ "$got" -ne "$want" ]; then
        fail "grade $* exited $got, expected $want"
    fi
}

expect_line() {
    if ! grep -qF -- "$1" "$out"; then
        fail "no line with: $1"
    fi
}

# The count of the last line, "N passed, M failed", as N+M.
case_count() {
    tail -n 1 "$1" | sed -E 's/^([0-9]+) passed, ([0-9]+) failed$/\1 \2/' |
        awk 'NF == 2 { print $1 + $2 }'
}

partition=$here/sort_partition
case $step in
correct)
    grade_status 0 sort/partition "$partition/correct.c"
    tail -n 1 "$out" | grep -qE '^[0-9]+ passed, 0 failed$' || fail "last line is not N passed, 0 failed"
    ;;
i_at_low)
    grade_status 1 sort/partition "$partition/i_at_low.c"
    expect_line "FAILED partition of [3 1 2] from low 0 to high 2"
    expect_line "^ first difference"
    ;;
null_deref)
    "$grade" --seed "$seed" sort/partition "$partition/correct.c" >"$out.json" 2>&1
    all=$(case_count "$out.json")
    grade_status 1 sort/partition "$partition/null_deref.c"
    crashed=$(grep -c '^  crashed (SIGSEGV) at .*null_deref.c:[0-9]* in partition$' "$out")
    [ "$crashed" = "$all" ] || fail "$crashed cases reported as crashed, expected $all"
    [ "$(case_count "$out")" = "$all" ] || fail "the count of cases is not $all"
    tail -n 1 "$out" | grep -qx "0 passed, $all failed" || fail "last line is not 0 passed, $all failed"
    ;;
endless)
    grade_status 1 --timeout 1 sort/partition "$partition/endless.c"
    expect_line "timed out: no result within 1 s"
    ;;
past_high)
    grade_status 1 sort/partition "$partition/past_high.c"
    grep -qE 'heap-buffer-overflow \(WRITE of size 4\) at .*past_high\.c:[0-9]+ in partition' "$out" ||
        fail "no heap-buffer-overflow reported at past_high.c:LINE"
    ;;
dlsym)
    grade_status 1 sort/partition "$partition/via_dlsym.c"
    expect_line "via_dlsym.c is refused: it calls dlsym"
    ;;
json)
    "$grade" --seed "$seed" --json "$out.json" sort/partition "$partition/i_at_low.c" >"$out" 2>&1
    python3 - "$out.json" <<'PY' || fail "the JSON results are not Exercism's version 3"
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc["version"] == 3 and doc["status"] == "fail", doc.get("status")
assert doc["tests"], "no tests"
for t in doc["tests"]:
    assert set(t) >= {"name", "status", "output"}, t
    assert t["status"] in ("pass", "fail", "error"), t
    assert (t["status"] == "pass") == ("message" not in t), t
names = [t["name"] for t in doc["tests"]]
assert "partition of [3 1 2] from low 0 to high 2" in names
PY
    ;;
stubs)
    "$grade" --list >"$out" || fail "grade --list failed"
    while read -r exercise; do
        if "$grade" --seed "$seed" "$exercise" "$dist/exercises/$exercise/solution.c" >/dev/null 2>&1; then
            fail "the stub of $exercise passes"
        fi
    done <"$out"
    ;;
enqueue)
    grade_status 0 queue/enqueue "$here/queue_enqueue/correct.c"
    grade_status 1 queue/enqueue "$here/queue_enqueue/full_at_nine.c"
    ;;
leak)
    grade_status 1 sll/delete_at_middle "$here/../sll/delete_at_middle/wrong/no_free.c"
    expect_line "memory leak: the node [2] was unlinked but never freed"
    ;;
leak_x86_64)
    grade_status 1 sll/insert_n_pos "$here/sll_insert_n_pos/scratch_leak.c"
    expect_line "(in the x86-64 run)"
    grep -q "^  memory leak (.* bytes in 1 blocks)" "$out" || fail "no memory leak reported"
    ;;
*)
    echo "$name: unknown step $step" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ]
