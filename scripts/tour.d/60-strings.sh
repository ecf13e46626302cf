# shellcheck shell=bash disable=SC2154 # work, run32: tour.sh and tour_lib.bash
# string primitives, the word replacer and the digit summer
# The string_primitives example linked with the string library, the word replacer on a
# scratch copy of a small text, and the digit summer (i386).
tour_work strings
example i386 string_primitives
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
