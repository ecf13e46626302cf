#!/usr/bin/env bash
# The places that name the playground's structures agree with
# kit/playground/structures.txt: the tour's playground piece plays each one,
# the top README and the playground README list each one (and say how many),
# and the acceptance script takes its names from the launcher, which is made
# from the list.
# usage: structures_test.sh SOURCE_DIR
set -uo pipefail
src=${1:?usage: structures_test.sh SOURCE_DIR}
list="$src/kit/playground/structures.txt"
failures=0
fail() {
    echo "structures test: $*" >&2
    failures=$((failures + 1))
}

mapfile -t names < <(grep '^[a-z]' "$list" | awk '{ print $1 }')
[ "${#names[@]}" -gt 0 ] || fail "no structure in $list"
words=(zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen
       fifteen sixteen)
count=${words[${#names[@]}]:-${#names[@]}}

tour="$src/scripts/tour.d/90-playground.sh"
top="$src/README.md"
kit="$src/kit/playground/README.md"
for name in "${names[@]}"; do
    grep -qE "^play $name( |$)" "$tour" || fail "the tour does not play $name"
    grep -q "\`$name\`" "$top" || fail "README.md does not list $name"
    grep -qE "^\| (\`[a-z]+\`, )?\`$name\`" "$kit" || fail "kit/playground/README.md has no picture row for $name"
done
mapfile -t played < <(grep -oE '^play [a-z0-9_]+' "$tour" | awk '{ print $2 }')
for name in "${played[@]}"; do
    grep -qE "^$name " "$list" || fail "the tour plays $name, which structures.txt does not list"
done
grep -q "lists the $count:" "$top" || fail "README.md does not say the launcher lists $count"
grep -q "the $count structures" "$kit" || fail "kit/playground/README.md does not say $count structures"
# shellcheck disable=SC2016 # the text of the script, not an expansion
grep -q 'names=$("$play" |' "$src/kit/playground/tests/acceptance.sh" ||
    fail "acceptance.sh does not take its names from the launcher"

[ "$failures" -eq 0 ] && echo "structures test: ${#names[@]} structures named alike everywhere"
[ "$failures" -eq 0 ]
