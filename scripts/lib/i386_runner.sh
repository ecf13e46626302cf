#!/usr/bin/env bash
# Prints the command prefix that runs a 32-bit x86 program on this machine:
# an empty line when the kernel runs such programs directly, "qemu-i386"
# when they must go through the emulator. The tour and CMake's configure step
# both ask this script, so they always agree.
#
# Usage: i386_runner.sh [--force-emulator] [PROBE]
#   PROBE             a 32-bit program that exits with status 0; without it
#                     the script compiles one with `${CC:-gcc} -m32`
#   --force-emulator  answer qemu-i386 without trying the direct way
# Exits 1, with the reason on standard error, when neither way works.
set -euo pipefail

force=0
if [ "${1:-}" = "--force-emulator" ]; then
    force=1
    shift
fi
probe=${1:-}

work=""
cleanup() {
    if [ -n "$work" ]; then
        rm -rf "$work"
    fi
}
trap cleanup EXIT

if [ -z "$probe" ]; then
    work=$(mktemp -d)
    probe="$work/probe"
    if ! printf 'int main(void) { return 0; }\n' |
        "${CC:-gcc}" -m32 -x c - -o "$probe" 2>"$work/cc.log"; then
        echo "i386_runner: cannot build a 32-bit program with ${CC:-gcc} -m32:" >&2
        cat "$work/cc.log" >&2
        exit 1
    fi
fi

if [ "$force" -eq 0 ] && "$probe" >/dev/null 2>&1; then
    echo ""
    exit 0
fi
if ! command -v qemu-i386 >/dev/null 2>&1; then
    echo "i386_runner: this kernel does not run 32-bit programs and qemu-i386 is missing" \
        "(Debian package qemu-user)" >&2
    exit 1
fi
if ! qemu-i386 "$probe" >/dev/null 2>&1; then
    echo "i386_runner: qemu-i386 cannot run $probe" >&2
    exit 1
fi
echo "qemu-i386"
