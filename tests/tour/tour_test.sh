#!/usr/bin/env bash
# tour_test.sh ROOT WORKDIR EXPECTED: checks scripts/tour.sh from a learner's
# side: --list names every piece, a piece run alone prints exactly EXPECTED
# (its echoed command, typed lines, output and notice line), a piece that
# builds an example leaves dist/ unchanged, an unknown piece is refused, and
# every piece ends with one notice line.
set -uo pipefail
root=$1 work=$2 expected=$3
cd "$root" || exit 1
if [ ! -d dist/bin ] || [ ! -d dist/lib ] || [ ! -x dist/libexec/i386_runner.sh ]; then
    echo "SKIP: dist/ is not staged (scripts/build.sh stages it)"
    exit 77
fi
fail=0
check() { # check WHAT: report a failed check
    echo "FAIL: $1"
    fail=1
}
export TOUR_WORK=$work

# --list: one line per piece file, in order, name then topic.
want=$(for f in scripts/tour.d/[0-9]*.sh; do b=$(basename "$f" .sh); echo "${b#*-}"; done)
got=$(scripts/tour.sh --list) || check "--list exits with status $?"
[ "$(echo "$got" | awk '{print $1}')" = "$want" ] || check "--list names: got
$got"
if echo "$got" | awk 'NF < 2 {bad=1} END {exit !bad}'; then
    check "--list has a piece without a topic"
fi

# One piece alone, byte for byte; the emulator prefix, where there is one,
# is not part of the expected text.
out=$(scripts/tour.sh hill_cipher 2>&1) || check "hill_cipher piece exits with status $?"
out=${out//qemu-i386 /}
if [ "$out" != "$(cat "$expected")" ]; then
    check "hill_cipher piece output differs:"
    diff <(echo "$out") "$expected"
fi

# A piece that builds an example leaves dist/ as it was: the program goes
# under the tour's work directory, not into dist/examples/.
before=$(find dist | sort)
out=$(scripts/tour.sh bits 2>&1) || check "bits piece exits with status $?: $out"
after=$(find dist | sort)
if [ "$before" != "$after" ]; then
    check "the bits piece changed dist/:"
    diff <(echo "$before") <(echo "$after")
fi
[ -x "$work/examples/i386/bits" ] || check "the bits example is not in $work/examples/i386/"
echo "$out" | grep -q "^\$ make .* OUT=$work/examples/i386 .*$work/examples/i386/bits\$" ||
    check "the bits piece does not show the make line with OUT: $out"

# An unknown piece: refused with a reason and status 2, nothing run.
err=$(scripts/tour.sh no_such_piece 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || check "unknown piece: status $status"
echo "$err" | grep -q "^tour: no piece named 'no_such_piece'" || check "unknown piece: $err"

# Every piece says what to notice, exactly once.
for f in scripts/tour.d/[0-9]*.sh; do
    n=$(grep -c '^notice ' "$f")
    [ "$n" -eq 1 ] || check "$f has $n notice lines"
done
exit $fail
