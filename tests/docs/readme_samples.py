#!/usr/bin/env python3
"""Runs the playground samples that the READMEs show and compares what they
print with what the README says they print.

A sample is an indented block line

    $ printf '...' | dist/bin/playground NAME [OPTIONS]

followed by the lines it prints: all of them, or after a line "..." the last
ones. A sample with no lines under it must only exit 0. Samples whose driver
this build tree does not build (the other ABI's) are left to the tree that
builds it.

usage: readme_samples.py --bin BUILD/bin --root SOURCE
(every README.md below SOURCE, build trees and dist/ left out)
"""
import argparse
import os
import re
import subprocess
import sys

SAMPLE = re.compile(r"^    \$ (printf .*\| dist/bin/playground ([a-z]+)\b.*)$")


def samples(path):
    """Yields (line number, command, structure, the lines shown under it)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        match = SAMPLE.match(lines[i])
        if not match:
            i += 1
            continue
        start = i + 1
        i += 1
        # The block's lines, with the blank lines inside it (not after it).
        shown = []
        while i < len(lines) and not SAMPLE.match(lines[i]):
            inside = lines[i].startswith("    ")
            blank_inside = lines[i] == "" and i + 1 < len(lines) \
                and lines[i + 1].startswith("    ") and not SAMPLE.match(lines[i + 1])
            if not inside and not blank_inside:
                break
            shown.append(lines[i][4:])
            i += 1
        yield start, match.group(1), match.group(2), shown


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--root", required=True)
    args = parser.parse_args()
    readmes = []
    for top, dirs, files in os.walk(args.root):
        dirs[:] = sorted(d for d in dirs if d not in ("build", "dist", ".git"))
        if "README.md" in files:
            readmes.append(os.path.join(top, "README.md"))
    bin_dir = os.path.abspath(args.bin)
    drivers = os.path.join(bin_dir, "..", "libexec", "playground")

    failures = 0
    checked = 0
    for readme in readmes:
        for line, command, name, shown in samples(readme):
            where = "%s:%d" % (os.path.relpath(readme, args.root), line)
            if not os.path.exists(os.path.join(drivers, name)):
                continue
            run = command.replace("dist/bin/playground", os.path.join(bin_dir, "playground"))
            result = subprocess.run(["sh", "-c", run], capture_output=True, text=True,
                                    timeout=300)
            checked += 1
            printed = result.stdout.rstrip("\n").split("\n")
            if result.returncode != 0:
                print("%s: exits %d: %s\n%s" % (where, result.returncode, command, result.stderr))
                failures += 1
                continue
            if not shown:
                continue
            if shown[0] == "...":
                want = shown[1:]
                got = printed[-len(want):] if want else []
            else:
                want = shown
                got = printed
            if [l.rstrip() for l in got] != [l.rstrip() for l in want]:
                print("%s: %s\n--- README shows\n%s\n--- it prints\n%s\n" %
                      (where, command, "\n".join(want), "\n".join(printed)))
                failures += 1
    print("%d README samples run, %d differ" % (checked, failures))
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
