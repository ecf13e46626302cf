#!/usr/bin/env bash
# Checks the staged playground (DIST/bin/playground) as a learner meets it:
# the list of structures, quitting each one, the sll pictures, rbtree
# insertions and removals that never break a rule, DOT files accepted by
# Graphviz, refused commands giving status 1 with the structure kept, and
# the model command's JSON for sll and rbtree.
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

# The model command: the sll's JSON walked from head along next, and the
# tree of 1..31 (every colour red or black, keys in search order, no problem).
out=$(printf 'insert_end\n1\ninsert_end\n5\ninsert_end\n14\nmodel\n' | "$play" sll | tail -n 1)
python3 - "$out" <<'PY' || fail "sll model: $out"
import json, sys
m = json.loads(sys.argv[1])
nodes = {n["id"]: n["value"] for n in m["nodes"]}
nexts = {l["from"]: l["to"] for l in m["links"] if l["name"] == "next"}
walk, at = [], [r["to"] for r in m["roots"] if r["name"] == "head"][0]
while at is not None and len(walk) < 10:
    walk.append(nodes[at])
    at = nexts[at]
sys.exit(0 if walk == [1, 5, 14] and at is None and m["problems"] == [] else 1)
PY
out=$(echo "$insert" | sed '$a model' | "$play" rbtree | tail -n 1)
python3 - "$out" <<'PY' || fail "rbtree model: $out"
import json, sys
m = json.loads(sys.argv[1])
nodes = {n["id"]: n for n in m["nodes"]}
kids = {(l["from"], l["name"]): l["to"] for l in m["links"]}
def keys(at):
    if at is None:
        return []
    return keys(kids[(at, "left")]) + [nodes[at]["value"]] + keys(kids[(at, "right")])
root = [r["to"] for r in m["roots"] if r["name"] == "root"][0]
ok = (len(nodes) == 31 and all(n["color"] in (0, 1) for n in nodes.values())
      and keys(root) == list(range(1, 32)) and m["problems"] == [])
sys.exit(0 if ok else 1)
PY

if [ "$failures" -eq 0 ]; then
    echo "playground acceptance: every check passed"
fi
[ "$failures" -eq 0 ]
