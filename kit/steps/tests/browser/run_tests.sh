#!/usr/bin/env bash
# Runs the step-through page's browser tests on a staged dist/ (node's test
# runner, headless chromium). Exits 77 (skipped) when dist/ is not staged
# or the npm packages are not installed (scripts/setup.sh installs them).
#
# usage: run_tests.sh DIST
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dist=$(cd "${1:?usage: run_tests.sh DIST}" 2>/dev/null && pwd) || {
    echo "run_tests.sh: $1 is not staged (cmake --install build/x86_64 --prefix dist, then i386)" >&2
    exit 77
}
if [ ! -x "$dist/bin/playground" ] || [ ! -f "$dist/share/steps/page.html" ] ||
    [ ! -x "$dist/libexec/playground/sll" ] || [ ! -x "$dist/libexec/playground/rbtree" ]; then
    echo "run_tests.sh: $dist lacks the playground or the page (stage both trees)" >&2
    exit 77
fi
if [ ! -d "$here/node_modules/playwright-core" ] || [ ! -d "$here/node_modules/@axe-core/playwright" ]; then
    echo "run_tests.sh: the npm packages are missing in $here (run scripts/setup.sh)" >&2
    exit 77
fi
cd "$here" || exit 1
STEPS_DIST=$dist exec node --test --test-concurrency=1 page.test.mjs
