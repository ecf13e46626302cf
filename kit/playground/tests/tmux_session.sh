# A program on a real terminal: tmux runs it in a detached pane, the test
# types and reads the screen. Sourced by the terminal tests.
socket="playground-test-$$"
session=play

fail() {
    echo "terminal test: $*" >&2
    echo "--- screen:" >&2
    tmux -L "$socket" capture-pane -p -t "$session" >&2 2>/dev/null
    tmux -L "$socket" kill-server 2>/dev/null
    exit 1
}

# start COMMAND: runs it in a 132 x 60 pane; its exit status shows on screen.
start() {
    tmux -L "$socket" -f /dev/null new-session -d -s "$session" -x 132 -y 60 \
        "$1; echo exited with status \$?; sleep 30" || fail "tmux could not start"
}

# The screen's text; screen -e keeps the colour escapes.
screen() { tmux -L "$socket" capture-pane -p "$@" -t "$session"; }

# Types the keys, then Enter.
send() { tmux -L "$socket" send-keys -t "$session" "$1" Enter; }

# Presses keys by tmux's names (Left, Up, Tab, C-d, ...) or types literal text.
keys() { tmux -L "$socket" send-keys -t "$session" "$@"; }

# Waits until the fixed string $1 shows on ${2:-1} lines (at most about 20 s).
wait_for() {
    tries=0
    while [ "$(screen | grep -cF -- "$1")" -lt "${2:-1}" ]; do
        tries=$((tries + 1))
        [ $tries -gt 200 ] && fail "never saw '$1'"
        sleep 0.1
    done
}

# Ends the tmux server and waits until it is gone.
stop() {
    tmux -L "$socket" kill-server 2>/dev/null
    while tmux -L "$socket" has-session 2>/dev/null; do
        sleep 0.1
    done
}
