#!/bin/sh
# Colour only on a terminal, and not with --no-color: the rbtree playground
# on a real terminal shows its red nodes in red, then plain.
# usage: colour_tmux.sh [EMULATOR] DRIVER
set -u
. "$(dirname "$0")/tmux_session.sh"
driver=$(eval echo "\${$#}")
[ $# -gt 1 ] && emulator=$1 || emulator=
esc=$(printf '\033')

start "$emulator $driver"
wait_for "rbtree>"
send "insert 2"
send "insert 1"
wait_for "L: [1 R]"
# tmux writes the attributes one escape each: bold, then red (31).
screen -e | grep -qF "${esc}[31m[1 R]" || fail "the red node is not drawn in red"
send quit
wait_for "exited with status 0"
stop

socket="$socket-plain"
start "$emulator $driver --no-color"
wait_for "rbtree>"
send "insert 2"
send "insert 1"
wait_for "L: [1 R]"
screen -e | grep -qF "${esc}[31m" && fail "--no-color still colours"
send quit
wait_for "exited with status 0"
stop
echo "colour test: red on a terminal, plain with --no-color"
