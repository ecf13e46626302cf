#!/usr/bin/env bash
# Strings and text tools: two primitives linked with the string library, the
# word replacer on a scratch copy of a small text, and the digit summer.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/prims.c" <<'C'
#include <stdio.h>
#include <str_primitives.h>
int main(void) {
    char a[] = "bookkeeper  needs  tea", b[] = "hello world";
    printf("str_squeeze: %s\n", str_squeeze(a));
    rem_sstr(b, "lo w");
    printf("rem_sstr(\"hello world\", \"lo w\"): %s\n", b);
    return 0;
}
C
echo "str_squeeze_unit.o + rem_sstr_unit.o + libstr.so (i386):"
$CC32 -I"$DIST/include/strings" -I"$DIST/include" "$work/prims.c" \
    "$DIST/obj/str_squeeze_unit.o" "$DIST/obj/rem_sstr_unit.o" \
    -L"$DIST/lib" -l:libstr.so -Wl,-rpath,"$DIST/lib" -o "$work/prims"
$RUN32 "$work/prims"

echo "replace_word, cat -> dog in a scratch copy:"
mkdir "$work/scratch"
printf 'the cat sat\non the cat mat\n' > "$work/scratch/story.txt"
(cd "$work/scratch" && printf 'story.txt\ncat\ndog\n' | $RUN32 "$DIST/bin/replace_word")
echo
cat "$work/scratch/story.txt"

echo "digitsum on 'a1b2c3':"
printf 'a1b2c3\n' | $RUN32 "$DIST/bin/digitsum"
