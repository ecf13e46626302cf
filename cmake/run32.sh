#!/usr/bin/env bash
# run32: runs a program of either ABI on this machine, a 32-bit x86 one
# through qemu-i386 when the kernel cannot run it itself. Staged as
# dist/bin/run32.
#
#   run32 PROGRAM [ARGS...]
#       runs PROGRAM; its exit status is run32's
#   run32 --gdb [GDB OPTIONS...] PROGRAM [ARGS...]
#       starts PROGRAM under gdb: `gdb --args` where it runs directly; where
#       it is emulated, qemu-i386 waits for gdb on a free port and gdb
#       connects to it (`target remote`), the program stopped at its first
#       instruction (`continue` runs it). Options before PROGRAM that start
#       with "-" go to gdb (-ex, -x, -iex and -ix take the next word too).
#
# Whether the kernel runs 32-bit programs is asked of the 32-bit loader
# (/lib/ld-linux.so.2, present wherever 32-bit programs are built);
# RUN32_EMULATE=1 takes the emulator without asking.
set -u

usage() {
    echo "usage: run32 PROGRAM [ARGS...]" >&2
    echo "       run32 --gdb [GDB OPTIONS...] PROGRAM [ARGS...]" >&2
    exit 2
}

gdb_mode=0
gdb_opts=()
if [ "${1:-}" = --gdb ]; then
    gdb_mode=1
    shift
    while [ $# -gt 0 ]; do
        case $1 in
        -ex | -x | -iex | -ix | -eval-command | -command | --eval-command | --command)
            [ $# -ge 2 ] || usage
            gdb_opts+=("$1" "$2")
            shift 2
            ;;
        --)
            shift
            break
            ;;
        -*)
            gdb_opts+=("$1")
            shift
            ;;
        *) break ;;
        esac
    done
fi
[ $# -ge 1 ] || usage
program=$1
shift
case $program in
--help | -h) usage ;;
esac
if [ ! -f "$program" ]; then
    echo "run32: $program: no such file" >&2
    exit 127
fi

# Emulated only when the program is 32-bit x86 (ELF class 1, machine 3) and
# the kernel cannot run such programs.
is_i386() {
    local head
    head=$(od -An -tx1 -N20 "$1" 2>/dev/null | tr -d ' \n')
    # 7f 45 4c 46 (ELF), class 01 at byte 4, machine 03 00 at bytes 18-19.
    [ "${head:0:10}" = 7f454c4601 ] && [ "${head:36:4}" = 0300 ]
}
kernel_runs_i386() {
    [ "${RUN32_EMULATE:-0}" != 1 ] && /lib/ld-linux.so.2 --version >/dev/null 2>&1
}
emulate=0
if is_i386 "$program" && ! kernel_runs_i386; then
    emulate=1
    if ! command -v qemu-i386 >/dev/null 2>&1; then
        echo "run32: this kernel does not run 32-bit programs and qemu-i386 is missing" \
            "(Debian package qemu-user)" >&2
        exit 127
    fi
fi

# A program named without a slash is the file in this directory, as for
# gdb and qemu-i386, not one found on PATH.
case $program in
*/*) ;;
*) program=./$program ;;
esac

if [ $gdb_mode -eq 0 ]; then
    if [ $emulate -eq 1 ]; then
        exec qemu-i386 "$program" "$@"
    fi
    exec "$program" "$@"
fi

if ! command -v gdb >/dev/null 2>&1; then
    echo "run32: gdb is missing (Debian package gdb)" >&2
    exit 127
fi
if [ $emulate -eq 0 ]; then
    exec gdb "${gdb_opts[@]}" --args "$program" "$@"
fi

# listening PORT: whether a TCP socket listens on PORT here.
listening() {
    local hex
    hex=$(printf '%04X' "$1")
    cat /proc/net/tcp /proc/net/tcp6 2>/dev/null |
        awk -v p=":$hex" '$2 ~ p"$" && $4 == "0A" {found = 1} END {exit !found}'
}

# The emulator waits for gdb on the first free port from 1234 on; a port
# taken between the look and the start makes qemu-i386 stop, and the next
# one is tried.
qemu_pid=""
cleanup() {
    if [ -n "$qemu_pid" ] && kill -0 "$qemu_pid" 2>/dev/null; then
        kill "$qemu_pid" 2>/dev/null
        wait "$qemu_pid" 2>/dev/null
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
port=""
for candidate in $(seq 1234 1333); do
    listening "$candidate" && continue
    # The program reads this standard input, not the empty one a command
    # started in the background would get.
    qemu-i386 -g "$candidate" "$program" "$@" <&0 &
    qemu_pid=$!
    for _ in $(seq 100); do
        if listening "$candidate"; then
            port=$candidate
            break
        fi
        kill -0 "$qemu_pid" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$port" ] && break
    cleanup
    qemu_pid=""
done
if [ -z "$port" ]; then
    echo "run32: qemu-i386 could not wait for gdb on any port from 1234 to 1333" >&2
    exit 1
fi
echo "run32: $program runs in qemu-i386, waiting for gdb on port $port;" \
    "it is stopped at its first instruction: 'continue' runs it" >&2
gdb -ex "target remote :$port" "${gdb_opts[@]}" "$program"
