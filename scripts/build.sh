#!/usr/bin/env bash
# Builds both ABIs, stages every deliverable into dist/ and runs the tour.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
for tree in x86_64 i386; do
    cmake --preset "$tree" >/dev/null
    cmake --build --preset "$tree"
done

scripts/lib/stage.sh
echo "Play with them: dist/bin/playground (see kit/playground/README.md)"

scripts/tour.sh
