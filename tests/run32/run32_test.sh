#!/usr/bin/env bash
# run32_test.sh RUN32 ABI WORKDIR: runs a program of this tree's ABI through
# run32 as a learner does, from another directory: its arguments, standard
# input and exit status pass through; --gdb starts it under gdb, directly
# for an x86-64 program, in qemu-i386 for a 32-bit one when emulated (forced
# with RUN32_EMULATE=1, so the emulated path is checked on any kernel); and
# the refusals (no program, no such file) say why.
set -uo pipefail
run32=$1 abi=$2 work=$3
rm -rf "$work"
mkdir -p "$work/elsewhere"
fail=0
check() { # check WHAT: report a failed check
    echo "FAIL: $1"
    fail=1
}
m32=()
[ "$abi" = i386 ] && m32=(-m32)
cat >"$work/hello.c" <<'C'
#include <stdio.h>
int main(int argc, char **argv) {
    char line[32] = "";
    if (!fgets(line, sizeof line, stdin))
        line[0] = '\0';
    printf("hello from %d bits:", (int)(8 * sizeof(void *)));
    for (int i = 1; i < argc; ++i)
        printf(" [%s]", argv[i]);
    printf(" typed %s", line);
    return argc + 40;
}
C
gcc "${m32[@]}" -g -O0 "$work/hello.c" -o "$work/hello" || exit 1
want_bits=64
[ "$abi" = i386 ] && want_bits=32

# Run from another directory, with arguments (one with a blank), typed input
# and the exit status (argc + 40).
for emulate in 0 1; do
    [ "$abi" = x86_64 ] && [ $emulate -eq 1 ] && continue
    out=$(cd "$work/elsewhere" && printf 'abc\n' |
        RUN32_EMULATE=$emulate "$run32" "$work/hello" one 'two words')
    status=$?
    [ "$out" = "hello from $want_bits bits: [one] [two words] typed abc" ] ||
        check "RUN32_EMULATE=$emulate: printed '$out'"
    [ $status -eq 43 ] || check "RUN32_EMULATE=$emulate: exit status $status, not 43"
done

# A program named without a slash is the one in this directory.
out=$(cd "$work" && "$run32" hello </dev/null)
[ $? -eq 41 ] && [ "$out" = "hello from $want_bits bits: typed " ] ||
    check "a program named without ./: '$out'"

# Under gdb, in batch mode: stopped in main with its arguments, then run to
# the end. Emulated, the program waits at its first instruction ('continue');
# directly, gdb starts it ('run').
if command -v gdb >/dev/null; then
    if [ "$abi" = i386 ]; then
        modes=("1 continue")
    else
        modes=("0 run")
    fi
    for mode in "${modes[@]}"; do
        set -- $mode
        out=$(cd "$work" && printf 'xyz\n' | RUN32_EMULATE=$1 timeout 120 "$run32" --gdb -nx -batch \
            -ex 'break main' -ex "$2" -ex 'print argc' -ex continue ./hello a b 2>&1)
        echo "$out" | grep -q '^\$1 = 3$' || check "--gdb ($2): argc not seen in main: $out"
        echo "$out" | grep -q 'hello from '"$want_bits"' bits: \[a\] \[b\] typed xyz' ||
            check "--gdb ($2): the program's output is missing: $out"
        echo "$out" | grep -q 'exited with code 053' || check "--gdb ($2): exit code 43 not seen: $out"
        if [ "$1" = 1 ]; then
            echo "$out" | grep -q 'waiting for gdb on port [0-9]' || check "--gdb: no port named: $out"
        fi
    done
    # Two programs under gdb at once take two ports.
    if [ "$abi" = i386 ]; then
        (cd "$work" && RUN32_EMULATE=1 timeout 120 "$run32" --gdb -nx -batch -ex 'shell sleep 3' \
            -ex continue ./hello </dev/null >"$work/first.log" 2>&1) &
        first=$!
        sleep 1
        out=$(cd "$work" && RUN32_EMULATE=1 timeout 120 "$run32" --gdb -nx -batch -ex continue \
            ./hello </dev/null 2>&1)
        wait $first
        p1=$(grep -o 'port [0-9]*' "$work/first.log")
        p2=$(echo "$out" | grep -o 'port [0-9]*')
        [ -n "$p1" ] && [ -n "$p2" ] && [ "$p1" != "$p2" ] ||
            check "two sessions at once: '$p1' and '$p2'"
        grep -q 'exited with code 051' "$work/first.log" || check "first session: $(cat "$work/first.log")"
    fi
else
    echo "note: gdb missing, --gdb not checked"
fi

# Refusals.
err=$("$run32" 2>&1)
[ $? -eq 2 ] && echo "$err" | grep -q '^usage: run32 PROGRAM' || check "no program: $err"
err=$("$run32" "$work/no_such" 2>&1)
[ $? -eq 127 ] && [ "$err" = "run32: $work/no_such: no such file" ] || check "missing program: $err"
exit $fail
