#!/bin/sh
# The sll playground on a real terminal with --html FILE: the session looks
# as without it (the menu, the playground's and the library's own prompts
# before each read, the pictures, a refusal), and when it ends the page
# holds a step per command with the values typed at the library's prompt.
# usage: html_tmux.sh [EMULATOR] DRIVER
# shellcheck source=tmux_session.sh
set -u
. "$(dirname "$0")/tmux_session.sh"
driver=$(eval echo "\${$#}")
[ $# -gt 1 ] && emulator=$1 || emulator=
page=$(mktemp -d)/run.html

start "$emulator $driver --html $page"
wait_for "insert_n_pos POS"
wait_for "sll>"
send 2                               # a menu number: recorded as insert_end
wait_for "Enter The Data:"           # shown before the library waits for it
send 5
wait_for "head -> [5] -> NULL"
send insert_n_pos
wait_for "POS:"
send 1
wait_for "Enter The Data:" 2
send 7
wait_for "head -> [7] -> [5] -> NULL"
send bogus
wait_for "bogus: unknown command"
send quit
wait_for "exited with status 0"
stop

python3 - "$page" <<'PYTHON' || fail "the page does not hold the session"
import json, re, sys
text = open(sys.argv[1], encoding="utf-8").read()
run = json.loads(re.search(r'<script type="application/json" id="run">(.*?)</script>', text, re.S).group(1))
steps = run["steps"]
got = [(s["command"], s["typed"], s["refused"]) for s in steps]
want = [("", [], False), ("insert_end", ["5"], False), ("insert_n_pos 1", ["7"], False),
        ("bogus", [], True)]
assert got == want, got
assert "Enter The Data:" in steps[1]["output"], steps[1]["output"]
assert steps[3]["output"] == "bogus: unknown command (? lists the commands)\n", steps[3]["output"]
assert steps[2]["views"][0]["text_delta"] == [[0, 1, ["head -> [7] -> [5] -> NULL"]]], steps[2]
PYTHON
rm -r "$(dirname "$page")"
echo "html_tmux: the recorded terminal session is as without --html, and its page holds it"
