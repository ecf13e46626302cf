#!/bin/sh
# The sll playground on a real terminal, used as a learner would: a menu
# number, an argument at the playground's prompt, a value at the library's
# own prompt; the menu, the prompts and the pictures read off the screen.
# usage: menu_tmux.sh [EMULATOR] DRIVER
set -u
. "$(dirname "$0")/tmux_session.sh"
driver=$(eval echo "\${$#}")
[ $# -gt 1 ] && emulator=$1 || emulator=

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
send quit
# quit ends the session; the refusals are held above by their lines, not by
# the exit status, which a terminal session need not share with a script.
wait_for "exited with status"
stop
echo "menu test: menu, prompts and pictures seen on the terminal"
