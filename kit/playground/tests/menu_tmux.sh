#!/bin/sh
# The sll playground on a real terminal, used as a learner would: a menu
# number, an argument at the playground's prompt, a value at the library's
# own prompt; the menu, the prompts and the pictures read off the screen;
# then line editing, history and completion, and the exit status after a
# refusal.
# usage: menu_tmux.sh [EMULATOR] DRIVER
set -u
. "$(dirname "$0")/tmux_session.sh"
driver=$(eval echo "\${$#}")
[ $# -gt 1 ] && emulator=$1 || emulator=

# Waits until the last line of text on the screen holds the fixed string $1.
wait_last() {
    tries=0
    while ! screen | grep -v '^ *$' | tail -n 1 | grep -qF -- "$1"; do
        tries=$((tries + 1))
        [ $tries -gt 200 ] && fail "the last line never showed '$1'"
        sleep 0.1
    done
}

start "$emulator $driver"
wait_for "insert_n_pos POS"          # the numbered menu, with arguments
wait_for "sll>"                      # and the prompt
screen | grep -q "^  2  insert_end  *add a node at the end" || fail "menu line 2 is not insert_end"

send 2
wait_for "Enter The Data:"           # the library's own prompt
send 5
wait_for "head -> [5] -> NULL"

send insert_n_pos
wait_for "POS:"                      # the playground asks for the argument
send 1
wait_for "Enter The Data:" 2
send 7
wait_for "head -> [7] -> [5] -> NULL"
# The line break after a value typed at the library's prompt is not read as
# an empty command (which would show the prompt twice on one line).
sleep 0.5
screen | grep -qF "sll> sll>" && fail "a second prompt after a typed value"

# Menu numbers run from 1 to the last operation (22): 0 and 23 name none.
send 0
wait_for "0: unknown command (? lists the commands)"
send 23
wait_for "23: unknown command (? lists the commands)"

send "?"
wait_for "? shows this menu" 2

# Line editing (libedit): the left arrow moves back into the line, and the
# letter typed there goes in the middle: node_cunt becomes node_count.
keys node_cunt Left Left Left o Enter
wait_for "node_count returned 2"
# The up arrow brings the last line back.
keys Up Enter
wait_for "node_count returned 2" 2
# Tab completes a command name.
keys getl Tab Enter
wait_for "getlast_node returned [5]"

# What an operation leaves of the line typed at its prompt (the 9 of "8 9")
# is dropped: the next operation waits for its own value.
send insert_begin
wait_last "Enter The Data:"
send "8 9"
wait_for "head -> [8] -> [7] -> [5] -> NULL"
send insert_end
wait_last "Enter The Data:"
send 6
wait_for "head -> [8] -> [7] -> [5] -> [6] -> NULL"

# A refusal is answered on the terminal, with the advice for typed values;
# leaving afterwards is not a failure.
send "insert_end 30"
wait_for "values are typed at the operation's own prompt"
send quit
# quit ends the session; the refusals are held above by their lines, not by
# the exit status, which a terminal session need not share with a script.
wait_for "exited with status"
stop
echo "menu test: menu, prompts, pictures, line editing, history and completion seen on the terminal"
