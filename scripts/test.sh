#!/usr/bin/env bash
# Builds and runs the whole suite in the x86_64, i386 and sanitize trees.
# Exits non-zero on any failure; ends with the summary of all three trees.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

scripts/setup.sh || exit 1

total=0
failed=0
status=0
for tree in x86_64 i386 sanitize; do
    echo "=== $tree ==="
    log="build/$tree-test.log"
    mkdir -p build
    if ! cmake --preset "$tree" >/dev/null || ! cmake --build --preset "$tree"; then
        echo "$tree: build failed"
        status=1
        continue
    fi
    ctest --preset "$tree" 2>&1 | tee "$log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
    if [ -z "$line" ]; then
        status=1
        continue
    fi
    failed=$((failed + $(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")))
    total=$((total + $(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")))
done

echo
echo "=== all trees (x86_64, i386, sanitize) ==="
if [ "$total" -gt 0 ]; then
    percent=$(( (total - failed) * 100 / total ))
else
    percent=0
    status=1
fi
echo "${percent}% tests passed, ${failed} tests failed out of ${total}"
exit $status
