#!/bin/sh
# The launcher in a build tree (BIN/playground beside BIN/../libexec/playground):
# the structures of structures.txt listed in its order with their
# descriptions, an unknown name refused with the list, and every driver
# built in this tree started (directly or through qemu-i386) and left with quit.
# usage: launcher_test.sh BIN STRUCTURES_TXT NAME...
set -u
play="$1/playground"
list_file="$2"
shift 2
status=0
fail() {
    echo "launcher test: $*" >&2
    status=1
}

list=$("$play") || fail "no name: status $?"
expected=$(grep '^[a-z]' "$list_file" | while read -r name _abi what; do
    printf '  %-8s %s\n' "$name" "$what"
done)
[ "$(printf '%s\n' "$list" | grep -E '^  [a-z]+ +[a-z]')" = "$expected" ] ||
    fail "the list is not that of structures.txt: $list"
"$play" nothing 2>/dev/null >/dev/null && fail "an unknown name exits 0"
"$play" nothing 2>&1 >/dev/null | grep -q "^  rbtree " || fail "an unknown name does not list the structures"

for name in "$@"; do
    out=$(printf 'quit\n' | "$play" "$name") || fail "$name: quit exits non-zero"
    [ "$out" = "> quit" ] || fail "$name: unexpected output '$out'"
done
[ $status -eq 0 ] && echo "launcher test: list, refusal and $# drivers checked"
exit $status
