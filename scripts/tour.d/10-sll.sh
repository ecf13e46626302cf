#!/usr/bin/env bash
# libsll from C: a learner's program built against the staged header and
# library, typing 1 2 3 and 4 at the prompts.
set -euo pipefail
cd "$(dirname "$0")/../.."

echo "libsll: three values appended, one in the middle, a refused position,"
echo "the head removed, a value that is not there ($DIST/lib/libsll.so)"
$CC32 -I"$DIST/include" sll/tests/c_user.c -L"$DIST/lib" -lsll -Wl,-rpath,"$DIST/lib" \
    -o "$TOUR_TMP/sll_user"
echo "1 2 3 4" | $RUN32 "$TOUR_TMP/sll_user"
