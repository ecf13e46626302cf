#!/usr/bin/env python3
"""Runs a built tree's tests under valgrind's memcheck, one valgrind per test
program rather than one per test case.

    scripts/memcheck.py BUILD_DIR [-j N] [-R PATTERN] [--junit FILE]

The tests come from ctest (only those matching PATTERN when given; label
no_memcheck left out, with the reason written where the label is set). The
GoogleTest cases of one program run together in one process, under a filter
naming exactly those cases; any other test runs its own command. valgrind's
command and options are those CMake recorded in BUILD_DIR/DartConfiguration.tcl
(see cmake/Collection.cmake): children traced, leaks checked, any error gives
exit status 99. A run fails when its status is not 0 (a test marked WILL_FAIL
must fail by itself); valgrind's reports are kept in BUILD_DIR/memcheck/NAME.PID.log.
Ends with ctest's summary line, counting runs; --junit FILE also writes the
results as ctest --output-junit does, one test case per run.
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
import time
import xml.etree.ElementTree as ET


def dart_setting(build, key):
    with open(os.path.join(build, "DartConfiguration.tcl")) as f:
        for line in f:
            if line.startswith(key + ":"):
                return line.split(":", 1)[1].strip()
    return ""


def planned_runs(build, pattern):
    select = ["-R", pattern] if pattern else []
    listing = subprocess.run(
        ["ctest", "--test-dir", build, "--show-only=json-v1", "-LE", "no_memcheck"] + select,
        check=True, capture_output=True, text=True).stdout
    programs = {}  # program -> (environment, directory, [cases])
    runs = []  # (name, command, environment, directory, expected to fail)
    for test in json.loads(listing)["tests"]:
        command = test.get("command")
        if not command:
            continue
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        env = props.get("ENVIRONMENT", [])
        cwd = props.get("WORKING_DIRECTORY", build)
        filters = [a for a in command if a.startswith("--gtest_filter=")]
        if filters:
            # The program with any emulator before it, without the gtest options.
            program = tuple(a for a in command if not a.startswith("--gtest_"))
            entry = programs.setdefault(program, (env, cwd, []))
            entry[2].append(filters[0].split("=", 1)[1])
        else:
            runs.append((test["name"], command, env, cwd, bool(props.get("WILL_FAIL"))))
    for program, (env, cwd, cases) in sorted(programs.items()):
        command = list(program) + ["--gtest_filter=" + ":".join(cases),
                                   "--gtest_also_run_disabled_tests"]
        runs.append((os.path.basename(program[-1]), command, env, cwd, False))
    return runs


def error_status(options):
    """The exit status valgrind gives a program in which it found an error."""
    for option in options:
        if option.startswith("--error-exitcode="):
            return int(option.split("=", 1)[1])
    return None


def run_one(valgrind, options, logs, run):
    name, command, env, cwd, will_fail = run
    # One report per process: the test program and every program it starts.
    log = os.path.join(logs, name + ".%p.log")
    environment = dict(os.environ)
    for item in env:
        key, _, value = item.partition("=")
        environment[key] = value
    start = time.monotonic()
    try:
        done = subprocess.run([valgrind, "--log-file=" + log] + options + command, cwd=cwd,
                              env=environment, capture_output=True, text=True, timeout=3600)
        status, output = done.returncode, done.stdout + done.stderr
    except subprocess.TimeoutExpired:
        status, output = "timeout", ""
    # A test expected to fail passes when it fails by itself, not by
    # valgrind's error status.
    passed = status == 0
    if will_fail and isinstance(status, int):
        passed = status not in (0, error_status(options))
    return name, passed, status, output, time.monotonic() - start, log


def write_junit(path, results):
    suite = ET.Element("testsuite", name="memcheck", tests=str(len(results)),
                       failures=str(sum(1 for r in results if not r[1])))
    for name, passed, status, output, seconds in results:
        case = ET.SubElement(suite, "testcase", name=name, classname=name,
                             time="%.1f" % seconds, status="run" if passed else "fail")
        if not passed:
            ET.SubElement(case, "failure", message="status %s" % status).text = output[-4000:]
    ET.ElementTree(suite).write(path, encoding="UTF-8", xml_declaration=True)


def main():
    args = sys.argv[1:]
    jobs, pattern, junit = 2, "", ""
    if "-j" in args:
        at = args.index("-j")
        jobs = int(args[at + 1])
        del args[at:at + 2]
    if "-R" in args:
        at = args.index("-R")
        pattern = args[at + 1]
        del args[at:at + 2]
    if "--junit" in args:
        at = args.index("--junit")
        junit = args[at + 1]
        del args[at:at + 2]
    if len(args) != 1:
        sys.exit("usage: scripts/memcheck.py BUILD_DIR [-j N] [-R PATTERN] [--junit FILE]")
    build = os.path.abspath(args[0])
    valgrind = dart_setting(build, "MemoryCheckCommand")
    options = shlex.split(dart_setting(build, "MemoryCheckCommandOptions"))
    if not valgrind:
        sys.exit("memcheck: no valgrind recorded in " + build)
    logs = os.path.join(build, "memcheck")
    os.makedirs(logs, exist_ok=True)
    for old in os.listdir(logs):
        os.remove(os.path.join(logs, old))

    runs = planned_runs(build, pattern)
    failed = []
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(run_one, valgrind, options, logs, r) for r in runs]
        for i, future in enumerate(concurrent.futures.as_completed(futures), 1):
            name, passed, status, output, seconds, log = future.result()
            results.append((name, passed, status, output, seconds))
            verdict = "Passed" if passed else "***Failed (status %s)" % status
            print("%3d/%d MemCheck %-50s %s %7.1f sec" % (i, len(runs), name, verdict, seconds),
                  flush=True)
            if not passed:
                failed.append(name)
                print(output[-4000:])
                print("valgrind's reports: " + log.replace("%p", "*"), flush=True)
    if junit:
        write_junit(junit, results)
    total = len(runs)
    percent = (total - len(failed)) * 100 // total if total else 0
    print()
    print("%d%% tests passed, %d tests failed out of %d" % (percent, len(failed), total))
    for name in failed:
        print("  failed under memcheck: " + name)
    sys.exit(1 if failed or not total else 0)


if __name__ == "__main__":
    main()
