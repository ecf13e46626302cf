#!/usr/bin/env python3
"""stepthrough: runs a learner's program under gdb, one line at a time, and
writes the run as a page to step through (dist/share/steps/page.html with
the run's data in it).

    stepthrough [--watch EXPR]... [--stdin FILE] [--max-steps N]
                [--max-output BYTES] [--step-timeout SECONDS] [--text]
                [--template PAGE] --html FILE PROGRAM [ARGS...]

PROGRAM is built with -g; every line it runs in its own source files is a
step, with what it printed and each EXPR drawn as gdb's `draw` draws it.
A 32-bit program runs in qemu-i386 with gdb attached where the kernel cannot
run it. kit/stepthrough/README.md says what a step holds and why.

Exit status: 0 when the page is written, whatever the program did; 1 when
the program cannot be stepped through (not there, not built with -g, ...);
2 for a wrong command line. Every refusal is one line on standard error.
"""

import argparse
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

NAME = "stepthrough"
USAGE = ("usage: stepthrough [--watch EXPR]... [--stdin FILE] [--max-steps N] "
         "--html FILE PROGRAM [ARGS...]")
PLACEHOLDER = '<script type="application/json" id="run">@RUN@</script>'
HERE = os.path.dirname(os.path.realpath(__file__))
# Where the staged dist/ keeps the pieces, from dist/bin.
RECORDER = os.path.join(HERE, "..", "libexec", "stepthrough", "recorder.py")
STRUCTURES = os.path.join(HERE, "..", "share", "gdb", "structures.py")
TEMPLATE = os.path.join(HERE, "..", "share", "steps", "page.html")


class Refusal(Exception):
    """One line for standard error, and the exit status."""

    def __init__(self, line, status=1):
        super().__init__(line)
        self.status = status


class Parser(argparse.ArgumentParser):
    """argparse that refuses in one line."""

    def error(self, message):
        # ARGS may be empty, whatever argparse says of a REMAINDER.
        message = message.replace(", ARGS", "").replace(": ARGS", ": PROGRAM")
        raise Refusal("%s: %s (%s)" % (NAME, message, USAGE), 2)


def positive(text):
    if text.isdigit() and int(text) > 0:
        return int(text)
    raise argparse.ArgumentTypeError("needs a whole number above 0, not %s" % text)


def seconds(text):
    try:
        value = float(text)
    except ValueError:
        value = 0
    if value > 0:
        return value
    raise argparse.ArgumentTypeError("needs a number of seconds above 0, not %s" % text)


def parse(argv):
    parser = Parser(prog=NAME, description="Steps through a program built with -g and "
                    "writes the run as one page.", usage=USAGE[len("usage: "):])
    parser.add_argument("--watch", action="append", default=[], metavar="EXPR",
                        help="draw EXPR at every step, as gdb's draw does (again for more)")
    parser.add_argument("--stdin", metavar="FILE",
                        help="the program's standard input (otherwise empty)")
    parser.add_argument("--max-steps", type=positive, default=1000, metavar="N",
                        help="stop after N steps (1000)")
    parser.add_argument("--max-output", type=positive, default=100000, metavar="BYTES",
                        help="stop once the program has printed BYTES bytes (100000)")
    parser.add_argument("--step-timeout", type=seconds, default=10, metavar="SECONDS",
                        help="stop when one line runs longer than SECONDS (10)")
    parser.add_argument("--html", required=True, metavar="FILE", help="the page to write")
    parser.add_argument("--text", action="store_true",
                        help="also print every step on standard output")
    parser.add_argument("--template", default=TEMPLATE, metavar="PAGE",
                        help="the page to fill in (dist/share/steps/page.html)")
    parser.add_argument("program", metavar="PROGRAM")
    parser.add_argument("args", nargs=argparse.REMAINDER, metavar="ARGS")
    return parser.parse_args(argv)


def elf_facts(path):
    """(32-bit x86?, has line information?) of an ELF program; refuses
    anything else."""
    try:
        with open(path, "rb") as program:
            data = program.read()
    except OSError as error:
        raise Refusal("%s: %s: %s" % (NAME, path, error.strerror))
    if data[:4] != b"\x7fELF" or data[4] not in (1, 2) or data[5] != 1:
        raise Refusal("%s: %s is not a program (not an ELF file of this machine)" % (NAME, path))
    wide = data[4] == 2
    machine = struct.unpack_from("<H", data, 18)[0]
    if (wide, machine) not in ((True, 62), (False, 3)):
        raise Refusal("%s: %s is not an x86-64 or 32-bit x86 program" % (NAME, path))
    try:
        if wide:
            shoff, = struct.unpack_from("<Q", data, 0x28)
            shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x3A)
        else:
            shoff, = struct.unpack_from("<I", data, 0x20)
            shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x2E)

        def section(index):
            at = shoff + index * shentsize
            if wide:
                name, _, _, _, offset, size = struct.unpack_from("<IIQQQQ", data, at)
            else:
                name, _, _, _, offset, size = struct.unpack_from("<IIIIII", data, at)
            return name, offset, size

        _, names_at, names_size = section(shstrndx)
        names = data[names_at:names_at + names_size]
        sections = set()
        for index in range(shnum):
            name = section(index)[0]
            sections.add(names[name:names.index(b"\0", name)].decode("ascii", "replace"))
    except (struct.error, ValueError, IndexError):
        raise Refusal("%s: %s is not a program (its section table cannot be read)" % (NAME, path))
    return not wide, ".debug_line" in sections


def kernel_runs_i386():
    """Whether 32-bit programs run here without the emulator (as run32
    asks: RUN32_EMULATE=1 takes the emulator)."""
    if os.environ.get("RUN32_EMULATE") == "1":
        return False
    try:
        return subprocess.run(["/lib/ld-linux.so.2", "--version"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0
    except OSError:
        return False


def json_text(value):
    """One JSON value that can stand inside a script element: every < is
    written \\u003c (it only occurs in strings)."""
    text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    return text.replace("<", "\\u003c")


def write_page(template, html, run):
    try:
        with open(template, encoding="utf-8") as page:
            lines = page.read().split("\n")
    except OSError as error:
        raise Refusal("%s: cannot read the page template %s: %s (scripts/build.sh stages it)"
                      % (NAME, template, error.strerror))
    places = [k for k, line in enumerate(lines) if line.strip() == PLACEHOLDER]
    if len(places) != 1:
        raise Refusal("%s: %s is not a page template (it needs the one line %s)"
                      % (NAME, template, PLACEHOLDER))
    k = places[0]
    lines[k] = lines[k].replace("@RUN@", json_text(run))
    try:
        with open(html, "w", encoding="utf-8") as out:
            out.write("\n".join(lines))
    except OSError as error:
        raise Refusal("%s: cannot write %s: %s" % (NAME, html, error.strerror))


def printed_text(output):
    """What a step printed, on one line: its line breaks as \\n."""
    return json.dumps(output, ensure_ascii=False)


def step_lines(run):
    """The steps as text: a header line per step (its number, file, line
    and source), what it printed, and each watched expression's picture."""
    lines = []
    for number, step in enumerate(run["steps"]):
        where = step["where"]
        lines.append("--- step %d: %s:%d: %s" % (number, where["file"], where["line"],
                                                 where["source"].strip()))
        if step["output"]:
            lines.append("printed %s" % printed_text(step["output"]))
        for view in step["views"]:
            if view["model"] is None and view["text"] in ("not in scope", "not set yet"):
                lines.append("%s: %s" % (view["label"], view["text"]))
            else:
                lines.extend(view["text"].split("\n"))
    return lines


def start_emulator(program, args, stdin, capture, socket_path):
    """qemu-i386 running program, waiting for gdb on socket_path."""
    if shutil.which("qemu-i386") is None:
        raise Refusal("%s: this kernel does not run 32-bit programs and qemu-i386 is missing "
                      "(Debian package qemu-user)" % NAME)
    with open(stdin, "rb") as given, open(capture, "wb") as out:
        qemu = subprocess.Popen(["qemu-i386", "-g", socket_path, program] + args,
                                stdin=given, stdout=out, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 20
    while not os.path.exists(socket_path):
        if qemu.poll() is not None or time.monotonic() > deadline:
            stop(qemu)
            raise Refusal("%s: qemu-i386 did not start %s" % (NAME, program))
        time.sleep(0.02)
    return qemu


def stop(process):
    if process is not None and process.poll() is None:
        process.kill()
    if process is not None:
        process.wait()


def record(options, program, emulate, work):
    """Runs the program under gdb; the recorder's result."""
    capture = os.path.join(work, "output")
    stdin = options.stdin or os.devnull
    config = {
        "result": os.path.join(work, "result.json"),
        "capture": capture, "stdin": os.path.realpath(stdin), "args": options.args,
        "remote": None, "emulator_pid": None, "watch": options.watch,
        "max_steps": options.max_steps,
        "max_output": options.max_output, "step_timeout": options.step_timeout,
    }
    qemu = None
    if emulate:
        config["remote"] = os.path.join(work, "gdb.socket")
        qemu = start_emulator(program, options.args, stdin, capture, config["remote"])
        config["emulator_pid"] = qemu.pid
    else:
        open(capture, "wb").close()
    with open(os.path.join(work, "config.json"), "w", encoding="utf-8") as out:
        json.dump(config, out)
    environment = dict(os.environ, STEPTHROUGH_CONFIG=os.path.join(work, "config.json"),
                       SHELL="/bin/sh")
    command = ["gdb", "-nx", "-nh", "-batch", "-q", "-iex", "set debuginfod enabled off",
               "-x", os.path.realpath(STRUCTURES), "-x", os.path.realpath(RECORDER), program]
    try:
        with open(os.path.join(work, "gdb.log"), "wb") as log:
            gdb = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=log,
                                 stderr=subprocess.STDOUT, env=environment)
    except OSError:
        stop(qemu)
        raise Refusal("%s: gdb is missing (Debian package gdb)" % NAME)
    finally:
        stop(qemu)
    try:
        with open(config["result"], encoding="utf-8") as result:
            return json.load(result)
    except (OSError, ValueError):
        with open(os.path.join(work, "gdb.log"), encoding="utf-8", errors="replace") as log:
            said = [line for line in log.read().split("\n") if line.strip()]
        raise Refusal("%s: gdb stopped without a result (status %d%s)" % (
            NAME, gdb.returncode, ": " + said[-1] if said else ""))


def main(argv):
    options = parse(argv)
    program = options.program
    if "/" not in program:
        program = "./" + program  # the file here, as gdb and qemu-i386 take it
    if not os.path.isfile(program):
        raise Refusal("%s: %s: no such program" % (NAME, program))
    if options.stdin is not None and not os.path.isfile(options.stdin):
        raise Refusal("%s: --stdin %s: no such file" % (NAME, options.stdin))
    for path in (RECORDER, STRUCTURES):
        if not os.path.isfile(path):
            raise Refusal("%s: %s is missing (scripts/build.sh stages it)" % (
                NAME, os.path.normpath(path)))
    i386, has_lines = elf_facts(program)
    if not has_lines:
        raise Refusal("%s: %s was not built with -g (it has no line information)" % (
            NAME, program))
    if shutil.which("gdb") is None:
        raise Refusal("%s: gdb is missing (Debian package gdb)" % NAME)
    emulate = i386 and not kernel_runs_i386()
    work = tempfile.mkdtemp(prefix="stepthrough.")
    try:
        result = record(options, os.path.abspath(program), emulate, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if "error" in result:
        raise Refusal("%s: %s: %s" % (NAME, options.program, result["error"]))
    title = " ".join([NAME, options.program] + options.args)
    run = {"format": 1, "title": title, "source": "program", "steps": result["steps"],
           "end": result["end"]}
    write_page(options.template, options.html, run)
    for expr in result["unseen"]:
        print("%s: note: --watch %s was in scope at no step" % (NAME, expr), file=sys.stderr)
    if options.text:
        print("\n".join(step_lines(run)))
    print("%s: steps 0 to %d; %s" % (options.html, len(result["steps"]) - 1, result["end"]))
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    try:
        sys.exit(main(sys.argv[1:]))
    except Refusal as refusal:
        print(str(refusal), file=sys.stderr)
        sys.exit(refusal.status)
