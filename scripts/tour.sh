#!/usr/bin/env bash
# A short tour of what the collection delivers: each piece in scripts/tour.d/
# runs one subsystem from the staged files in dist/.
set -euo pipefail
cd "$(dirname "$0")/.."

export DIST="$PWD/dist"
export CC32="gcc -m32"
# 32-bit programs run directly where the kernel allows it, else emulated.
probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
export TOUR_TMP="$probe_dir"
printf 'int main(void){return 0;}\n' > "$probe_dir/probe.c"
$CC32 "$probe_dir/probe.c" -o "$probe_dir/probe"
if "$probe_dir/probe" 2>/dev/null; then RUN32=""; else RUN32="qemu-i386"; fi
export RUN32

for piece in scripts/tour.d/*.sh; do
    [ -e "$piece" ] || continue
    echo
    echo "################ $(basename "$piece" .sh)"
    bash "$piece"
done
