# shellcheck shell=bash
# What every piece of the tour shares: its work directory, the way it builds
# and runs an example, and the three kinds of line a learner reads:
#
#   $ COMMAND          a command, shown before it runs, exactly as it runs
#                      (from the repository's root, so it can be replayed)
#     typed> TEXT      a line typed at the program's prompts (fed on its
#                      standard input, which a terminal would have echoed)
#   notice: TEXT       what to look at in the output just shown
#
# Sourced by scripts/tour.sh before each piece; the variables below come from
# there: TOUR_WORK (where work directories go), and
# the arrays cc32 (the 32-bit compiler) and run32 (empty, or the
# emulator where the kernel cannot run i386 programs). Paths are relative to
# the repository's root: dist/ holds the staged deliverables.

# tour_work NAME: a fresh, empty work directory for one piece; sets $work.
tour_work() {
    work="$TOUR_WORK/$1"
    rm -rf "$work"
    mkdir -p "$work"
}

# shown WORD...: the words as a shell line; a word with characters the
# shell would read specially is put in single quotes.
shown() {
    local line="" word
    for word in "$@"; do
        case $word in
        *[!A-Za-z0-9_./=:,+@%-]* | "") word="'${word//\'/\'\\\'\'}'" ;;
        esac
        line+=" $word"
    done
    echo "${line# }"
}

# run COMMAND...: echo the command, then run it.
run() {
    echo "\$ $(shown "$@")"
    "$@"
}

# run_line LINE: echo a shell line (a pipeline), then run it as written.
# Only for the pieces' own fixed lines.
run_line() {
    echo "\$ $1"
    eval "$1"
}

# type_in TEXT COMMAND...: run the command with TEXT on its standard input,
# as the replayable pipe `printf 'TEXT' | COMMAND`, then show each typed
# line. TEXT uses printf's escapes ('CAT\n1\n'); a last line without "\n"
# is typed without Enter.
type_in() {
    local text=$1
    shift
    echo "\$ printf '$text' | $(shown "$@")"
    printf '%b' "$text" | sed 's/^/  typed> /'
    case $text in
    *'\n') ;;
    *) echo ;;
    esac
    printf '%b' "$text" | "$@"
}

# notice TEXT...: the one line that says what to look at.
notice() {
    echo "notice: $*"
}

# example_program ABI NAME: where the tour builds the example NAME for ABI,
# under its work directories: dist/ stays as a learner gets it.
example_program() {
    echo "$TOUR_WORK/examples/$1/$2"
}

# example i386|x86_64 NAME: build the example dist/examples/NAME.c for that
# ABI through the examples' Makefile (which shows its compile line), then run
# it with the lines of NAME.in typed at its prompts, as `make check` does.
example() {
    local abi=$1 name=$2
    local prog input=dist/examples/$name.in runner=() cc=() out
    prog=$(example_program "$abi" "$name")
    # The Makefile's OUT is taken from dist/examples/.
    out=$(dirname "$prog")
    case $out in
    /*) ;;
    *) out=../../$out ;;
    esac
    if [ "$abi" = i386 ]; then
        runner=("${run32[@]}")
        cc=(CC="${cc32[*]}")
    fi
    # A fresh build, so the compile line shows on every tour.
    rm -f "$prog"
    run make --no-print-directory -C dist/examples ABI="$abi" OUT="$out" "${cc[@]}" "$out/$name"
    if [ -s "$input" ]; then
        echo "\$ $(shown "${runner[@]}" "$prog") < $input"
        sed 's/^/  typed> /' "$input"
        "${runner[@]}" "$prog" <"$input"
    else
        run "${runner[@]}" "$prog"
    fi
}
