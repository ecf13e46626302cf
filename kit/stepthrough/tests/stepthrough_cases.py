#!/usr/bin/env python3
"""Runs stepthrough on small C programs, reads each run back out of the page
it writes (the JSON in the page's run element) and compares its fields with
what the program must have done, line by line.

usage: stepthrough_cases.py programs|refusals|browser --tool BIN/stepthrough
           --program NAME=PATH... --sources DIR --examples DIR
           [--page PAGE] [--browser-modules DIR]

  programs  the table of programs: a list built node by node with libsll,
            a crash in the program and one in libsll, a loop that never ends,
            a program that reads its input, a comparison called back by qsort, and the buggy
            insert_after_demo stopped by the output limit and by the step
            time-out; the same run twice gives the same bytes
  refusals  a wrong command line, a missing or wrong program, a template
            without its placeholder: one line each, nothing written
  browser   mylist's page in headless Chromium (tests/browser_check.mjs):
            no request but its own file, the last step read aloud

The page is the tree's template (--page, the one staged as
dist/share/steps/page.html), else a small stand-in with the placeholder line.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

RUN_ELEMENT = '<script type="application/json" id="run">'
STAND_IN = ('<!DOCTYPE html>\n<html lang="en">\n<head><meta charset="utf-8"><title>run</title>'
            '</head>\n<body>\n' + RUN_ELEMENT + '@RUN@</script>\n</body>\n</html>\n')
USAGE = ("(usage: stepthrough [--watch EXPR]... [--stdin FILE] [--max-steps N] "
         "--html FILE PROGRAM [ARGS...])")


class Failures:
    def __init__(self):
        self.lines = []

    def check(self, case, what, got, want):
        if got != want:
            self.lines.append("%s: %s\n    got:  %r\n    want: %r" % (case, what, got, want))
            return False
        return True

    def fail(self, case, text):
        self.lines.append("%s: %s" % (case, text))


def read_page(path):
    """The run's data from a page: the JSON of its run element."""
    with open(path, encoding="utf-8") as page:
        text = page.read()
    start = text.index(RUN_ELEMENT) + len(RUN_ELEMENT)
    end = text.index("</script>", start)
    return json.loads(text[start:end])


class Program:
    """A test program: its file, its source and the lines its markers name.
    compiled is the source's name as the compiler was given it (the build
    gives every source by its absolute name), the name gdb and the page give
    it."""

    def __init__(self, path, source):
        self.path = path
        self.source = source
        self.compiled = os.path.abspath(source)
        with open(source, encoding="utf-8") as text:
            self.lines = text.read().split("\n")

    def line(self, marker):
        """The number of the line that carries `// step: MARKER`, or whose
        text is MARKER (stripped)."""
        for number, text in enumerate(self.lines, 1):
            if text.rstrip().endswith("// step: " + marker) or text.strip() == marker:
                return number
        raise KeyError(marker)

    def text(self, number):
        return self.lines[number - 1]


class Tool:
    def __init__(self, tool, page, work):
        self.tool = tool
        self.page = page
        self.work = work
        self.count = 0

    def run(self, program, options, args=()):
        """Runs stepthrough on program from its directory as ./NAME; (status,
        stdout, stderr, page path)."""
        self.count += 1
        html = os.path.join(self.work, "run%d.html" % self.count)
        command = [sys.executable, self.tool, "--template", self.page] + list(options) + [
            "--html", html, "./" + os.path.basename(program.path)] + list(args)
        done = subprocess.run(command, cwd=os.path.dirname(program.path), capture_output=True,
                              text=True, timeout=600)
        return done.returncode, done.stdout, done.stderr, html


def check_steps(fail, case, program, run):
    """What holds for every step of every program: the step's fields, and
    its line is a line of the program's own source, with that line's text."""
    for number, step in enumerate(run["steps"]):
        where = step["where"]
        name = "%s step %d" % (case, number)
        fail.check(name, "fields", sorted(step), sorted(
            ["command", "typed", "output", "refused", "calls", "where", "views"]))
        fail.check(name, "command, typed, refused, calls",
                   (step["command"], step["typed"], step["refused"], step["calls"]),
                   ("", [], False, []))
        fail.check(name, "file", where["file"], program.compiled)
        fail.check(name, "source", where["source"], program.text(where["line"]))


def lines_and_pictures(run):
    """(line, output, [view texts]) of every step."""
    return [(s["where"]["line"], s["output"], [v["text"] for v in s["views"]])
            for s in run["steps"]]


def case_mylist(fail, tool, programs):
    """The list 1, 2, 3 built node by node, every line in order, and libsll's
    node_count and display_list left at once (their lines are not steps)."""
    p = programs["mylist"]
    status, out, err, html = tool.run(p, ["--watch", "head"])
    case = "mylist"
    fail.check(case, "status and standard error", (status, err), (0, ""))
    run = read_page(html)
    fail.check(case, "page's header", (run["format"], run["title"], run["source"], run["end"]),
               (1, "stepthrough ./mylist", "program", "exited with status 0"))
    fail.check(case, "standard output", out,
               "%s: steps 0 to %d; exited with status 0\n" % (html, len(run["steps"]) - 1))
    check_steps(fail, case, p, run)
    main = p.line("int main(void) {")
    append = p.line("static node **append(node **end, int value) {")
    third, count, display, end = p.line("third"), p.line("count"), p.line("display"), p.line("end")
    # append's lines, from its first line to its closing brace (exit is not run).
    in_append = [append + 1, append + 2, append + 4, append + 5, append + 6, append + 7]
    one, two, three = ("head -> [1] -> NULL", "head -> [1] -> [2] -> NULL",
                       "head -> [1] -> [2] -> [3] -> NULL")
    steps = lines_and_pictures(run)
    want_lines = ([main, main + 1, main + 2, main + 3] + in_append + [main + 4] + in_append
                  + [third] + in_append + [count, display, end - 1, end, end + 1])
    fail.check(case, "lines run", [s[0] for s in steps], want_lines)
    outputs = dict((k, s[1]) for k, s in enumerate(steps) if s[1])
    last = len(steps) - 1
    fail.check(case, "outputs by step", outputs,
               {last - 4: "3 nodes", last - 3: "\n\nData::1 2 3 ", last - 2: "\n"})
    # head is drawn in main: not set before its declaration has run, not in
    # scope while append runs, the list as it grows once append has returned.
    pictures = [s[2][0] for s in steps]
    in_append = ["not in scope"] * 5
    want = (["not set yet"] + ["head -> NULL"] * 3 + in_append + [one] + [one] + in_append + [two] + [two]
            + in_append + [three] + [three] * 5)
    fail.check(case, "pictures of head", pictures, want)
    model = run["steps"][-1]["views"][0]["model"]
    ids = [node["id"] for node in model["nodes"]]
    fail.check(case, "last model", model, {
        "kind": "list", "label": "head",
        "nodes": [{"id": ids[k], "value": k + 1} for k in range(3)],
        "links": [{"from": ids[0], "to": ids[1], "name": "next"},
                  {"from": ids[1], "to": ids[2], "name": "next"},
                  {"from": ids[2], "to": None, "name": "next"}],
        "roots": [{"name": "head", "to": ids[0]}], "cells": [], "marked": [], "problems": []})
    # A node keeps its id from the step that first draws it.
    models = [s["views"][0]["model"] for s in run["steps"]]
    first = [next(m for m, s in zip(models, run["steps"]) if s["views"][0]["text"] == text)
             for text in (one, two)]
    fail.check(case, "ids: distinct, each kept from the first picture of its node",
               (len(set(ids)), first[0]["nodes"][0]["id"], first[1]["nodes"][1]["id"]),
               (3, ids[0], ids[1]))
    # The same run gives the same page, byte for byte.
    again = tool.run(p, ["--watch", "head"])[3]
    with open(html, "rb") as first, open(again, "rb") as second:
        if first.read() != second.read():
            fail.fail(case, "a second run wrote other bytes (%s, %s)" % (html, again))


def case_crash(fail, tool, programs):
    """A walk past the end of the list: the last step is the line that read
    through NULL, with the state just before the fault."""
    p = programs["crash"]
    case = "crash"
    status, out, err, html = tool.run(p, ["--watch", "head", "--watch", "cur"])
    fail.check(case, "status and standard error", (status, err), (0, ""))
    run = read_page(html)
    crash = p.line("crash")
    fail.check(case, "end", run["end"], "killed by SIGSEGV at %s:%d" % (p.compiled, crash))
    fail.check(case, "standard output", out, "%s: steps 0 to %d; killed by SIGSEGV at %s:%d\n" % (
        html, len(run["steps"]) - 1, p.compiled, crash))
    check_steps(fail, case, p, run)
    steps = lines_and_pictures(run)
    fail.check(case, "the last four steps", steps[-4:], [
        (crash + 1, "", ["head -> [1] -> [2] -> [3] -> NULL", "cur -> [3] -> NULL"]),
        (crash, "", ["head -> [1] -> [2] -> [3] -> NULL", "cur -> [3] -> NULL"]),
        (crash + 1, "", ["head -> [1] -> [2] -> [3] -> NULL", "cur -> NULL"]),
        (crash, "", ["head -> [1] -> [2] -> [3] -> NULL", "cur -> NULL"])])
    fail.check(case, "everything printed", "".join(s[1] for s in steps), "looking for 4\n")


def case_libcrash(fail, tool, programs):
    """A fault inside libsll's node_count is blamed on the line of the
    program that called it, drawn as memory was before the fault."""
    p = programs["libcrash"]
    case = "libcrash"
    status, out, err, html = tool.run(p, ["--watch", "head"])
    fail.check(case, "status and standard error", (status, err), (0, ""))
    run = read_page(html)
    count = p.line("count")
    fail.check(case, "end", run["end"], "killed by SIGSEGV at %s:%d" % (p.compiled, count))
    check_steps(fail, case, p, run)
    bad = "head -> [1] -> (unreadable)\nunreadable link: [1] (node 1) links to 0x10, " \
        "which cannot be read"
    fail.check(case, "the last two steps", lines_and_pictures(run)[-2:],
               [(p.line("bad link"), "", [bad]), (count, "", [bad])])


def case_forever(fail, tool, programs):
    """A loop that never ends, stopped by --max-steps."""
    p = programs["forever"]
    case = "forever"
    status, out, err, html = tool.run(p, ["--watch", "count", "--max-steps", "12"])
    fail.check(case, "status and standard error", (status, err), (0, ""))
    run = read_page(html)
    fail.check(case, "end", run["end"], "stopped after 12 steps (--max-steps 12)")
    fail.check(case, "steps", len(run["steps"]), 13)
    check_steps(fail, case, p, run)
    loop, count = p.line("loop"), p.line("count")
    steps = lines_and_pictures(run)
    # main's first five lines, then the loop's two lines for ever.
    fail.check(case, "the loop's steps", steps[6:], [
        (loop, "", ["count = 0"]), (count, "", ["count = 1"]), (loop, "", ["count = 1"]),
        (count, "", ["count = 2"]), (loop, "", ["count = 2"]), (count, "", ["count = 3"]),
        (loop, "", ["count = 3"])])


def case_reads(fail, tool, programs):
    """Input from --stdin: each step holds the prompt its line printed,
    libsll's insert_end's among them; without --stdin the input is empty."""
    p = programs["reads"]
    case = "reads"
    given = os.path.join(tool.work, "reads.in")
    with open(given, "w", encoding="utf-8") as out:
        out.write("2\n5\n7\n")
    status, out, err, html = tool.run(p, ["--stdin", given, "--watch", "head"])
    fail.check(case, "status and standard error", (status, err), (0, ""))
    run = read_page(html)
    fail.check(case, "end", run["end"], "exited with status 0")
    check_steps(fail, case, p, run)
    insert, display = p.line("insert"), p.line("display")
    printed = [(s[0], s[1], s[2][0]) for s in lines_and_pictures(run) if s[1]]
    fail.check(case, "the steps that printed", printed, [
        (p.line("how many") - 1, "how many? ", "head -> NULL"),
        (insert, "\nEnter The Data:", "head -> [5] -> NULL"),
        (insert, "\nEnter The Data:", "head -> [5] -> [7] -> NULL"),
        (display, "\n\nData::5 7 ", "head -> [5] -> [7] -> NULL"),
        (display + 1, "\n", "head -> [5] -> [7] -> NULL")])
    status, out, err, html = tool.run(p, ["--watch", "head"])
    run = read_page(html)
    fail.check(case + " without --stdin", "status, end and what it printed",
               (status, run["end"], "".join(s["output"] for s in run["steps"])),
               (0, "exited with status 1", "how many? "))


def case_callback(fail, tool, programs):
    """A function of the program's own called back by the C library's qsort
    is stepped through; the array is drawn as gdb prints it."""
    p = programs["callback"]
    case = "callback"
    status, out, err, html = tool.run(p, ["--watch", "values"])
    fail.check(case, "status and standard error", (status, err), (0, ""))
    run = read_page(html)
    fail.check(case, "end", run["end"], "exited with status 1")
    check_steps(fail, case, p, run)
    sort, compare = p.line("sort"), p.line("compare")
    steps = lines_and_pictures(run)
    lines = [s[0] for s in steps]
    fail.check(case, "the step of qsort's line", steps[lines.index(sort)],
               (sort, "", ["values = {3, 1, 2}"]))
    calls = lines.count(compare)
    if calls < 2:
        fail.fail(case, "the comparison was stepped into %d times, not at least twice" % calls)
    inside = [s[2] for s in steps if compare <= s[0] <= compare + 2]
    fail.check(case, "values inside the comparison", inside, [["not in scope"]] * len(inside))
    closing = max(n for n, text in enumerate(p.lines, 1) if text == "}")
    fail.check(case, "the last step", steps[-1], (closing, "", ["values = {1, 2, 3}"]))
    fail.check(case, "everything printed", "".join(s[1] for s in steps), "1 2 3\n")


def case_demo(fail, tool, programs):
    """insert_after_demo's second display_list never ends: the output limit
    stops it at that line, with the loop drawn; so does the step time-out
    when the limit is high."""
    p = programs["insert_after_demo"]
    case = "insert_after_demo"
    status, out, err, html = tool.run(p, ["--watch", "head", "--watch", "at",
                                          "--max-output", "300"])
    fail.check(case, "status and standard error", (status, err), (0, ""))
    run = read_page(html)
    second = [n for n, text in enumerate(p.lines, 1) if text.strip() == "display_list(head);"][1]
    fail.check(case, "end", run["end"], "stopped at %s:%d after printing 300 bytes "
               "(--max-output 300)" % (p.compiled, second))
    check_steps(fail, case, p, run)
    printed = "".join(s["output"] for s in run["steps"])
    fail.check(case, "what it printed", printed,
               ("\n\nData::1 2 3 \n\nData::1 2 " + "9 " * 200)[:300])
    last = run["steps"][-1]
    loop = "head -> [1] -> [2] -> [9] -> (loop)\nloop: [9] (node 3) links back to [9] (node 3)"
    fail.check(case, "the last step", (last["where"]["line"], [v["text"] for v in last["views"]]),
               (second, [loop, "not in scope"]))
    texts = [s["views"][1]["text"] for s in run["steps"]]
    fail.check(case, "at after its two links are set", texts[-4:-2], [
        "at -> [2] -> [9] -> NULL",
        "at -> [2] -> [9] -> (loop)\nloop: [9] (node 2) links back to [9] (node 2)"])
    model = run["steps"][-1]["views"][0]["model"]
    fail.check(case, "the loop in the model", (model["problems"], model["links"][-1]),
               (["loop: [9] (node 3) links back to [9] (node 3)"],
                {"from": 4, "to": 4, "name": "next"}))
    status, out, err, html = tool.run(p, ["--watch", "head", "--step-timeout", "2",
                                          "--max-output", "1000000000"])
    run = read_page(html)
    fail.check(case + " timed out", "status, end and the last line", (
        status, run["end"], run["steps"][-1]["where"]["line"]), (
        0, "stopped at %s:%d, which ran for more than 2 s (--step-timeout 2)" % (
            p.compiled, second), second))


def programs_table(args, fail, tool, programs):
    for case in (case_mylist, case_crash, case_libcrash, case_forever, case_reads, case_callback,
                 case_demo):
        before = len(fail.lines)
        case(fail, tool, programs)
        print("%s: %s" % (case.__name__[5:], "ok" if len(fail.lines) == before else "FAILED"))


def refusals_table(args, fail, tool, programs):
    """Each refusal: its status, one line on standard error, nothing on
    standard output, no page."""
    p = programs["mylist"]
    work = tool.work
    broken = os.path.join(work, "broken.html")
    with open(broken, "w", encoding="utf-8") as out:
        out.write("<!DOCTYPE html>\n<p>no run here</p>\n")
    missing_page = os.path.join(work, "missing.html")
    not_elf = os.path.join(work, "notes.txt")
    with open(not_elf, "w", encoding="utf-8") as out:
        out.write("not a program\n")
    html = os.path.join(work, "refused.html")
    cases = [
        ([], 2, "stepthrough: the following arguments are required: --html, PROGRAM " + USAGE),
        (["--html", html], 2, "stepthrough: the following arguments are required: PROGRAM "
         + USAGE),
        (["--max-steps", "0", "--html", html, p.path], 2,
         "stepthrough: argument --max-steps: needs a whole number above 0, not 0 " + USAGE),
        (["--step-timeout", "soon", "--html", html, p.path], 2,
         "stepthrough: argument --step-timeout: needs a number of seconds above 0, not soon "
         + USAGE),
        (["--html", html, os.path.join(work, "nothing")], 1,
         "stepthrough: %s: no such program" % os.path.join(work, "nothing")),
        (["--html", html, not_elf], 1,
         "stepthrough: %s is not a program (not an ELF file of this machine)" % not_elf),
        (["--html", html, "/bin/true"], 1,
         "stepthrough: /bin/true was not built with -g (it has no line information)"),
        (["--stdin", os.path.join(work, "none.in"), "--html", html, p.path], 1,
         "stepthrough: --stdin %s: no such file" % os.path.join(work, "none.in")),
        (["--template", broken, "--html", html, p.path], 1,
         "stepthrough: %s is not a page template (it needs the one line "
         '<script type="application/json" id="run">@RUN@</script>)' % broken),
        (["--template", missing_page, "--html", html, p.path], 1,
         "stepthrough: cannot read the page template %s: No such file or directory "
         "(scripts/build.sh stages it)" % missing_page),
    ]
    for argv, status, line in cases:
        command = [sys.executable, tool.tool]
        if "--template" not in argv:
            command += ["--template", tool.page]
        done = subprocess.run(command + argv, capture_output=True, text=True, timeout=600)
        case = "stepthrough " + " ".join(argv)
        fail.check(case, "status, standard output and error", (
            done.returncode, done.stdout, done.stderr), (status, "", line + "\n"))
        if os.path.exists(html):
            fail.fail(case, "wrote %s" % html)
            os.remove(html)
    print("refusals: %d cases" % len(cases))


def browser_table(args, fail, tool, programs):
    """mylist's page in headless Chromium: loaded from file:// with no other
    request, its last step read aloud as the last picture. Returns 77
    (skipped) when node, Chromium or playwright-core is missing."""
    modules = args.browser_modules
    chromium = os.environ.get("STEPS_CHROMIUM", "/usr/bin/chromium")
    node = shutil.which("node")
    if node is None or not os.path.exists(chromium) or modules is None or \
            not os.path.isdir(os.path.join(modules, "playwright-core")):
        print("SKIP: node, %s or playwright-core in %s is missing (scripts/setup.sh installs "
              "them)" % (chromium, modules))
        return 77
    status, out, err, html = tool.run(programs["mylist"], ["--watch", "head"])
    fail.check("mylist in the browser", "status and standard error", (status, err), (0, ""))
    check = os.path.join(os.path.dirname(os.path.abspath(__file__)), "browser_check.mjs")
    done = subprocess.run([node, check, modules, html, "head -> [1] -> [2] -> [3] -> NULL"],
                          capture_output=True, text=True, timeout=300)
    print(done.stdout, end="")
    if done.returncode != 0:
        fail.fail("mylist in the browser", "the check failed (status %d)\n%s%s" % (
            done.returncode, done.stdout, done.stderr))
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("table", choices=("programs", "refusals", "browser"))
    parser.add_argument("--tool", required=True)
    parser.add_argument("--program", action="append", default=[])
    parser.add_argument("--sources", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--page", help="the page template (a stand-in if not given)")
    parser.add_argument("--browser-modules", help="the node_modules holding playwright-core")
    args = parser.parse_args()
    programs = {}
    for given in args.program:
        name, path = given.split("=", 1)
        folder = args.examples if name == "insert_after_demo" else args.sources
        programs[name] = Program(path, os.path.join(folder, name + ".c"))
    fail = Failures()
    with tempfile.TemporaryDirectory(prefix="stepthrough_cases.") as work:
        page = args.page
        if page is None:
            page = os.path.join(work, "page.html")
            with open(page, "w", encoding="utf-8") as out:
                out.write(STAND_IN)
        tool = Tool(args.tool, page, work)
        table = {"programs": programs_table, "refusals": refusals_table,
                 "browser": browser_table}[args.table]
        if table(args, fail, tool, programs) == 77:
            return 77
    for line in fail.lines:
        print("FAIL " + line)
    print("%d failures" % len(fail.lines))
    return 1 if fail.lines else 0


if __name__ == "__main__":
    sys.exit(main())
