#!/usr/bin/env bash
# The playground: one short script per structure through dist/bin/playground,
# then the acceptance checks of the staged playground.
set -euo pipefail
cd "$(dirname "$0")/../.."
play="$DIST/bin/playground"

"$play"
run() {
    local name=$1
    shift
    echo
    echo "--- playground $name"
    printf '%s\n' "$@" | "$play" "$name"
}
run sll insert_end 5 insert_end 14 insert_begin 1 "delete_n_pos 2"
run ptrhead "insert_at_begining 5" "insert_after_n_pos 1 7"
run csll add_end 1 add_end 2 delete_begin
run scll insert_begin 3 insert_begin 4 "delete_n_pos 2"
run dcll "i_at_end 1" "i_at_end 2" "i_at_begin 0"
run dlist "first_node 'b'" "insert_before_num 1 'a'" "insert_penul 'x'"
run queue "enqueue 5" "enqueue 7" dequeue
run stack "push 1" "push 2" pop
run rbtree "insert 20" "insert 10" "insert 30" "insert 15" "remove 20"
run sort "set 4 8 1 9 2" "trace on" "quicksort 0 4"
run bits "set 0xF0" "invert 7 4"
run sudoku "set 0 0 5" "set 0 1 5" "validate_row 0 0"

echo
kit/playground/tests/acceptance.sh "$DIST"
