#!/usr/bin/env bash
# A tour of what the collection delivers: each piece in scripts/tour.d/ runs
# one subsystem from the staged files in dist/, showing every command it runs,
# every line it types, and one "notice:" line on what to look at.
#
#   scripts/tour.sh               every piece, in order
#   scripts/tour.sh --list        the pieces' names, one per line, with their topic
#   scripts/tour.sh PIECE...      only those pieces (names as --list prints them)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/tour.sh [--list | PIECE...]" >&2
    exit 2
}

# A piece's name is its file name without the order prefix and ".sh";
# its topic is the first comment line after the shebang-free header.
pieces=(scripts/tour.d/[0-9]*.sh)
piece_name() {
    local base
    base=$(basename "$1" .sh)
    echo "${base#*-}"
}
piece_topic() {
    sed -n '2s/^# //p' "$1"
}

chosen=()
if [ $# -eq 1 ] && [ "$1" = --list ]; then
    for p in "${pieces[@]}"; do
        printf '%-18s %s\n' "$(piece_name "$p")" "$(piece_topic "$p")"
    done
    exit 0
fi
for arg in "$@"; do
    found=""
    for p in "${pieces[@]}"; do
        [ "$(piece_name "$p")" = "$arg" ] && found=$p
    done
    if [ -z "$found" ]; then
        echo "tour: no piece named '$arg' (scripts/tour.sh --list shows them)" >&2
        usage
    fi
    chosen+=("$found")
done
[ ${#chosen[@]} -gt 0 ] || chosen=("${pieces[@]}")

if [ ! -d dist/lib ] || [ ! -d dist/bin ] || [ ! -x dist/libexec/i386_runner.sh ]; then
    echo "tour: dist/ is not staged; run scripts/build.sh first" >&2
    exit 1
fi

# Work directories live under build/tour/, so every echoed command can be
# replayed from the repository's root after the tour.
export TOUR_WORK=${TOUR_WORK:-build/tour}
mkdir -p "$TOUR_WORK"

# 32-bit programs run directly where the kernel allows it, else emulated:
# the runner and probe staged in dist/libexec/, as the configure step asks them.
cc32=(gcc -m32)
runner=$(dist/libexec/i386_runner.sh dist/libexec/i386_probe)
run32=()
# shellcheck disable=SC2034 # read by the pieces
[ -z "$runner" ] || run32=("$runner")

for p in "${chosen[@]}"; do
    echo
    echo "################ $(piece_name "$p"): $(piece_topic "$p")"
    (
        # shellcheck source=scripts/tour.d/tour_lib.bash
        source scripts/tour.d/tour_lib.bash
        # shellcheck disable=SC1090 # one of the pieces listed above
        source "$p"
    )
done
