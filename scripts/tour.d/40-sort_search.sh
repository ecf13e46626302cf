#!/usr/bin/env bash
# libsortsearch from C: a learner's program types six numbers, sorts them with
# quicksort, prints them and looks one up. The program supplies my_atoi
# (built from strings/companions/my_atoi.cpp); the library finds it when it is loaded.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/session.c" <<'C'
#include <stdio.h>
#include <my_atoi.h>
#include <sortsearch.h>
int main(void) {
    int arr[16], n = 0;
    input(arr, &n, 16);
    quicksort(arr, 0, n - 1);
    display_array(arr, n);
    printf("\nbinary_search(42) = %d, linear_search(7) = %d\n",
           binary_search(arr, 0, n - 1, 42), linear_search(arr, n, 7));
    return 0;
}
C
g++ -m32 -c -fno-exceptions -fno-rtti -Iinclude -Istrings/include strings/companions/my_atoi.cpp \
    -o "$work/my_atoi.o"
$CC32 -I"$DIST/include/sort_search" -I"$DIST/include" -Istrings/include "$work/session.c" \
    "$work/my_atoi.o" -L"$DIST/lib" -l:libsortsearch.so -Wl,-rpath,"$DIST/lib" -o "$work/session"
echo "libsortsearch.so (i386), typing 6, then 42 -7 13 oops 0 99:"
printf '6\n42\n-7\n13\noops\n0\n99\n' | $RUN32 "$work/session"
