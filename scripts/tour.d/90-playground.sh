# shellcheck shell=bash
# the playground: one short script per structure, typed at dist/bin/playground
# Each structure's commands are typed on the playground's standard input, one
# per line; the playground itself echoes every command after "> " and every
# value an operation read after "  typed> ", so the lines show once, in place.
# The staged playground's acceptance checks end the piece.
play=dist/bin/playground

# play STRUCTURE LINE...: type the lines at the playground for STRUCTURE.
play() {
    local name=$1
    shift
    echo
    printf "\$ printf '%%s\\\\n' %s | %s\n" "$(shown "$@")" "$(shown "$play" "$name")"
    printf '%s\n' "$@" | "$play" "$name"
}

run "$play"
play sll insert_end 5 insert_end 14 insert_begin 1 "delete_n_pos 2"
play ptrhead "insert_at_begining 5" "insert_after_n_pos 1 7"
play csll add_end 1 add_end 2 delete_begin
play scll insert_begin 3 insert_begin 4 "delete_n_pos 2"
play dcll "i_at_end 1" "i_at_end 2" "i_at_begin 0"
play dlist "first_node 'b'" "insert_before_num 1 'a'" "insert_penul 'x'"
play queue "enqueue 5" "enqueue 7" dequeue
play stack "push 1" "push 2" pop
play rbtree "insert 20" "insert 10" "insert 30" "insert 15" "remove 20"
play sort "set 4 8 1 9 2" "trace on" "quicksort 0 4"
play bits "set 0xF0" "invert 7 4"
play sudoku "set 0 0 5" "set 0 1 5" "validate_row 0 0"
echo
run kit/playground/tests/acceptance.sh dist
notice "a bare insert_end reads its value from the next typed line, after \"Enter The Data:\";" \
    "validate_row 0 0 returns 0 because row 0 holds 5 twice"
