#!/bin/sh
# Prints the command prefix that runs a 32-bit x86 program on this machine:
# an empty line when the kernel runs such programs directly, "qemu-i386"
# when they must go through the emulator. The configure step of the i386
# trees, the tour, the playground launcher and the examples' Makefile all ask
# this script with the same probe, so they always agree.
#
# Usage: i386_runner.sh [--force-emulator] PROBE
#   PROBE             a 32-bit program that exits with status 0 (i386_probe,
#                     built from cmake/i386_probe.c and staged beside this
#                     script in dist/libexec/)
#   --force-emulator  answer qemu-i386 without trying the direct way
# Exits 1, with the reason on standard error, when neither way works.
set -eu

force=0
if [ "${1:-}" = "--force-emulator" ]; then
    force=1
    shift
fi
if [ $# -ne 1 ]; then
    echo "usage: i386_runner.sh [--force-emulator] PROBE" >&2
    exit 2
fi
probe=$1
if [ ! -x "$probe" ]; then
    echo "i386_runner: no probe program at $probe" >&2
    exit 1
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
