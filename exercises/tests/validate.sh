#!/usr/bin/env bash
# Validates every exercise with the staged grader: dist/bin/grade
# --validate --source EXERCISES. Exits 77 (skipped) when DIST is not staged.
#
# Usage: validate.sh DIST EXERCISES
set -uo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $(basename "$0") DIST EXERCISES" >&2
    exit 2
fi
if [ ! -f "$1/libexec/grade/exercises.txt" ]; then
    echo "$(basename "$0"): $1 is not staged; skipped"
    exit 77
fi
exec "$1/bin/grade" --validate --source "$2"
