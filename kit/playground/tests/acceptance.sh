#!/usr/bin/env bash
# Checks the staged playground (DIST/bin/playground) as a learner meets it:
# the list of structures, quitting each one, the sll pictures, rbtree
# insertions and removals that never break a rule, DOT files accepted by
# Graphviz, and refused commands giving status 1 with the structure kept.
# usage: acceptance.sh DIST
set -uo pipefail
dist=${1:?usage: acceptance.sh DIST}
play="$dist/bin/playground"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "playground acceptance: $*" >&2
    failures=$((failures + 1))
}

# The list (the launcher's, made from kit/playground/structures.txt): every
# structure on a line of its own, status 0; an unknown name gives the list
# and a non-zero status.
names=$("$play" | awk '/^  [a-z]/ { print $1 }') || fail "playground without a name exits non-zero"
[ -n "$names" ] || fail "the launcher lists no structure"
"$play" no_such_structure >/dev/null 2>"$work/err" && fail "an unknown name exits 0"
grep -q "sll" "$work/err" || fail "an unknown name does not show the list"

for name in $names; do
    printf 'quit\n' | "$play" "$name" >/dev/null || fail "'quit' in $name does not exit 0"
done

# sll: the pictures after three insertions and after one deletion.
out=$(printf 'insert_end\n5\ninsert_end\n14\ninsert_begin\n1\ndraw\ndelete_n_pos 2\n' |
      "$play" sll) || fail "the sll script exits non-zero"
grep -qx 'head -> \[1\] -> \[5\] -> \[14\] -> NULL' <<<"$out" || fail "sll draw: $out"
[ "$(tail -n 1 <<<"$out")" = 'head -> [1] -> [14] -> NULL' ] || fail "sll delete_n_pos 2: $out"

# Refused commands: status 1, and the next picture is the one before them.
out=$(printf 'insert_end\n5\ninsert_n_pos x\nnope\ndelete_begin 1\ndraw\n' | "$play" sll 2>/dev/null)
[ $? -eq 1 ] || fail "a refused sll command does not give status 1"
[ "$(tail -n 1 <<<"$out")" = 'head -> [5] -> NULL' ] || fail "a refusal changed the list: $out"

# rbtree: 1..31 in, then out in three orders; never a broken rule.
insert=$(seq 1 31 | sed 's/^/insert /')
for order in "seq 1 31" "seq 31 -1 1" "shuf -i 1-31 --random-source=$play"; do
    out=$( { echo "$insert"; $order | sed 's/^/remove /'; echo "dot $work/tree.dot"; } |
           "$play" rbtree) || fail "rbtree script ($order) exits non-zero"
    grep -q violates <<<"$out" && fail "rbtree ($order) reports a broken rule"
done
printf '%s\ndot %s\n' "$insert" "$work/full.dot" | "$play" rbtree >/dev/null
for dot_file in "$work/tree.dot" "$work/full.dot"; do
    dot -Tplain "$dot_file" >/dev/null 2>&1 || fail "Graphviz refuses $dot_file"
done

if [ "$failures" -eq 0 ]; then
    echo "playground acceptance: every check passed"
fi
[ "$failures" -eq 0 ]
