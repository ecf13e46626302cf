#!/usr/bin/env bash
# Bit operations: a C driver calls a few operations of libbits and prints the
# words in hexadecimal.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/bits.c" <<'C'
#include <stdio.h>
#include <bitops.h>
#define WORD(call) printf("%-36s = 0x%08x\n", #call, call)
#define COUNT(call) printf("%-36s = %d\n", #call, call)
int main(void) {
    WORD(bit_copy(0xf0, 0x00, 4, 7, 3));
    WORD(setbits(0xff, 3, 4, 0x5));
    WORD(invert(0x0, 7, 4));
    WORD(left_rotate_n_bits(0x80000001, 4));
    WORD(right_rotate_n_bits(0x1, -4));
    WORD(odd_bit_toggle(0xffffffff));
    COUNT(cnt_leading_cleared_bits(0x00ff0000));
    COUNT(count_bit_set(0xf0f0));
    bit_swap_two_nums(0x1, 0x0, 0, 0);
    return 0;
}
C
echo "libbits.so (i386):"
$CC32 -I"$DIST/include/bits" -I"$DIST/include" "$work/bits.c" \
    -L"$DIST/lib" -l:libbits.so -Wl,-rpath,"$DIST/lib" -o "$work/bits"
$RUN32 "$work/bits"
