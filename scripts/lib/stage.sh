#!/usr/bin/env bash
# Stages dist/ anew from the two built staging trees, build/x86_64 and
# build/i386: every deliverable in the ABI it is shipped in, both ABIs under
# dist/x86_64 and dist/i386, headers, examples, the playground and the gdb
# commands. scripts/build.sh and scripts/test.sh both stage through it.
set -euo pipefail
cd "$(dirname "$0")/../.."

rm -rf dist
for tree in x86_64 i386; do
    cmake --install "build/$tree" --prefix dist >/dev/null
done
echo "Staged $(find dist -type f | wc -l) files into dist/"
