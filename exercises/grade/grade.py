#!/usr/bin/env python3
"""grade: checks a learner's C file against one exercise of the collection.

    grade --list
    grade NAME FILE.c [--seed S] [--json FILE] [--timeout SECONDS] [--abi ABI] [--keep]
    grade --validate [NAME] [--source DIR] [--seed S]

NAME is <structure>/<operation> (grade --list names them). The learner's
file is compiled with AddressSanitizer and UndefinedBehaviorSanitizer and
linked with the exercise's cases and the collection's own libraries from
dist/: its definition of the operation replaces the collection's, every
other routine comes from the collection. Each case runs in a child process
of its own with a time, memory and output limit (the runner, runner.cpp);
one block is printed per failed case, then "N passed, M failed"; the exit
status is 0 only when nothing failed. An exercise of the i386 ABI runs in
its ABI (through qemu-i386 where the kernel cannot run 32-bit programs,
without leak checking there) and once more in the x86-64 mirror of dist/,
with leak checking.

--json FILE writes the result in the format of Exercism's test-runner
interface, version 3. --seed S replays the random cases of an earlier run
(the seed is printed at the start of every run).

--validate checks every exercise (or NAME) from the source tree's
exercises/ folder (found in the current directory, beside this script's
source, or given with --source): its reference passes every case, its stub
passes none of the fixed cases that test the operation, and each wrong
solution fails every case its "Fails:" lines name.
"""
import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

PROGRAM = "grade"
# What the learner's file may not call: ways to reach the collection's own
# definition of the operation it replaces.
REFUSED = re.compile(
    r"^(dlsym|dlvsym|dlopen|dlmopen|dladdr1?|dlinfo|dl_iterate_phdr|__libc_dl\w*|_dl_\w+)$")
SIGNAL_OF = {"SEGV": "SIGSEGV", "BUS": "SIGBUS", "FPE": "SIGFPE", "ILL": "SIGILL",
             "ABRT": "SIGABRT"}
# Processor time of one case; the runner ends a case that blocks without
# using any after ten times as long on the clock.
TIMEOUT_MS = {"native": 2000, "emulated": 6000}
MEMORY_MB = 512
FSIZE = 1 << 20


class Refused(Exception):
    """The learner's file cannot be graded: the message says why."""


def fail_usage(message):
    print(f"{PROGRAM}: {message}", file=sys.stderr)
    sys.exit(2)


# --- where things are ---------------------------------------------------------

class Layout:
    """dist/ (the staged collection) and, in the source tree, exercises/."""

    def __init__(self):
        here = os.path.dirname(os.path.realpath(__file__))
        if os.path.isdir(os.path.join(here, "..", "libexec", "grade")):
            self.dist = os.path.normpath(os.path.join(here, ".."))
            self.source = None
        else:  # exercises/grade/grade.py in the source tree
            repo = os.path.normpath(os.path.join(here, "..", ".."))
            self.dist = os.path.join(repo, "dist")
            self.source = os.path.join(repo, "exercises")
        self.libexec = os.path.join(self.dist, "libexec", "grade")

    def exercises(self):
        path = os.path.join(self.libexec, "exercises.txt")
        if not os.path.isfile(path):
            fail_usage(f"no exercises in {self.dist} (stage dist/ first: scripts/build.sh)")
        found = []
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                name, abi, operation, package, difficulty, summary = \
                    line.rstrip("\n").split("\t")
                found.append({"name": name, "abi": abi, "operation": operation,
                              "package": package, "difficulty": int(difficulty),
                              "summary": summary})
        return found

    def stub(self, name):
        return os.path.join(self.dist, "exercises", name, "solution.c")


def emulator(layout):
    """The prefix that runs a 32-bit program here: [] or ["qemu-i386"]."""
    libexec = os.path.join(layout.dist, "libexec")
    out = subprocess.run([os.path.join(libexec, "i386_runner.sh"),
                          os.path.join(libexec, "i386_probe")],
                         capture_output=True, text=True, check=False)
    if out.returncode != 0:
        fail_usage(out.stderr.strip() or "cannot run 32-bit programs here")
    return out.stdout.split()


# --- building the runner --------------------------------------------------------

def pkg_config(layout, abi, package, what):
    env = dict(os.environ)
    pcdir = os.path.join(layout.dist, abi, "lib", "pkgconfig")
    env["PKG_CONFIG_PATH"] = pcdir
    env["PKG_CONFIG_LIBDIR"] = pcdir
    out = subprocess.run(["pkg-config", what, package], capture_output=True, text=True,
                         env=env, check=False)
    if out.returncode != 0:
        fail_usage(f"pkg-config {what} {package}: {out.stderr.strip()}")
    return out.stdout.split()


def symbols(obj):
    """(defined global symbols, undefined symbols) of an object file."""
    out = subprocess.run(["nm", "-P", obj], capture_output=True, text=True, check=True)
    defined, undefined = set(), set()
    for line in out.stdout.splitlines():
        parts = line.split()
        if len(parts) < 2:
            continue
        if parts[1] == "U":
            undefined.add(parts[0])
        elif parts[1] in "TDBRWV":
            defined.add(parts[0])
    return defined, undefined


def check_symbols(obj, exercise, shown):
    defined, undefined = symbols(obj)
    refused = sorted(s for s in undefined if REFUSED.match(s))
    if refused:
        raise Refused(
            f"{shown} is refused: it calls {', '.join(refused)}, which could reach the "
            f"collection's own {exercise['operation']}; write the operation yourself")
    if exercise["operation"] not in defined:
        raise Refused(
            f"{shown} does not define {exercise['operation']} (with external linkage, "
            f"not static): the grader needs your definition of it")
    if "main" in defined:
        raise Refused(f"{shown} defines main: remove it, the grader calls "
                      f"{exercise['operation']} itself")


def replace_in_modules(libs, operation, work):
    """The link's arguments, each object module that defines the operation
    replaced by a copy in work where that definition is weak: the learner's
    definition then takes its place, for the cases' calls and for the
    module's sister operations alike (a library needs nothing of the kind:
    the program's own definition comes first)."""
    out = []
    for arg in libs:
        if arg.endswith(".o") and operation in symbols(arg)[0]:
            copy = os.path.join(work, "collection_" + os.path.basename(arg))
            subprocess.run(["objcopy", f"--weaken-symbol={operation}", arg, copy], check=True)
            arg = copy
        out.append(arg)
    return out


def build(layout, exercise, abi, source, work, shown):
    """Compiles source and links the runner for abi; returns its path and the
    compiler's warnings. Raises Refused with the compiler's messages."""
    os.makedirs(work, exist_ok=True)
    if exercise["package"] == "-":
        # An operation the collection does not have: no library to link,
        # only the ABI's flag.
        cflags, libs = ["-m32" if abi == "i386" else "-m64"], []
    else:
        cflags = pkg_config(layout, abi, exercise["package"], "--cflags")
        libs = replace_in_modules(pkg_config(layout, abi, exercise["package"], "--libs"),
                                  exercise["operation"], work)
    # A header of the exercise's own (staged beside its stub) is found from
    # wherever the learner's file is.
    cflags.append("-I" + os.path.join(layout.dist, "exercises", exercise["name"]))
    sanitize = ["-fsanitize=address,undefined", "-fno-sanitize-recover=all"]
    obj = os.path.join(work, "solution.o")
    # A null pointer followed is left to crash (SIGSEGV, with the file and
    # line from AddressSanitizer) rather than stopped by UBSan's null check.
    compile_cmd = ["gcc", "-std=gnu17", "-g", "-O0", "-fno-omit-frame-pointer", "-Wall",
                   "-Wextra", *sanitize, "-fno-sanitize=null", *cflags, "-c",
                   os.path.abspath(source), "-o", obj]
    out = subprocess.run(compile_cmd, capture_output=True, text=True, check=False)
    warnings = out.stderr.replace(os.path.abspath(source), shown)
    if out.returncode != 0:
        raise Refused(f"{shown} does not compile:\n{warnings.rstrip()}")
    check_symbols(obj, exercise, shown)
    arch = os.path.join(layout.libexec, abi)
    case_obj = os.path.join(arch, "cases", exercise["name"].replace("/", "_") + ".o")
    runner = os.path.join(work, "runner")
    link_cmd = ["g++", "-m32" if abi == "i386" else "-m64", *sanitize, obj, case_obj,
                os.path.join(arch, "libgrade.a"), os.path.join(arch, "libgrade_model.a"),
                *libs, "-ldl", "-o", runner]
    out = subprocess.run(link_cmd, capture_output=True, text=True, check=False)
    if out.returncode != 0:
        raise Refused(f"{shown} does not link with the collection:\n"
                      f"{out.stderr.replace(obj, shown).rstrip()}")
    return runner, warnings


# --- running the cases ------------------------------------------------------------

def run_cases(layout, runner, abi, seed, work, timeouts, only=None):
    prefix = emulator(layout) if abi == "i386" else []
    leaks = not prefix
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join([
        f"detect_leaks={1 if leaks else 0}", "allocator_may_return_null=1",
        "max_allocation_size_mb=256", "handle_abort=1", "symbolize=0"])
    env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1"
    results = os.path.join(work, "results.jsonl")
    timeout = timeouts["emulated" if prefix else "native"]
    cmd = [*prefix, runner, "--run", "--seed", str(seed), "--results", results,
           "--work", work, "--timeout", str(timeout), "--memory", str(MEMORY_MB),
           "--fsize", str(FSIZE)]
    if only is not None:
        cmd += ["--only", ",".join(str(i) for i in only)]
    out = subprocess.run(cmd, capture_output=True, text=True, env=env, check=False)
    if out.returncode != 0 or not os.path.isfile(results):
        raise Refused(f"the case runner stopped (status {out.returncode}):\n"
                      f"{out.stderr.rstrip()}")
    with open(results, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()], timeout


def list_cases(layout, runner, abi, seed):
    prefix = emulator(layout) if abi == "i386" else []
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    out = subprocess.run([*prefix, runner, "--list", "--seed", str(seed)], capture_output=True,
                         text=True, env=env, check=True)
    return out.stdout.splitlines()


# --- what a result says -------------------------------------------------------------

FRAME = re.compile(r"#\d+ 0x[0-9a-f]+ in (\S+) (\S+?):(\d+)(?::\d+)?$")


def learner_frames(report, source, shown):
    """The report's frames in the learner's file, as "FILE:LINE in FUNC"."""
    path = os.path.abspath(source)
    frames = []
    for line in report.splitlines():
        m = FRAME.search(line.strip())
        if m and os.path.abspath(m.group(2)) == path:
            frames.append(f"{shown}:{m.group(3)} in {m.group(1)}")
    return frames


def sanitizer_lines(report, source):
    """The lines of a sanitizer report a learner needs: the error, the access,
    the frames in the learner's file and those above them (the grader's own
    below them left out), where the memory lies; no shadow bytes. A report
    with no frame in the learner's file keeps its first stack's top frames."""
    path = os.path.abspath(source)
    lines, stacks, frames = [], [], []
    for line in report.splitlines():
        s = line.strip()
        if s.startswith("Shadow bytes around"):
            break
        if s.startswith("#"):
            frames.append(s)
            continue
        if frames:
            stacks.append(frames)
            lines.append(len(stacks) - 1)  # where the stack's frames go
            frames = []
        if (s.startswith(("ERROR:", "READ of", "WRITE of", "Direct leak", "Indirect leak",
                          "The signal is caused"))
                or " is located " in s or "runtime error:" in s):
            lines.append(s)
    if frames:
        stacks.append(frames)
        lines.append(len(stacks) - 1)
    mine = [learner_part(stack, path) for stack in stacks]
    if stacks and not any(mine):
        mine[0] = stacks[0][:3]
    out = []
    for line in lines:
        out += mine[line] if isinstance(line, int) else [line]
    return "".join(f"    {line}\n" for line in out)


def learner_part(frames, path):
    """The frames of one stack down to its last frame in the learner's file,
    or none."""
    last = -1
    for i, frame in enumerate(frames):
        m = FRAME.search(frame)
        if m and os.path.abspath(m.group(2)) == path:
            last = i
    return frames[:last + 1]


RAW_FRAME = re.compile(r"^(\s*#\d+ 0x[0-9a-f]+)\s+\((.+?)\+(0x[0-9a-f]+)\)\s*$")


def symbolize(report):
    """The report's frames with their function, file and line. The runner
    runs with symbolize=0: its own symbolizer reads the program's debug
    information in every crashing child, which takes seconds per case under
    qemu-i386; addr2line does it here, once per module."""
    wanted = {}
    lines = report.splitlines()
    for line in lines:
        m = RAW_FRAME.match(line)
        if m:
            wanted.setdefault(m.group(2), []).append(m.group(3))
    names = {}
    for module, offsets in wanted.items():
        if not os.path.isfile(module):
            continue
        out = subprocess.run(["addr2line", "-f", "-C", "-e", module, *offsets],
                             capture_output=True, text=True, check=False)
        answer = out.stdout.splitlines()
        for k, offset in enumerate(offsets):
            if 2 * k + 1 < len(answer):
                func, place = answer[2 * k], answer[2 * k + 1].split(" (")[0]
                names[(module, offset)] = f"{func} {place}" if not place.startswith("??") \
                    else f"{func} ({os.path.basename(module)}+{offset})"
    fixed = []
    for line in lines:
        m = RAW_FRAME.match(line)
        if m and (m.group(2), m.group(3)) in names:
            line = f"{m.group(1)} in {names[(m.group(2), m.group(3))]}"
        fixed.append(line)
    return "\n".join(fixed)


def judge(rec, source, shown):
    """(status, message, details, hint) of one case: status pass, fail or error."""
    err = symbolize(rec.get("stderr", ""))
    verdict = rec.get("verdict")
    where = learner_frames(err, source, shown)
    at = f" at {where[0]}" if where else ""
    if rec["end"] == "timeout":
        return ("error", f"timed out: no result within {rec['timeout_s']:g} s", "",
                "a loop whose condition never turns false (an index that does not move, a "
                "walk that never reaches NULL or its start)")
    if rec["end"] == "memory":
        return ("error", f"used more than {MEMORY_MB} MB of memory", "", "")
    m = re.search(r"ERROR: AddressSanitizer: ([\w-]+)", err)
    if m and "LeakSanitizer" not in m.group(0):
        kind = m.group(1)
        if kind in SIGNAL_OF:
            message = f"crashed ({SIGNAL_OF[kind]}){at}"
            hint = ("a null pointer followed, or a pointer to memory already freed"
                    if kind == "SEGV" else "")
        elif kind == "stack-overflow":
            message = f"crashed (stack overflow){at}"
            hint = "a recursion that never reaches its end"
        else:
            access = re.search(r"(READ|WRITE) of size (\d+)", err)
            what = f" ({access.group(1)} of size {access.group(2)})" if access else ""
            message = f"{kind}{what}{at}"
            hint = ("an index one past the end: the last element of a range low .. high "
                    "is arr[high]" if "overflow" in kind else "")
        return ("error", message, sanitizer_lines(err, source), hint)
    m = re.search(r"^(\S+?):(\d+):\d+: runtime error: (.*)$", err, re.M)
    if m:
        loc = f"{shown}:{m.group(2)}" if os.path.abspath(m.group(1)) == os.path.abspath(source) \
            else f"{m.group(1)}:{m.group(2)}"
        return ("error", f"undefined behaviour at {loc}: {m.group(3)}",
                sanitizer_lines(err, source), "")
    if rec["end"] == "signal":
        sig = rec["signal"]
        if sig == "SIGXFSZ":
            return ("error", f"printed more than {FSIZE} bytes (the output limit)", "", "")
        return ("error", f"crashed ({sig}){at}", sanitizer_lines(err, source), "")
    if verdict and verdict["failed"]:
        return ("fail", verdict["message"], verdict["details"], verdict["hint"])
    if "LeakSanitizer: detected memory leaks" in err:
        sizes = re.search(r"SUMMARY: AddressSanitizer: (\d+) byte\(s\) leaked in (\d+) "
                          r"allocation", err)
        amount = f" ({sizes.group(1)} bytes in {sizes.group(2)} blocks)" if sizes else ""
        return ("fail", f"memory leak{amount}: memory the operation took or unlinked was "
                        "never freed", sanitizer_lines(err, source),
                "free a node once it is unlinked, after reading what you need from it")
    if verdict is None:
        return ("error", f"ended the program (exit status {rec.get('exit_status')}) before "
                         "the case was checked", "", "the operation must return to its caller")
    return ("pass", "", "", "")


def grade_file(layout, exercise, source, shown, seed, keep=False, timeouts=None, abis=None):
    """Runs every case on source; returns (cases, problem): cases is a list of
    dicts (name, status, message, details, hint, output, random,
    stub_may_pass); problem is the refusal text when nothing could run."""
    work = tempfile.mkdtemp(prefix="grade.")
    try:
        runs = [exercise["abi"]]
        if exercise["abi"] == "i386":
            runs.append("x86_64")  # the leak run
        if abis:
            runs = abis
        outcome = None
        for abi in runs:
            # The x86-64 run after an i386 one: only the cases that passed,
            # to add what only it finds (leaks).
            only = None if outcome is None else \
                [i for i, c in enumerate(outcome) if c["status"] == "pass"]
            if only == []:
                break
            runner, _ = build(layout, exercise, abi, source, os.path.join(work, abi), shown)
            records, timeout = run_cases(layout, runner, abi, seed, os.path.join(work, abi),
                                         timeouts or TIMEOUT_MS, only)
            judged = {}
            for rec in records:
                rec["timeout_s"] = timeout / 1000
                status, message, details, hint = judge(rec, source, shown)
                judged[rec["index"]] = {
                    "name": rec["name"], "status": status, "message": message,
                    "details": details, "hint": hint, "output": rec["stdout"],
                    "random": rec["random"], "stub_may_pass": rec["stub_may_pass"]}
            if outcome is None:
                outcome = [judged[i] for i in sorted(judged)]
                continue
            for i, again in judged.items():
                if again["status"] != "pass":
                    again["message"] = f"{again['message']} (in the x86-64 run)"
                    outcome[i] = again
        return outcome, None
    except Refused as refused:
        return None, str(refused)
    finally:
        if keep:
            print(f"{PROGRAM}: work files kept in {work}", file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)


def cases_not_run(layout, exercise, seed, reason):
    """Every case as failed with reason: the names from the stub's runner."""
    work = tempfile.mkdtemp(prefix="grade.")
    try:
        runner, _ = build(layout, exercise, exercise["abi"], layout.stub(exercise["name"]),
                          work, "solution.c")
        names = list_cases(layout, runner, exercise["abi"], seed)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return [{"name": n, "status": "error", "message": reason, "details": "", "hint": "",
             "output": "", "random": False, "stub_may_pass": False} for n in names]


# --- reporting ----------------------------------------------------------------------

def print_report(cases):
    failed = [c for c in cases if c["status"] != "pass"]
    for c in failed:
        print(f"FAILED {c['name']}")
        print(f"  {c['message']}")
        if c["details"]:
            print(c["details"], end="" if c["details"].endswith("\n") else "\n")
        if c["hint"]:
            print(f"  hint: {c['hint']}")
    print(f"{len(cases) - len(failed)} passed, {len(failed)} failed")
    return not failed


def write_json(path, cases, problem):
    tests = []
    for c in cases:
        entry = {"name": c["name"], "status": c["status"]}
        if c["status"] != "pass":
            text = c["message"] + ("\n" + c["details"].rstrip("\n") if c["details"] else "")
            if c["hint"]:
                text += f"\nhint: {c['hint']}"
            entry["message"] = text
        entry["output"] = c["output"] or None
        tests.append(entry)
    if problem:
        doc = {"version": 3, "status": "error", "message": problem, "tests": tests}
    else:
        doc = {"version": 3,
               "status": "pass" if all(c["status"] == "pass" for c in cases) else "fail",
               "tests": tests}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")


# --- commands ---------------------------------------------------------------------------

def find_exercise(layout, name):
    for e in layout.exercises():
        if e["name"] == name:
            return e
    names = ", ".join(e["name"] for e in layout.exercises())
    fail_usage(f"no exercise {name} (the exercises: {names})")
    return None


def new_seed():
    return int.from_bytes(os.urandom(4), "little") % 1000000


def command_grade(layout, args):
    exercise = find_exercise(layout, args.name)
    if not os.path.isfile(args.file):
        fail_usage(f"no file {args.file}")
    seed = args.seed if args.seed is not None else new_seed()
    print(f"{exercise['name']}: {args.file}, random cases from seed {seed} "
          f"(--seed {seed} replays them)")
    timeouts = TIMEOUT_MS
    if args.timeout:
        timeouts = {k: int(args.timeout * 1000) for k in TIMEOUT_MS}
    cases, problem = grade_file(layout, exercise, args.file, args.file, seed, args.keep,
                                timeouts, [args.abi] if args.abi else None)
    if problem:
        print(problem)
        cases = cases_not_run(layout, exercise, seed, "not run: " + problem.splitlines()[0])
    ok = print_report(cases)
    if args.json:
        write_json(args.json, cases, problem)
    return 0 if ok and not problem else 1


def fails_lines(path):
    """The case names a wrong solution's "Fails: NAME" comment lines give."""
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^\s*(?://|/?\*)?\s*Fails: (.+?)\s*(\*/)?\s*$", line)
            if m:
                names.append(m.group(1))
    return names


def validate_one(layout, source_dir, exercise, seed):
    """Problems found with one exercise's reference, stub and wrong solutions."""
    name = exercise["name"]
    folder = os.path.join(source_dir, name)
    problems = []

    cases, problem = grade_file(layout, exercise, os.path.join(folder, "reference.c"),
                                "reference.c", seed)
    if problem:
        return [f"{name}: reference.c: {problem}"]
    bad = [c for c in cases if c["status"] != "pass"]
    for c in bad:
        problems.append(f"{name}: reference.c fails {c['name']}: {c['message']}")
    print(f"{name}: reference.c passes {len(cases) - len(bad)} of {len(cases)} cases")

    stub_cases, problem = grade_file(layout, exercise, os.path.join(folder, "solution.c"),
                                     "solution.c", seed)
    if problem:
        problems.append(f"{name}: solution.c: {problem}")
    else:
        held = [c for c in stub_cases if not c["random"] and not c["stub_may_pass"]]
        passed = [c for c in held if c["status"] == "pass"]
        for c in passed:
            problems.append(f"{name}: the stub solution.c passes {c['name']}")
        print(f"{name}: solution.c (the stub) fails {len(held) - len(passed)} of the "
              f"{len(held)} fixed cases that test {exercise['operation']}")

    wrong_dir = os.path.join(folder, "wrong")
    wrong = sorted(f for f in os.listdir(wrong_dir) if f.endswith(".c")) \
        if os.path.isdir(wrong_dir) else []
    if len(wrong) < 3:
        problems.append(f"{name}: {len(wrong)} wrong solutions in {wrong_dir}, at least 3 needed")
    for file in wrong:
        path = os.path.join(wrong_dir, file)
        shown = f"wrong/{file}"
        named = fails_lines(path)
        if not named:
            problems.append(f"{name}: {shown} names no case (a \"Fails: CASE\" line)")
            continue
        got, problem = grade_file(layout, exercise, path, shown, seed)
        if problem:
            problems.append(f"{name}: {shown}: {problem}")
            continue
        status = {c["name"]: c for c in got}
        for case in named:
            if case not in status:
                problems.append(f"{name}: {shown} names {case!r}, which is not a case")
            elif status[case]["status"] == "pass":
                problems.append(f"{name}: {shown} passes {case!r}, which it must fail")
            else:
                print(f"{name}: {shown} fails {case}: {status[case]['message']}")
    return problems


def command_validate(layout, args):
    source = args.source or layout.source
    if not source and os.path.isdir(os.path.join(os.getcwd(), "exercises", "grade")):
        source = os.path.join(os.getcwd(), "exercises")
    if not source or not os.path.isdir(source):
        fail_usage("--validate needs the source tree's exercises/ folder: run it from the "
                   "repository's top directory or give --source DIR")
    seed = args.seed if args.seed is not None else new_seed()
    print(f"validating with random cases from seed {seed}")
    exercises = [find_exercise(layout, args.name)] if args.name else layout.exercises()
    problems = []
    for exercise in exercises:
        problems += validate_one(layout, source, exercise, seed)
    for p in problems:
        print(f"{PROGRAM}: {p}", file=sys.stderr)
    print(f"{len(exercises)} exercises validated, {len(problems)} problems")
    return 1 if problems else 0


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet when piped into head
    parser = argparse.ArgumentParser(prog=PROGRAM, description=__doc__.split("\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print the exercises' names")
    parser.add_argument("--validate", action="store_true",
                        help="check the references, stubs and wrong solutions")
    parser.add_argument("--source", help="the source tree's exercises/ folder (--validate)")
    parser.add_argument("--seed", type=int, help="the seed of the random cases")
    parser.add_argument("--json", metavar="FILE", help="also write Exercism's v3 results")
    parser.add_argument("--keep", action="store_true", help="keep the work files")
    parser.add_argument("--abi", choices=("i386", "x86_64"),
                        help="run the cases in this ABI only (timing, or a machine without "
                             "the other)")
    parser.add_argument("--timeout", type=float, metavar="SECONDS",
                        help="processor time limit of each case (default 2 s, 6 s under "
                             "qemu-i386); a case that blocks ends after ten times as long")
    parser.add_argument("name", nargs="?", help="the exercise, STRUCTURE/OPERATION")
    parser.add_argument("file", nargs="?", help="your C file")
    args = parser.parse_args()
    layout = Layout()
    if args.list:
        for e in layout.exercises():
            print(e["name"])
        return 0
    if args.validate:
        if args.file:
            fail_usage("--validate takes at most an exercise name")
        return command_validate(layout, args)
    if not args.name or not args.file:
        parser.print_usage(sys.stderr)
        return 2
    return command_grade(layout, args)


if __name__ == "__main__":
    sys.exit(main())
