# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# string primitives, the word replacer and the digit summer
# Two primitives linked with the string library, the word replacer on a
# scratch copy of a small text, and the digit summer (i386).
tour_work strings
write_source "$work/prims.c" <<'C'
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
run "${cc32[@]}" -Idist/include/strings -Idist/include "$work/prims.c" \
    dist/obj/str_squeeze_unit.o dist/obj/rem_sstr_unit.o \
    -Ldist/lib -l:libstr.so -Wl,-rpath,dist/lib -o "$work/prims"
run "${run32[@]}" "$work/prims"
mkdir "$work/scratch"
printf 'the cat sat\non the cat mat\n' >"$work/scratch/story.txt"
run cat "$work/scratch/story.txt"
(
    cd "$work/scratch" || exit
    echo "\$ cd $work/scratch"
    type_in 'story.txt\ncat\ndog\n' "${run32[@]}" ../../../../dist/bin/replace_word
)
echo
run cat "$work/scratch/story.txt"
run ls "$work/scratch"
type_in 'a1b2c3\n' "${run32[@]}" dist/bin/digitsum
notice "replace_word rewrote story.txt in place through temp.txt, which is gone afterwards"
