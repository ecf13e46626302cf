#!/bin/sh
# The sll playground on a real terminal: tmux runs it in a detached pane;
# the test types as a learner would (a menu number, an argument at the
# prompt, a value at the library's own prompt) and reads the screen.
# usage: menu_tmux.sh [EMULATOR] DRIVER
set -u
driver=$(eval echo "\${$#}")
[ $# -gt 1 ] && emulator=$1 || emulator=
socket="playground-test-$$"
session=menu
fail() {
    echo "menu test: $*" >&2
    echo "--- screen:" >&2
    tmux -L "$socket" capture-pane -p -t "$session" >&2 2>/dev/null
    tmux -L "$socket" kill-server 2>/dev/null
    exit 1
}

# Waits until the screen shows the fixed string $1 on ${2:-1} lines (at
# most about 20 s).
wait_for() {
    tries=0
    while [ "$(tmux -L "$socket" capture-pane -p -t "$session" | grep -cF -- "$1")" -lt "${2:-1}" ]; do
        tries=$((tries + 1))
        [ $tries -gt 200 ] && fail "never saw '$1'"
        sleep 0.1
    done
}

tmux -L "$socket" -f /dev/null new-session -d -s "$session" -x 132 -y 60 \
    "$emulator $driver; echo exited with status \$?; sleep 30" || fail "tmux could not start"

wait_for "insert_n_pos POS"          # the numbered menu, with arguments
wait_for "sll>"                      # and the prompt
tmux -L "$socket" capture-pane -p -t "$session" | grep -q "^  2  insert_end  *add a node at the end" ||
    fail "menu line 2 is not insert_end"

tmux -L "$socket" send-keys -t "$session" "2" Enter
wait_for "Enter The Data:"           # the library's own prompt
tmux -L "$socket" send-keys -t "$session" "5" Enter
wait_for "head -> [5] -> NULL"

tmux -L "$socket" send-keys -t "$session" "insert_n_pos" Enter
wait_for "POS:"                      # the playground asks for the argument
tmux -L "$socket" send-keys -t "$session" "1" Enter
wait_for "Enter The Data:" 2
tmux -L "$socket" send-keys -t "$session" "7" Enter
wait_for "head -> [7] -> [5] -> NULL"

tmux -L "$socket" send-keys -t "$session" "?" Enter
wait_for "? shows this menu" 2

tmux -L "$socket" send-keys -t "$session" "quit" Enter
wait_for "exited with status 0"
tmux -L "$socket" kill-server 2>/dev/null
echo "menu test: menu, prompts and pictures seen on the terminal"
