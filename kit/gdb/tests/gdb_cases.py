#!/usr/bin/env python3
"""Runs the draw command in gdb, in batch mode, on the test programs, and
compares what gdb prints with the expected pictures byte for byte.

    gdb_cases.py TABLE --structures structures.py --program NAME=PATH ...

TABLE is one of:
  golden    every case of kit/pictures/golden.txt (--golden FILE)
  healthy   more healthy structures and the command's forms
  broken    broken structures and bad expressions, with their diagnoses
  dot       the Graphviz of kit/pictures/golden_dot.txt (--golden FILE),
            also read back through `dot -Tplain`
  json      the models of kit/pictures/golden_json.txt (--golden FILE),
            also read back, then broken structures, ids and addresses
  walkthrough  the README's walkthrough, run as written (--readme FILE
            --install-tree BUILD_TREE)

With --emulator=qemu-i386 (a tree whose 32-bit programs the kernel cannot
run), each program runs under qemu-i386 -g PORT and gdb attaches with
target remote.
"""

import argparse
import json
import os
import re
import shlex
import shutil
import socket
import subprocess
import sys
import tempfile

DEAD = "0x20000010"  # the unreadable address the test programs link to
FAULT_MARKS = ("Traceback", "Python Exception", "Error occurred in Python")


# --- Running gdb --------------------------------------------------------------


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def run_gdb(structures, program, runs, emulator=""):
    """Runs the program once per entry of runs, a list of (arguments,
    commands): each time it stops in drawn_here, main is selected and the
    commands run. One gdb serves all the runs of a program. With an emulator
    (qemu-i386), each run is an emulated process that gdb reaches through
    the emulator's gdb stub.
    Returns (the output of each command, by run), all of stdout, all of stderr."""
    gdb = ["gdb", "-batch", "-nx", "-ex", "source " + structures, "-ex", "file " + program,
           "-ex", "break drawn_here"]
    stubs = []
    try:
        for r, (args, commands) in enumerate(runs):
            if emulator:
                port = free_port()
                stubs.append(subprocess.Popen([emulator, "-g", str(port), program] + list(args),
                                              stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL))
                gdb += ["-ex", "target remote 127.0.0.1:%d" % port, "-ex", "continue"]
            else:
                # "run" alone would repeat the previous run's arguments.
                gdb += ["-ex", "set args " + " ".join(shlex.quote(a) for a in args),
                        "-ex", "run"]
            gdb += ["-ex", "up"]
            for n, command in enumerate(commands):
                gdb += ["-ex", "echo @@@ %d.%d\\n" % (r, n), "-ex", command]
            gdb += ["-ex", "echo @@@ end\\n", "-ex", "kill"]
        done = subprocess.run(gdb, capture_output=True, text=True, timeout=600)
    finally:
        for stub in stubs:
            if stub.poll() is None:
                stub.kill()
            stub.wait()
    blocks = [[None] * len(commands) for _, commands in runs]
    current = None
    for line in done.stdout.splitlines(keepends=True):
        match = re.match(r"@@@ (?:(\d+)\.(\d+)|end)\n", line)
        if match:
            current = None
            if match.group(1) is not None:
                current = (int(match.group(1)), int(match.group(2)))
                blocks[current[0]][current[1]] = ""
        elif current is not None:
            blocks[current[0]][current[1]] += line
    return blocks, done.stdout, done.stderr


class Report:
    def __init__(self):
        self.failed = 0
        self.passed = 0

    def check(self, name, expected, actual, stdout, stderr):
        faults = [mark for mark in FAULT_MARKS if mark in stdout or mark in stderr]
        if actual == expected and not faults:
            self.passed += 1
            print("ok      %s" % name)
            return
        self.failed += 1
        print("FAILED  %s" % name)
        if faults:
            print("  gdb printed a Python error (%s)" % ", ".join(faults))
        print("  expected:")
        print("".join("    |" + line + "\n" for line in (expected or "").splitlines()))
        print("  got:")
        print("".join("    |" + line + "\n" for line in (actual or "(nothing)").splitlines()))
        if actual is None or faults:
            print("  gdb stdout:\n" + stdout + "\n  gdb stderr:\n" + stderr)

    def finish(self):
        print("%d passed, %d failed" % (self.passed, self.failed))
        return 1 if self.failed else 0


# --- Golden cases -------------------------------------------------------------


def read_cases(path):
    """The cases of a golden file: dicts with name, kind, label, input, text."""
    cases = []
    case = None
    picture = None
    with open(path) as source:
        for line in source:
            line = line.rstrip("\n")
            if case is None:
                if line.startswith("== "):
                    case = {"name": line[3:].strip()}
                continue
            if picture is None:
                if line == "--":
                    picture = []
                else:
                    key, _, value = line.partition(":")
                    case[key.strip()] = value.strip()
                continue
            if line == "==":
                case["text"] = "".join(p + "\n" for p in picture)
                cases.append(case)
                case = None
                picture = None
            else:
                picture.append(line)
    return cases


def values(text):
    """The words of an input line, with FIRST..LAST ranges spelled out."""
    words = []
    for word in text.split():
        match = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", word)
        if match:
            words += [str(v) for v in range(int(match.group(1)), int(match.group(2)) + 1)]
        else:
            words.append(word)
    return words


# The test programs that build each kind of golden case, with their options.
BUILDS = {
    "list": [("sll", [])],
    "ring": [("sll", ["--ring"]), ("csll", ["--ring"]), ("scll", ["--ring"])],
    "dcll": [("dcll", [])],
    "dlist": [("dlist", [])],
    "queue": [("queue", [])],
    "stack": [("stack", [])],
    "rbtree": [("rbtree", [])],
    "word": [("word", [])],
}


def golden_runs(cases):
    """(name, program, args, command, expected) for every golden case and
    every program that builds its kind."""
    runs = []
    for case in cases:
        command = ("draw/b " if case["kind"] == "word" else "draw ") + case["label"]
        for program, options in BUILDS[case["kind"]]:
            runs.append((case["name"] + " (" + program + ")", program,
                         options + values(case["input"]), command, case["text"]))
    return runs


# --- Healthy and broken tables -------------------------------------------------


def lines(*texts):
    return "".join(t + "\n" for t in texts)


def long_list(arrow, last_arrow, head, tail):
    first = arrow.join("[%d]" % v for v in range(1, 6))
    end = arrow.join("[%d]" % v for v in range(26, 31))
    return head + first + arrow + "... (20 more) ..." + arrow + end + last_arrow + tail


USAGE = "usage: draw [--max N] [--dot FILE] EXPR, or draw/b EXPR"
KNOWN = "draw knows node, s_list, dcll, dlist, RBNode, CQueue, Stack"
THIRTY = [str(v) for v in range(1, 31)]

HEALTHY = [
    ("sll typedef of the linear node", "sll", ["1", "2", "3"], "draw start",
     lines("start -> [1] -> [2] -> [3] -> NULL")),
    ("sll typedef of the ring node", "csll", ["--ring", "1", "2", "3"], "draw head",
     lines("head -> [1] -> [2] -> [3] -> back to [1]")),
    ("linear node type walked into a ring", "sll", ["--ring", "4", "8"], "draw head",
     lines("head -> [4] -> [8] -> back to [4]")),
    ("a node as a value", "sll", ["1", "2"], "draw *head",
     lines("*head -> [1] -> [2] -> NULL")),
    ("a pointer to const", "sll", ["1", "2"], "draw (const node *)head",
     lines("(const node *)head -> [1] -> [2] -> NULL")),
    ("a ring from its middle", "scll", ["--ring", "1", "5", "14"], "draw head->next",
     lines("head->next -> [5] -> [14] -> [1] -> back to [5]")),
    ("twenty nodes drawn whole", "sll", [str(v) for v in range(1, 21)], "draw head",
     lines("head -> " + " -> ".join("[%d]" % v for v in range(1, 21)) + " -> NULL")),
    ("long ring", "csll", ["--ring"] + THIRTY, "draw head",
     lines(long_list(" -> ", " -> ", "head -> ", "back to [1]"))),
    ("long dcll", "dcll", THIRTY, "draw head",
     lines(long_list(" <-> ", " <-> ", "head -> ", "back to [1]"))),
    ("long dlist", "dlist", [chr(c) for c in range(ord("a"), ord("v"))], "draw head",
     lines("head: NULL <- [a] <-> [b] <-> [c] <-> [d] <-> [e] <-> ... (11 more) ... "
           "<-> [q] <-> [r] <-> [s] <-> [t] <-> [u] -> NULL")),
    ("dlist bytes that are not printable", "dlist", ["0x07", " ", "~", "0x7f", "-1"], "draw head",
     lines("head: NULL <- [\\x07] <-> [ ] <-> [~] <-> [\\x7F] <-> [\\xFF] -> NULL")),
    ("one-node dcll", "dcll", ["3"], "draw tail",
     lines("tail -> [3] <-> back to [3]")),
    ("empty dcll", "dcll", [], "draw head", lines("head -> NULL")),
    ("empty dlist", "dlist", [], "draw head", lines("head -> NULL")),
    ("empty ring", "scll", [], "draw last", lines("last -> NULL")),
    ("queue through a pointer", "queue", ["0", "2", "5", "7", "9"], "draw qp",
     lines("qp  [5][7][9][ ][ ][ ][ ][ ][ ][ ]", "     F     R", "front 0, rear 2, count 3")),
    ("queue of one", "queue", ["4", "4", "0", "0", "0", "0", "-3"], "draw q",
     lines("q  [ ][ ][ ][ ][-3][ ][ ][ ][ ][ ]", "                FR", "front 4, rear 4, count 1")),
    ("full queue", "queue", ["3", "2"] + [str(v) for v in range(10, 20)], "draw q",
     lines("q  [10][11][12][13][14][15][16][17][18][19]", "            R   F",
           "front 3, rear 2, count 10")),
    ("stack through a pointer", "stack", ["0", "42"], "draw sp",
     lines("sp (bottom to top): [42] <- top = 0")),
    ("stack empty below -1", "stack", ["-5"], "draw s",
     lines("s (bottom to top): empty, top = -5")),
    ("one black root", "rbtree", ["7:0", "-", "-"], "draw root",
     lines("root -> [7 B]", "red-black rules hold")),
    ("tree of seven", "rbtree",
     "8:0 4:1 2:0 - - 6:0 - - 12:1 10:0 - - 14:0 - -".split(), "draw root",
     lines("root -> [8 B]",
           "        |-- L: [4 R]",
           "        |   |-- L: [2 B]",
           "        |   `-- R: [6 B]",
           "        `-- R: [12 R]",
           "            |-- L: [10 B]",
           "            `-- R: [14 B]",
           "red-black rules hold")),
    ("subtree from its own pointer", "rbtree", "8:0 4:1 - - 12:1 - -".split(), "draw root->left",
     lines("root->left -> [4 R]", 'violates "the root is black": root [4] is red')),
    ("word of a negative int", "word", ["0"], "draw/b negative",
     lines("negative = 0xFFFFFFFF = 1111 1111 1111 1111 1111 1111 1111 1111")),
    ("word of a signed char", "word", ["0"], "draw/b small",
     lines("small = 0xFFFFFF80 = 1111 1111 1111 1111 1111 1111 1000 0000")),
    ("word of an expression", "word", ["f0"], "draw/b x << 4",
     lines("x << 4 = 0x00000F00 = 0000 0000 0000 0000 0000 1111 0000 0000")),
    ("--max above the length", "sll", ["1", "2"], "draw --max 5 head",
     lines("head -> [1] -> [2] -> NULL")),
    ("the user's own Python names leave the command alone", "sll", ["1", "2"],
     ("python draw = Memory = parse = None", "draw head"),
     lines("head -> [1] -> [2] -> NULL")),
]

BROKEN = [
    ("loop in a linear list", "sll", ["--loop", "2", "1", "2", "5"], "draw head",
     lines("head -> [1] -> [2] -> [5] -> (loop)", "loop: [5] (node 3) links back to [2] (node 2)")),
    ("node linked to itself", "sll", ["--loop", "3", "1", "2", "9"], "draw head",
     lines("head -> [1] -> [2] -> [9] -> (loop)", "loop: [9] (node 3) links back to [9] (node 3)")),
    ("loop in a long list", "sll", ["--loop", "3"] + THIRTY, "draw head",
     lines(long_list(" -> ", " -> ", "head -> ", "(loop)"),
           "loop: [30] (node 30) links back to [3] (node 3)")),
    ("loop in a ring", "csll", ["--loop", "2", "1", "5", "14"], "draw head",
     lines("head -> [1] -> [5] -> [14] -> (loop)",
           "loop: [14] (node 3) links back to [5] (node 2)")),
    ("ring that does not close (csll)", "csll", ["1", "5", "14"], "draw head",
     lines("head -> [1] -> [5] -> [14] -> NULL",
           "the ring does not close: [14] (node 3) links to NULL, not back to [1] (node 1)")),
    ("ring that does not close (scll)", "scll", ["7"], "draw last",
     lines("last -> [7] -> NULL",
           "the ring does not close: [7] (node 1) links to NULL, not back to [7] (node 1)")),
    ("dcll that does not close", "dcll", ["--open", "1", "5", "14"], "draw head",
     lines("head -> [1] <-> [5] <-> [14] -> NULL",
           "the ring does not close: [14] (node 3) links to NULL, not back to [1] (node 1)")),
    ("loop in a dcll", "dcll", ["--loop", "2", "1", "5", "14"], "draw head",
     lines("head -> [1] <-> [5] <-> [14] -> (loop)",
           "loop: [14] (node 3) links back to [5] (node 2)")),
    ("dcll prev to another node", "dcll", ["--prev", "2", "3", "1", "5", "14"], "draw head",
     lines("head -> [1] <-> [5] <-> [14] <-> back to [1]",
           "wrong prev: [5] (node 2) has prev [14] (node 3), not [1] (node 1)")),
    ("dcll head prev null", "dcll", ["--prev", "1", "0", "1", "5", "14"], "draw head",
     lines("head -> [1] <-> [5] <-> [14] <-> back to [1]",
           "wrong prev: [1] (node 1) has prev NULL, not [14] (node 3)")),
    ("dlist prev null in the middle", "dlist", ["--prev", "3", "0", "a", "b", "c"], "draw head",
     lines("head: NULL <- [a] <-> [b] <-> [c] -> NULL",
           "wrong prev: [c] (node 3) has prev NULL, not [b] (node 2)")),
    ("dlist head prev not null", "dlist", ["--prev", "1", "3", "a", "b", "c"], "draw head",
     lines("head: NULL <- [a] <-> [b] <-> [c] -> NULL",
           "wrong prev: [a] (node 1) has prev [c] (node 3), not NULL")),
    ("dlist drawn from its middle", "dlist", ["a", "b", "c"], "draw head->next",
     lines("head->next: NULL <- [b] <-> [c] -> NULL",
           "wrong prev: [b] (node 1) has prev %s, not NULL" % "ADDRESS_OF_HEAD")),
    ("loop in a dlist", "dlist", ["--loop", "1", "a", "b"], "draw head",
     lines("head: NULL <- [a] <-> [b] -> (loop)", "loop: [b] (node 2) links back to [a] (node 1)")),
    ("dangling link in a list", "sll", ["--dangle", "2", "1", "5", "14"], "draw head",
     lines("head -> [1] -> [5] -> (unreadable)",
           "unreadable link: [5] (node 2) links to %s, which cannot be read" % DEAD)),
    ("dangling link in a ring", "scll", ["--ring", "--dangle", "3", "1", "5", "14"], "draw head",
     lines("head -> [1] -> [5] -> [14] -> (unreadable)",
           "unreadable link: [14] (node 3) links to %s, which cannot be read" % DEAD)),
    ("dangling link in a dcll", "dcll", ["--dangle", "1", "1", "5"], "draw head",
     lines("head -> [1] -> (unreadable)",
           "unreadable link: [1] (node 1) links to %s, which cannot be read" % DEAD)),
    ("dangling link in a dlist", "dlist", ["--dangle", "2", "x", "y"], "draw head",
     lines("head: NULL <- [x] <-> [y] -> (unreadable)",
           "unreadable link: [y] (node 2) links to %s, which cannot be read" % DEAD)),
    ("pointer to unreadable memory", "sll", ["1"], "draw lost",
     lines("lost -> (unreadable)", "unreadable link: lost is %s, which cannot be read" % DEAD)),
    ("dangling link in a tree", "rbtree", "--dangle 2 20:0 10:0 - - 30:0 - -".split(), "draw root",
     lines("root -> [20 B]", "        |-- L: [10 B]", "        |   `-- L: (unreadable)",
           "        `-- R: [30 B]",
           "unreadable link: the left link of [10] is %s, which cannot be read" % DEAD)),
    ("loop in a tree", "rbtree", ["--loop", "2", "20:0", "-", "30:1", "-", "-"], "draw root",
     lines("root -> [20 B]", "        `-- R: [30 R]", "            `-- L: [20 B] (again)",
           "loop: the left link of [30] leads back to [20]")),
    ("out of order in a right subtree", "rbtree", "10:0 5:0 - - 20:0 7:1 - - -".split(),
     "draw root",
     lines("root -> [10 B]", "        |-- L: [5 B]", "        `-- R: [20 B]",
           "            `-- L: [7 R]",
           "violates the search order: [7] lies in the right subtree of [10]")),
    ("equal keys", "rbtree", "10:0 10:1 - - -".split(), "draw root",
     lines("root -> [10 B]", "        `-- L: [10 R]",
           "violates the search order: [10] lies in the left subtree of [10]")),
    ("equal key in the right subtree", "rbtree", "10:0 5:0 - - 20:0 10:1 - - -".split(),
     "draw root",
     lines("root -> [10 B]", "        |-- L: [5 B]", "        `-- R: [20 B]",
           "            `-- L: [10 R]",
           "violates the search order: [10] lies in the right subtree of [10]")),
    ("nearest ancestor whose bound a key breaks", "rbtree", "30:0 20:0 40:1 - - - -".split(),
     "draw root",
     lines("root -> [30 B]", "        `-- L: [20 B]", "            `-- L: [40 R]",
           "violates the search order: [40] lies in the left subtree of [20]")),
    ("colour outside red and black", "rbtree", "20:0 10:-1 - - 30:0 - -".split(), "draw root",
     lines("root -> [20 B]", "        |-- L: [10 ?]", "        `-- R: [30 B]",
           'violates "every node is red or black": [10] has colour -1')),
    ("red parent with a red right child", "rbtree", "20:0 10:0 - - 30:1 - 40:1 - -".split(),
     "draw root",
     lines("root -> [20 B]", "        |-- L: [10 B]", "        `-- R: [30 R]",
           "            `-- R: [40 R]",
           'violates "a red node has no red child": [30] and its child [40] are both red')),
    ("black height differs below the root", "rbtree", "20:0 10:0 5:0 - - - 30:0 - -".split(),
     "draw root",
     lines("root -> [20 B]", "        |-- L: [10 B]", "        |   `-- L: [5 B]",
           "        `-- R: [30 B]",
           'violates "every path has the same number of black nodes": '
           "[10] has 1 on its left, 0 on its right")),
    ("walk stopped by --max", "sll", THIRTY, "draw --max 12 head",
     lines("head -> " + " -> ".join("[%d]" % v for v in range(1, 13)) + " -> (stopped)",
           "stopped after 12 nodes (--max 12)")),
    ("tree walk stopped by --max", "rbtree", "20:0 10:0 - - 30:0 - -".split(), "draw --max 2 root",
     lines("root -> [20 B]", "        |-- L: [10 B]", "        `-- R: (stopped)",
           "stopped after 2 nodes (--max 2)")),
    ("stack top past the last slot", "stack", ["100"], "draw s",
     lines("s: broken stack: top = 100 lies past the last slot (99)")),
    ("non-pointer expression", "sll", ["1"], "draw count",
     lines("draw: count is not a pointer to a structure draw knows (its type is int; %s)" % KNOWN)),
    ("pointer to something else", "word", ["0"], "draw &x",
     lines("draw: &x is not a pointer to a structure draw knows (its type is unsigned int *; %s)"
           % KNOWN)),
    ("pointer to a pointer", "sll", ["1"], "draw &head",
     lines("draw: &head is a pointer to a pointer (its type is head_type **); "
           "draw *&head draws what it points to")),
    ("unknown name", "sll", ["1"], "draw hed",
     lines('draw: No symbol "hed" in current context.')),
    ("expression gdb cannot parse", "sll", ["1"], "draw head->",
     lines("draw: A syntax error in expression, near `'.")),
    ("no expression", "sll", ["1"], "draw",
     lines("draw: no expression (%s)" % USAGE)),
    ("unknown option", "sll", ["1"], "draw --deep head",
     lines("draw: unknown option --deep (%s)" % USAGE)),
    ("--max that is not a number", "sll", ["1"], "draw --max many head",
     lines("draw: --max needs a whole number above 0, not many")),
    ("unknown format", "word", ["1"], "draw/x x",
     lines("draw: unknown format /x (draw/b draws a 32-bit word)")),
    ("draw/b of a pointer", "sll", ["1"], "draw/b head",
     lines("draw/b: head is not an integer (its type is head_type *)")),
    ("draw/b of a double", "word", ["1"], "draw/b ratio",
     lines("draw/b: ratio is not an integer (its type is double)")),
    ("draw/b of a value wider than 32 bits", "word", ["1"], "draw/b wide",
     lines("draw/b: wide = 1099511627776 does not fit in 32 bits")),
    ("--dot of memory that cannot be read", "sll", ["1"], "draw --dot unwritten.dot lost",
     lines("lost -> (unreadable)", "unreadable link: lost is %s, which cannot be read" % DEAD,
           "no Graphviz file written: nothing could be drawn")),
    ("--dot into a missing directory", "sll", ["1"], "draw --dot /nonexistent/dir/x.dot head",
     lines("draw: cannot write /nonexistent/dir/x.dot: No such file or directory")),
    ("--json into a missing directory", "sll", ["1"], "draw --json /nonexistent/dir/x.json head",
     lines("draw: cannot write /nonexistent/dir/x.json: No such file or directory")),
    ("--json without a value", "sll", ["1"], "draw --json",
     lines("draw: --json needs a value (%s)" % USAGE)),
    ("an option cut short", "sll", ["1"], "draw --ma 3 head",
     lines("draw: unknown option --ma (%s)" % USAGE)),
    ("--max=N", "sll", ["1", "2", "3"], "draw --max=2 head",
     lines("head -> [1] -> [2] -> (stopped)", "stopped after 2 nodes (--max 2)")),
]

# Queues whose frontIndex or rearIndex lies outside the ten slots (only the
# empty queue has -1): each is diagnosed, never drawn.
BROKEN += [
    (name, "queue", [str(front), str(rear)], "draw q",
     lines("q: broken queue: frontIndex %d, rearIndex %d "
           "(an empty queue has both -1, any other both in 0 .. 9)" % (front, rear)))
    for name, front, rear in [
        ("queue with one index -1", 3, -1),
        ("queue index past the last slot", 0, 10),
        ("queue front past the last slot", 10, 0),
        ("queue front below -1", -2, 3),
        ("queue rear below -1", 4, -7),
        ("queue with front -1 alone", -1, 4),
        ("queue indexes far outside", 1000000, -1000000),
    ]
]


def run_table(rows, options, report):
    """Runs the rows of a table, one gdb per program, and checks each."""
    by_program = {}
    for row in rows:
        by_program.setdefault(row[1], []).append(row)
    for program, group in by_program.items():
        runs = []
        for name, _, args, command, expected in group:
            # A row's command may come after unchecked setup commands.
            setup = list(command[:-1]) if isinstance(command, tuple) else []
            commands = [command[-1] if isinstance(command, tuple) else command]
            if "ADDRESS_OF_HEAD" in expected:
                commands.append('printf "%lx\\n", (unsigned long)head')
            runs.append((args, setup + commands))
        blocks, stdout, stderr = run_gdb(options.structures, options.programs[program], runs,
                                         options.emulator)
        for (name, _, args, command, expected), outputs in zip(group, blocks):
            checked = len(command) - 1 if isinstance(command, tuple) else 0
            if "ADDRESS_OF_HEAD" in expected and outputs[checked + 1]:
                expected = expected.replace("ADDRESS_OF_HEAD", "0x" + outputs[checked + 1].strip())
            report.check(name, expected, outputs[checked], stdout, stderr)


# --- Graphviz -----------------------------------------------------------------


def expected_graph(case):
    """What dot -Tplain must show for a case, worked out from its input alone:
    the sorted node labels, the sorted edges (tail label, head label, edge
    label or else style) and, for a tree, the fill colour of each key."""
    kind = case["kind"]
    label = case["label"]
    words = values(case["input"])
    nodes = [label]
    edges = []
    colours = {}
    if kind == "rbtree":

        def build(i):
            if words[i] == "-":
                return None, i + 1
            key, colour = words[i].split(":")
            nodes.append(key)
            colours[key] = {"0": "black", "1": "red"}.get(colour, "gray")
            left, i = build(i + 1)
            right, i = build(i)
            for child, side in ((left, "L"), (right, "R")):
                if child is not None:
                    edges.append((key, child, side))
            return key, i

        root, _ = build(0)
        edges.append((label, root or "NULL", "solid"))
        if root is None:
            nodes.append("NULL")
    elif kind == "queue":
        front, rear = int(words[0]), int(words[1])
        items = words[2:]
        count = 0 if front < 0 else (rear - front) % len(items) + 1
        used = [(front + k) % len(items) for k in range(count)]
        slots = [items[i] if i in used else " " for i in range(len(items))]
        nodes = list(slots)
        edges = [(slots[i], slots[(i + 1) % len(slots)], "dotted") for i in range(len(slots))]
        if count:
            nodes += ["front", "rear"]
            edges += [("front", slots[front], "solid"), ("rear", slots[rear], "solid")]
    elif kind == "stack":
        top = int(words[0])
        nodes = words[1 : top + 2]
        edges = [(nodes[i - 1], nodes[i], "solid") for i in range(1, len(nodes))]
        if top >= 0:
            edges.append(("top", nodes[top], "solid"))
            nodes = nodes + ["top"]
    elif kind == "word":
        bits = format(int(words[0], 16), "032b")
        nodes = list(bits)
        edges = [(bits[i], bits[i + 1], "invis") for i in range(31)]
    else:
        count = len(words)
        nodes += words if count else ["NULL"]
        edges.append((label, words[0] if count else "NULL", "solid"))
        for i in range(count):
            if i + 1 < count or kind in ("ring", "dcll"):
                edges.append((words[i], words[(i + 1) % count], "next"))
            if kind == "dcll" or (kind == "dlist" and i > 0):
                edges.append((words[i], words[(i - 1) % count], "prev"))
    return sorted(nodes), sorted(edges), colours


def plain_graph(text):
    """The same three things read from `dot -Tplain` output."""
    names = {}
    colours = {}
    edges = []
    for line in text.splitlines():
        fields = shlex.split(line)
        if fields[0] == "node":
            names[fields[1]] = fields[6]
            if fields[8] == "circle" and fields[7] == "filled":
                colours[fields[6]] = fields[10]
        elif fields[0] == "edge":
            count = int(fields[3])
            rest = fields[4 + 2 * count :]
            label = rest[0] if len(rest) == 5 else rest[-2]  # the style when unlabelled
            edges.append((names[fields[1]], names[fields[2]], label))
    return sorted(names.values()), sorted(edges), colours


def run_written(options, report, option, check):
    """Draws every golden case with an option that writes a file (--dot,
    --json), each case from a fresh id table, and checks the file with
    check(case, program, path, said, stdout, stderr, report)."""
    cases = read_cases(options.golden)
    work = tempfile.mkdtemp(prefix="draw-written-")
    try:
        by_program = {}
        for case in cases:
            for program, build in BUILDS[case["kind"]]:
                path = os.path.join(work, "%s-%s.out" % (case["name"], program))
                by_program.setdefault(program, []).append((case, build, path))
        for program, group in by_program.items():
            runs = []
            for case, build, path in group:
                command = "draw/b" if case["kind"] == "word" else "draw"
                runs.append((build + values(case["input"]),
                             ["%s --fresh-ids %s %s %s" % (command, option, path, case["label"])]))
            blocks, stdout, stderr = run_gdb(options.structures, options.programs[program], runs,
                                         options.emulator)
            for (case, build, path), outputs in zip(group, blocks):
                check(case, program, path, outputs[0], stdout, stderr, report)
    finally:
        shutil.rmtree(work)


def check_written(case, program, path, said, stdout, stderr, report, what):
    """Checks that the command said where it wrote and that the file holds
    the case's text; returns the case's name."""
    name = "%s (%s)" % (case["name"], program)
    said = (said or "").splitlines()
    report.check(name + ": says where it wrote", "wrote %s" % path, said[-1] if said else None,
                 stdout, stderr)
    text = open(path).read() if os.path.exists(path) else None
    report.check(name + ": " + what, case["text"], text, stdout, stderr)
    return name


def check_dot(case, program, path, said, stdout, stderr, report):
    name = check_written(case, program, path, said, stdout, stderr, report, "Graphviz text")
    plain = subprocess.run(["dot", "-Tplain", path], capture_output=True, text=True)
    if plain.returncode != 0:
        report.check(name + ": dot -Tplain", "", plain.stderr, "", "")
        return
    report.check(name + ": dot -Tplain", repr(expected_graph(case)),
                 repr(plain_graph(plain.stdout)), "", "")


# --- The model as JSON -----------------------------------------------------------


def read_back(case, model):
    """The case's input words, as the JSON model tells them: a list walked
    from its head along next, a tree in pre-order (KEY:COLOR, - for a null
    link), a queue's or a stack's indexes and cells, a word's value."""
    kind = case["kind"]
    nodes = dict((node["id"], node) for node in model["nodes"])
    links = dict(((link["from"], link["name"]), link["to"]) for link in model["links"])
    roots = dict((root["name"], root["to"]) for root in model["roots"])

    def index(name):
        return str(-1 if roots[name] is None else roots[name])

    if kind == "rbtree":
        words = []
        pending = [roots["root"]]
        while pending:
            at = pending.pop()
            if at is None:
                words.append("-")
                continue
            words.append("%d:%d" % (nodes[at]["value"], nodes[at]["color"]))
            pending += [links[(at, "right")], links[(at, "left")]]
        return words
    if kind == "queue":
        return [index("front"), index("rear")] + [str(v) for v in model["cells"]]
    if kind == "stack":
        return [index("top")] + [str(v) for v in model["cells"]]
    if kind == "word":
        return ["0x%X" % sum(bit << i for i, bit in enumerate(model["cells"]))]
    words = []
    at = roots["head"]
    while at is not None and len(words) < len(nodes):
        words.append(str(nodes[at]["value"]))
        at = links[(at, "next")]
    return words


def check_json(case, program, path, said, stdout, stderr, report):
    name = check_written(case, program, path, said, stdout, stderr, report, "JSON line")
    try:
        model = json.loads(open(path).read())
        told = read_back(case, model)
    except (OSError, ValueError, KeyError, TypeError) as error:
        told = "unreadable model (%s: %s)" % (type(error).__name__, error)
    expected = values(case["input"])
    if case["kind"] == "word":
        expected = ["0x%X" % int(expected[0], 16)]
    elif case["kind"] == "stack":
        expected = expected[: int(expected[0]) + 2]
    report.check(name + ": read back", repr(expected), repr(told), "", "")


def model_line(kind, label, nodes="", links="", roots="", cells="", marked="", problems=""):
    """A JSON model line, from the text inside each of its arrays."""
    return ('{"kind":"%s","label":"%s","nodes":[%s],"links":[%s],"roots":[%s],"cells":[%s],'
            '"marked":[%s],"problems":[%s]}\n'
            % (kind, label, nodes, links, roots, cells, marked, problems))


def chain(*links):
    """Links from (from, to, name) triples; to None is null."""
    return ",".join('{"from":%d,"to":%s,"name":"%s"}' % (a, "null" if b is None else b, name)
                    for a, b, name in links)


def numbered(*values):
    """Nodes 1, 2, ... with these values (a value given as text is written as is)."""
    return ",".join('{"id":%d,"value":%s}' % (i + 1, v) for i, v in enumerate(values))


HEAD_1 = '{"name":"head","to":1}'

# Each row: name, program, arguments, and the steps: (command, expected). A
# command with {json} in it writes a model there, and the file must hold the
# expected line; any other command's printed lines must be the expected
# text. {@EXPR} in an expected text is EXPR's value in hex, read from gdb.
MODEL_ROWS = [
    ("a loop in a list", "sll", ["--loop", "2", "1", "2", "5"], [
        ("draw --fresh-ids --json {json} head",
         model_line("list", "head", numbered(1, 2, 5),
                    chain((1, 2, "next"), (2, 3, "next"), (3, 2, "next")), HEAD_1,
                    problems='"loop: [5] (node 3) links back to [2] (node 2)"'))]),
    ("a ring that does not close", "csll", ["1", "5", "14"], [
        ("draw --fresh-ids --json {json} head",
         model_line("ring", "head", numbered(1, 5, 14),
                    chain((1, 2, "next"), (2, 3, "next"), (3, None, "next")), HEAD_1,
                    problems='"the ring does not close: [14] (node 3) links to NULL, '
                             'not back to [1] (node 1)"'))]),
    ("a wrong prev", "dcll", ["--prev", "2", "3", "1", "5", "14"], [
        ("draw --fresh-ids --json {json} head",
         model_line("dring", "head", numbered(1, 5, 14),
                    chain((1, 2, "next"), (1, 3, "prev"), (2, 3, "next"), (2, 3, "prev"),
                          (3, 1, "next"), (3, 2, "prev")), HEAD_1,
                    problems='"wrong prev: [5] (node 2) has prev [14] (node 3), '
                             'not [1] (node 1)"'))]),
    ("a prev that leads out of the walk is left out", "dlist", ["a", "b", "c"], [
        ("draw --fresh-ids --json {json} head->next",
         model_line("dlist", "head->next", numbered('"b"', '"c"'),
                    chain((1, 2, "next"), (2, None, "next"), (2, 1, "prev")), HEAD_1,
                    problems='"wrong prev: [b] (node 1) has prev {@head}, not NULL"'))]),
    ("an unreadable link is left out", "sll", ["--dangle", "2", "1", "5", "14"], [
        ("draw --fresh-ids --json {json} head",
         model_line("list", "head", numbered(1, 5), chain((1, 2, "next")), HEAD_1,
                    problems='"unreadable link: [5] (node 2) links to %s, '
                             'which cannot be read"' % DEAD))]),
    ("an unreadable head", "sll", ["1"], [
        ("draw --fresh-ids --json {json} lost",
         model_line("list", "lost",
                    problems='"unreadable link: lost is %s, which cannot be read"' % DEAD))]),
    ("a colour that is neither red nor black", "rbtree", "20:0 10:-1 - - 30:0 - -".split(), [
        ("draw --fresh-ids --json {json} root",
         model_line("tree", "root",
                    '{"id":1,"value":20,"color":0},{"id":2,"value":10,"color":-1},'
                    '{"id":3,"value":30,"color":0}',
                    chain((1, 2, "left"), (1, 3, "right"), (2, None, "left"), (2, None, "right"),
                          (3, None, "left"), (3, None, "right")),
                    '{"name":"root","to":1}',
                    problems='"violates \\"every node is red or black\\": '
                             '[10] has colour -1"'))]),
    ("a loop in a tree", "rbtree", ["--loop", "2", "20:0", "-", "30:1", "-", "-"], [
        ("draw --fresh-ids --json {json} root",
         model_line("tree", "root",
                    '{"id":1,"value":20,"color":0},{"id":2,"value":30,"color":1}',
                    chain((1, None, "left"), (1, 2, "right"), (2, 1, "left"), (2, None, "right")),
                    '{"name":"root","to":1}',
                    problems='"loop: the left link of [30] leads back to [20]"'))]),
    ("a tree walk stopped by --max", "rbtree", "20:0 10:0 - - 30:0 - -".split(), [
        ("draw --fresh-ids --max 2 --json {json} root",
         model_line("tree", "root",
                    '{"id":1,"value":20,"color":0},{"id":2,"value":10,"color":0}',
                    chain((1, 2, "left"), (2, None, "left"), (2, None, "right")),
                    '{"name":"root","to":1}',
                    problems='"stopped after 2 nodes (--max 2)"'))]),
    ("a queue index outside the slots", "queue", ["3", "-1", "4", "5"], [
        ("draw --json {json} q",
         model_line("queue", "q", roots='{"name":"front","to":3},{"name":"rear","to":null}',
                    cells="4,5,0,0,0,0,0,0,0,0",
                    problems='"q: broken queue: frontIndex 3, rearIndex -1 (an empty queue '
                             'has both -1, any other both in 0 .. 9)"'))]),
    ("characters escaped in JSON", "dlist", ['"', "\\", "0x07", "0x7f"], [
        ("draw --fresh-ids --json {json} head",
         model_line("dlist", "head", numbered('"\\""', '"\\\\"', '"\\\\x07"', '"\\\\x7F"'),
                    chain((1, 2, "next"), (1, None, "prev"), (2, 3, "next"), (2, 1, "prev"),
                          (3, 4, "next"), (3, 2, "prev"), (4, None, "next"), (4, 3, "prev")),
                    HEAD_1))]),
    ("a label escaped in JSON", "word", ["f"], [
        ('draw/b --json {json} x + "\t"[0]',
         model_line("word", 'x + \\"\\u0009\\"[0]',
                    cells=",".join(["0"] * 3 + ["1"] * 2 + ["0"] * 27)))]),
    ("ids kept while a node is added", "sll", ["1", "5", "14", "9"], [
        ("set var nodes[1]->next = nodes[3]", ""),
        ("draw --fresh-ids --json {json} head",
         model_line("list", "head", numbered(1, 5, 9),
                    chain((1, 2, "next"), (2, 3, "next"), (3, None, "next")), HEAD_1)),
        ("set var nodes[1]->next = nodes[2]", ""),
        ("draw head", lines("head -> [1] -> [5] -> [14] -> [9] -> NULL")),
        ("draw --json {json} head",
         model_line("list", "head",
                    '{"id":1,"value":1},{"id":2,"value":5},{"id":4,"value":14},'
                    '{"id":3,"value":9}',
                    chain((1, 2, "next"), (2, 4, "next"), (4, 3, "next"), (3, None, "next")),
                    HEAD_1)),
        ("draw --fresh-ids --json {json} head->next",
         model_line("list", "head->next", numbered(5, 14, 9),
                    chain((1, 2, "next"), (2, 3, "next"), (3, None, "next")), HEAD_1))]),
    ("addresses in the picture and the model", "sll", ["1", "5"], [
        ("draw --addresses head",
         lines("head -> [1 @{@head} next={@head->next}] -> [5 @{@head->next} next=(nil)] -> NULL")),
        ("draw --fresh-ids --addresses --json {json} head",
         model_line("list", "head",
                    '{"id":1,"value":1,"address":"{@head}"},'
                    '{"id":2,"value":5,"address":"{@head->next}"}',
                    chain((1, 2, "next"), (2, None, "next")), HEAD_1))]),
    ("addresses of a ring linked both ways", "dcll", ["4"], [
        ("draw --addresses head",
         lines("head -> [4 @{@head} prev={@head} next={@head}] <-> back to [4]"))]),
    ("addresses in a tree", "rbtree", ["7:0", "-", "-"], [
        ("draw --addresses root", lines("root -> [7 B @{@root}]", "red-black rules hold"))]),
]


def run_model_rows(options, report):
    """Runs MODEL_ROWS, one gdb per program."""
    work = tempfile.mkdtemp(prefix="draw-model-")
    try:
        by_program = {}
        for row in MODEL_ROWS:
            by_program.setdefault(row[1], []).append(row)
        for program, group in by_program.items():
            runs = []
            plans = []
            for r, (name, _, args, steps) in enumerate(group):
                probes = sorted(set(p for _, expected in steps
                                    for p in re.findall(r"\{@([^}]*)\}", expected)))
                commands = ['printf "%%lx\\n", (unsigned long)(%s)' % p for p in probes]
                paths = []
                for n, (command, _) in enumerate(steps):
                    path = os.path.join(work, "%d-%d-%d.json" % (len(runs), r, n))
                    paths.append(path if "{json}" in command else None)
                    commands.append(command.replace("{json}", path))
                runs.append((args, commands))
                plans.append((probes, paths))
            blocks, stdout, stderr = run_gdb(options.structures, options.programs[program], runs,
                                             options.emulator)
            for (name, _, _, steps), (probes, paths), outputs in zip(group, plans, blocks):
                found = dict((p, "0x" + (out or "").strip()) for p, out in zip(probes, outputs))
                outputs = outputs[len(probes):]
                for n, ((command, expected), path, said) in enumerate(zip(steps, paths, outputs)):
                    for probe, value in found.items():
                        expected = expected.replace("{@%s}" % probe, value)
                    label = "%s: step %d (%s)" % (name, n + 1, command.split(" {json}")[0])
                    if path is None:
                        report.check(label, expected, said, stdout, stderr)
                        continue
                    last = (said or "").splitlines(True)[-1:]
                    report.check(label + ": says where it wrote", "wrote %s\n" % path,
                                 last[0] if last else None, stdout, stderr)
                    text = open(path).read() if os.path.exists(path) else None
                    report.check(label, expected, text, stdout, stderr)
    finally:
        shutil.rmtree(work)


# --- The README's walkthrough ---------------------------------------------------


def walkthrough(readme):
    """The blocks of the walkthrough, each the fenced block after a line
    "<!-- walkthrough: NAME -->": shell commands ("$ ") and gdb commands
    ("(gdb) ") with the lines they print."""
    text = open(readme).read()
    blocks = {}
    for name, body in re.findall(r"<!-- walkthrough: (\w+) -->\s*```[a-z]*\n(.*?)```", text, re.S):
        shell = []
        session = []
        for line in body.splitlines():
            if line.startswith("$ "):
                shell.append(line[2:])
            elif line.startswith("(gdb) "):
                session.append([line[6:], ""])
            elif session:
                session[-1][1] += line + "\n"
        blocks[name] = (shell, session)
    return blocks


def run_walkthrough(options, report):
    blocks = walkthrough(options.readme)
    shell, _ = blocks["shell"]
    _, session = blocks["gdb"]
    work = tempfile.mkdtemp(prefix="draw-walkthrough-")
    stub = None
    try:
        # The staged dist/ of this tree, where the walkthrough expects it.
        staged = subprocess.run(["cmake", "--install", options.install_tree, "--prefix",
                                 os.path.join(work, "dist")], capture_output=True, text=True)
        if staged.returncode != 0:
            report.check("dist/ staged", "", staged.stdout + staged.stderr, "", "")
            return
        gdb_line = [line for line in shell if line.startswith("gdb ")][0]
        for line in shell:
            if line != gdb_line:
                built = subprocess.run(line, shell=True, cwd=work, capture_output=True, text=True)
                report.check("walkthrough: $ " + line, "exit 0", "exit %d" % built.returncode,
                             built.stdout, built.stderr)
        commands = [command for command, _ in session]
        if options.emulator:
            # The qemu block, on a free port: its program line starts the
            # stub, its gdb commands take the place of "run".
            qemu_shell, qemu_session = blocks["qemu"]
            port = str(free_port())
            words = shlex.split(qemu_shell[0].rstrip("& ").replace("1234", port))
            stub = subprocess.Popen(words, cwd=work, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
            attach = [command.replace("1234", port) for command, _ in qemu_session]
            at = commands.index("run")
            commands[at : at + 1] = attach
            session[at : at + 1] = [[command, ""] for command in attach]
        words = shlex.split(gdb_line)
        gdb = ["gdb", "-batch", "-nx"] + words[1:-1]
        for n, command in enumerate(commands):
            gdb += ["-ex", "echo @@@ %d\\n" % n, "-ex", command]
        gdb += ["-ex", "echo @@@ end\\n", words[-1]]
        done = subprocess.run(gdb, capture_output=True, text=True, timeout=300, cwd=work)
        outputs = [""] * len(commands)
        current = None
        for line in done.stdout.splitlines(keepends=True):
            match = re.match(r"@@@ (\d+|end)\n", line)
            if match:
                current = None if match.group(1) == "end" else int(match.group(1))
            elif current is not None:
                outputs[current] += line
        for n, (command, shown) in enumerate(session):
            if command.startswith("draw"):
                report.check("walkthrough: (gdb) " + command, shown, outputs[n],
                             done.stdout, done.stderr)
    finally:
        if stub is not None:
            stub.kill()
            stub.wait()
        shutil.rmtree(work)


# --- Main ---------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("table",
                        choices=["golden", "healthy", "broken", "dot", "json", "walkthrough"])
    parser.add_argument("--structures", required=True)
    parser.add_argument("--program", action="append", default=[])
    parser.add_argument("--golden")
    parser.add_argument("--readme")
    parser.add_argument("--install-tree")
    parser.add_argument("--emulator", default="")
    options = parser.parse_args()
    options.programs = dict(item.split("=", 1) for item in options.program)
    sys.stdout.reconfigure(line_buffering=True)

    if options.emulator:
        print("32-bit programs run under %s here; gdb reaches them through its gdb stub"
              % options.emulator)
    report = Report()
    if options.table == "golden":
        run_table(golden_runs(read_cases(options.golden)), options, report)
    elif options.table == "healthy":
        run_table(HEALTHY, options, report)
    elif options.table == "broken":
        run_table(BROKEN, options, report)
    elif options.table == "dot":
        run_written(options, report, "--dot", check_dot)
    elif options.table == "json":
        run_written(options, report, "--json", check_json)
        run_model_rows(options, report)
    else:
        run_walkthrough(options, report)
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
