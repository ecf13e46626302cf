#!/usr/bin/env python3
"""Runs the commands the READMEs give a learner to type, against a copy of
the staged dist/ placed elsewhere, and compares what they print with what the
README shows.

What counts as a command (in a code block: indented by four spaces, or fenced):

  - a line starting "$ ": a command; the lines under it, up to the next "$ "
    line or the end of the block, are what it prints. "..." stands for any
    number of lines, and a note after "<-" on a line is the README's, not the
    program's. A command with no lines under it must only succeed.
  - without "$ ", a line whose first word is a command a learner types here
    (gcc, nm, make, dist/bin/..., scripts/..., see FIRST_WORDS). What follows
    "#" is an explanation: it must only succeed. A line ending in "\\" goes on
    with the next; a "for" line runs up to its "done".
  - a fenced block whose info string names a file (```c prog.c,
    ```cmake me/CMakeLists.txt) is that file: it is written into the
    README's work directory before the README's commands run. A fenced C
    block without a name is an excerpt: each of its lines must be a line of
    a C file in dist/.

Every dist/ path the prose names in `code` must be in dist/ (dist/<abi>/ for
both ABIs), and the commands' paths are checked by running them.

A command that cannot run here carries the marker "[manual: REASON]" in its
comment (`scripts/test.sh   # [manual: the whole suite]`); it is not run, and
the summary lists every one with its reason. The playground samples
(`$ printf ... | dist/bin/playground NAME`) are readme_samples.py's.

Where: the READMEs' commands run one README after the other in one
directory, which holds `dist` (the copy) and the source tree's files beside
it, linked (so `linking_demos/src/...` is found), but no build tree; each
README's files are written there before its commands run. A block naming
`dist/i386`, `-m32` or the i386 toolchain file is a 32-bit block, run by the
i386 tree; the others run in the x86_64 tree. A block that builds with gcc
runs in the other ABI's tree too, as the READMEs say: a 32-bit one without
`-m32` and with `dist/x86_64`; an x86-64 one with `-m32`, `dist/i386` and its
program run through `dist/bin/run32`. Every program a
block builds and runs (`./prog`, `dist/bin/run32 ./prog`) runs once more from
another directory, and must print the same.

usage: readme_commands.py --root SOURCE --abi i386|x86_64 [--keep]
Exits 77 (skipped) when SOURCE/dist is not staged.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

FIRST_WORDS = {
    "gcc", "g++", "cc", "make", "cmake", "ctest", "nm", "readelf", "objdump", "file",
    "printf", "qemu-i386", "export", "pkg-config", "gdb", "elfinfo", "python3", "mkfifo",
    "for", "echo", "wait", "ldd", "ltrace", "valgrind", "cd", "mkdir", "cp", "cat",
}
FIRST_PREFIXES = ("scripts/", "dist/", "build/", "./", "build32/", "build64/")
PLAYGROUND_SAMPLE = re.compile(r"^printf .*\| dist/bin/playground [a-z]+\b")
MANUAL = re.compile(r"\[manual: ([^\]]+)\]")
FILE_INFO = re.compile(r"^```\s*([A-Za-z0-9_+-]+)\s+(\S+)\s*$")
RUN_LINE = re.compile(r"(^|[|;&]\s*)(dist/bin/run32 )?\./([A-Za-z0-9_./-]+)")
SEP = "\x1eRC="


class Command:
    def __init__(self, readme, line, text, shown=None):
        self.readme = readme
        self.line = line
        self.text = text          # the shell text, joined across continuations
        self.shown = shown        # lines shown under a "$ " command, or None
        manual = MANUAL.search(text)
        self.manual = manual.group(1) if manual else None

    def where(self):
        return "%s:%d" % (self.readme, self.line)


class Block:
    def __init__(self, readme, line, fenced, info, lines):
        self.readme = readme
        self.line = line          # first line of the block's content
        self.fenced = fenced
        self.info = info
        self.lines = lines


def blocks(path, rel):
    """The code blocks of a README, fenced and indented. A fenced block
    after "<!-- walkthrough: NAME -->" is the gdb walkthrough, which
    gdb_draw.walkthrough runs (its info string is then "walkthrough")."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            info = line
            if i > 0 and lines[i - 1].startswith("<!-- walkthrough:"):
                info = "walkthrough"
            start = i + 1
            i += 1
            body = []
            while i < len(lines) and not lines[i].startswith("```"):
                body.append(lines[i])
                i += 1
            i += 1
            yield Block(rel, start + 1, True, info, body)
            continue
        if line.startswith("    ") and (i == 0 or lines[i - 1].strip() == ""):
            start = i
            body = []
            # Blank lines belong to the block when an indented line follows.
            while i < len(lines):
                if lines[i].startswith("    "):
                    body.append(lines[i][4:])
                    i += 1
                    continue
                k = i
                while k < len(lines) and lines[k].strip() == "":
                    k += 1
                if k == i or k == len(lines) or not lines[k].startswith("    "):
                    break
                body.extend([""] * (k - i))
                i = k
            yield Block(rel, start + 1, False, None, body)
            continue
        i += 1


def is_command(text):
    words = text.split()
    if not words:
        return False
    first = words[0]
    if "=" in first and not first.startswith("-") and re.match(r"^[A-Z_]+=", first):
        return len(words) > 1 and is_command(" ".join(words[1:]))
    return first in FIRST_WORDS or first.startswith(FIRST_PREFIXES)


def commands(block):
    """The commands of a block, in order."""
    out = []
    lines = block.lines
    dollar = any(l.startswith("$ ") for l in lines)
    i = 0
    while i < len(lines):
        raw = lines[i]
        lineno = block.line + i
        if dollar:
            if not raw.startswith("$ "):
                i += 1
                continue
            text = raw[2:]
            i += 1
            while text.endswith("\\") and i < len(lines):
                text = text[:-1] + "\n" + lines[i].lstrip("$ ")
                i += 1
            shown = []
            while i < len(lines) and not lines[i].startswith("$ "):
                shown.append(lines[i])
                i += 1
            while shown and shown[-1].strip() == "":
                shown.pop()
            out.append(Command(block.readme, lineno, text, shown))
            continue
        if not is_command(raw.strip()) or raw.startswith(" "):
            i += 1
            continue
        text = raw
        i += 1
        while text.rstrip().endswith("\\") and i < len(lines):
            text = text.rstrip()[:-1] + "\n" + lines[i]
            i += 1
        if re.match(r"^(for|while)\b", text):
            while not re.match(r"^\s*done\b", text.split("\n")[-1]) and i < len(lines):
                text += "\n" + lines[i]
                i += 1
        out.append(Command(block.readme, lineno, text))
    return out


def block_abi(block):
    text = "\n".join(block.lines)
    if "toolchain-i386" in text or "dist/i386" in text or re.search(r"\s-m32\b", text):
        return "i386"
    return "x86_64"


def other_abi(text):
    """A 32-bit block's commands for x86-64, as the READMEs say: no -m32,
    dist/x86_64 for dist/i386."""
    text = re.sub(r" -m32\b", "", text)
    return text.replace("dist/i386", "dist/x86_64")


def to_i386(text):
    """An x86-64 block's commands for 32-bit x86, as the READMEs say: -m32,
    dist/i386 for dist/x86_64, and the program run through dist/bin/run32."""
    text = re.sub(r"^(gcc|cc) ", r"\1 -m32 ", text)
    text = re.sub(r"(^|\|\s*)\./", r"\1dist/bin/run32 ./", text)
    return text.replace("dist/x86_64", "dist/i386")


def matches(shown, got):
    """Whether the printed lines fit the shown ones ("..." any lines)."""
    def clean(line):
        line = re.sub(r"\s+<-\s.*$", "", line)
        return line.rstrip()
    want = [clean(l) for l in shown]
    have = [clean(l) for l in got]
    while have and have[-1] == "":
        have.pop()

    def fit(w, h):
        if w == len(want):
            return h == len(have)
        if want[w].strip() == "...":
            return any(fit(w + 1, k) for k in range(h, len(have) + 1))
        return h < len(have) and want[w] == have[h] and fit(w + 1, h + 1)
    return fit(0, 0)


def run_script(cmds, cwd, timeout=600):
    """Runs the commands in one bash, each with its output and status. The
    bash gets a session of its own: whatever it leaves running is ended."""
    script = ["set +e"]
    for c in cmds:
        script.append("{\n%s\n} 2>&1" % c)
        script.append("printf '\\n%s%%d\\x1e\\n' $?" % SEP)
    with tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace") as out:
        shell = subprocess.Popen(["bash", "-c", "\n".join(script)], cwd=cwd,
                                 stdin=subprocess.DEVNULL, stdout=out,
                                 stderr=subprocess.STDOUT, start_new_session=True)
        try:
            shell.wait(timeout=timeout)
            late = ""
        except subprocess.TimeoutExpired:
            late = "\n(timed out after %d s)" % timeout
        try:
            os.killpg(shell.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        shell.wait()
        out.seek(0)
        output = out.read() + late
    parts = re.split("\n" + SEP + r"(\d+)\x1e\n", output)
    results = []
    for k in range(len(cmds)):
        if 2 * k + 1 < len(parts):
            text = parts[2 * k]
            results.append((int(parts[2 * k + 1]), text))
        else:
            results.append((None, parts[-1] if k == 0 or len(parts) <= 2 * k else ""))
    return results


def named_paths(path):
    """The dist/ paths the README's prose names in `code` (the commands name
    theirs by running); dist/<abi>/ stands for both ABIs."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    prose = []
    fenced = False
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced and not line.startswith("    "):
            prose.append((number, line))
    for number, line in prose:
        for span in re.findall(r"`([^`]+)`", line):
            for token in re.findall(r"(?<![\w/.])dist/[^\s,;:)'\"]*", span):
                token = token.rstrip(".")
                for abi in ("i386", "x86_64"):
                    named = token.replace("<abi>", abi)
                    if re.search(r"[<>*{}$]|\.\.\.|NAME", named) or \
                            named.startswith("dist/examples/build"):
                        continue
                    yield number, named


def c_lines(dist):
    lines = set()
    for top, _, files in os.walk(dist):
        for name in files:
            if name.endswith((".c", ".h")):
                with open(os.path.join(top, name), encoding="utf-8", errors="replace") as f:
                    lines.update(l.strip() for l in f)
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--abi", required=True, choices=("i386", "x86_64"))
    parser.add_argument("--keep", action="store_true", help="keep the work directory")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    staged = os.path.join(root, "dist")
    if not all(os.path.isdir(os.path.join(staged, d)) for d in ("bin", "i386", "x86_64")):
        print("SKIP: dist/ is not staged with both ABIs (scripts/build.sh stages it)")
        return 77

    listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "*README.md"],
                            capture_output=True, text=True)
    readmes = sorted(p for p in listed.stdout.split("\0") if p) if listed.returncode == 0 \
        else sorted(os.path.relpath(os.path.join(t, "README.md"), root)
                    for t, d, f in os.walk(root) if "README.md" in f
                    and "/build" not in t and "/dist" not in t)

    tmp = tempfile.mkdtemp(prefix="readme_commands.")
    try:
        # dist/ copied, then moved: nothing may depend on where it was made.
        shutil.copytree(staged, os.path.join(tmp, "copy", "dist"), symlinks=True)
        learner = os.path.join(tmp, "learner")
        os.makedirs(learner)
        shutil.move(os.path.join(tmp, "copy", "dist"), os.path.join(learner, "dist"))
        dist = os.path.join(learner, "dist")
        # The learner's directory: dist/ and the source tree's files beside
        # it, linked, but no build tree.
        for entry in os.listdir(root):
            if entry not in ("dist", "build", ".git") and not entry.startswith("."):
                os.symlink(os.path.join(root, entry), os.path.join(learner, entry))
        elsewhere = os.path.join(tmp, "elsewhere")
        os.makedirs(elsewhere)
        dist_c = c_lines(dist)
        return check(args, root, readmes, tmp, dist, dist_c, elsewhere)
    finally:
        if args.keep:
            print("work directory kept: %s" % tmp)
        else:
            shutil.rmtree(tmp, ignore_errors=True)


def check(args, root, readmes, tmp, dist, dist_c, elsewhere):
    failures = []
    manual = []
    elsewhere_run = []
    checked_paths = 0
    ran = compared = again = files = excerpts = other_abi_blocks = 0
    for n, readme in enumerate(readmes):
        all_blocks = list(blocks(os.path.join(root, readme), readme))
        for number, named in named_paths(os.path.join(root, readme)):
            checked_paths += 1
            if not os.path.lexists(os.path.join(os.path.dirname(dist), named)):
                failures.append("%s:%d: names %s, which dist/ does not hold" % (
                    readme, number, named))
        work = os.path.dirname(dist)

        for block in all_blocks:
            if not block.fenced:
                continue
            named = FILE_INFO.match(block.info)
            if named:
                # Written into the work directory itself, never through its
                # links into the source tree (a README's CMakeLists.txt is not
                # the collection's).
                target = os.path.join(work, named.group(2))
                if os.path.islink(target):
                    os.unlink(target)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                if not os.path.realpath(target).startswith(os.path.realpath(work) + os.sep):
                    failures.append("%s:%d: %s lies outside the work directory" % (
                        readme, block.line, named.group(2)))
                    continue
                with open(target, "w", encoding="utf-8") as f:
                    f.write("\n".join(block.lines).rstrip("\n") + "\n")
                files += 1
            elif block.info.strip() == "```c":
                excerpts += 1
                for k, line in enumerate(block.lines):
                    if line.strip() and line.strip() not in dist_c:
                        failures.append("%s:%d: a line of this C excerpt is in no C file of "
                                        "dist/: %s" % (readme, block.line + k, line.strip()))

        for block in all_blocks:
            if block.fenced and FILE_INFO.match(block.info):
                continue
            if block.info == "walkthrough":
                for c in commands(block):
                    elsewhere_run.append(c)
                continue
            cmds = [c for c in commands(block)
                    if not (c.shown is not None and PLAYGROUND_SAMPLE.match(c.text))]
            if not cmds:
                continue
            for c in cmds:
                if c.manual:
                    manual.append(c)
            runnable = [c for c in cmds if not c.manual]
            if not runnable:
                continue
            abi = block_abi(block)
            variants = []
            if abi == args.abi:
                variants.append(("", [c.text for c in runnable]))
            elif abi == "i386" and args.abi == "x86_64":
                text = "\n".join(block.lines)
                if re.search(r"\s-m32\b", text) and "dist/i386" in text \
                        and "toolchain-i386" not in text:
                    variants.append((" (x86-64: no -m32, dist/x86_64)",
                                     [other_abi(c.text) for c in runnable]))
                    other_abi_blocks += 1
            elif abi == "x86_64" and args.abi == "i386":
                text = "\n".join(block.lines)
                if "dist/x86_64" in text and re.search(r"^(\$ )?(gcc|cc) ", text, re.M):
                    variants.append((" (i386: -m32, dist/i386, dist/bin/run32)",
                                     [to_i386(c.text) for c in runnable]))
                    other_abi_blocks += 1
            for label, texts in variants:
                results = run_script(texts, work)
                for c, text, (status, output) in zip(runnable, texts, results):
                    ran += 1
                    if status != 0:
                        failures.append("%s%s: exits %s: %s\n%s" % (
                            c.where(), label, status, text, output.rstrip()))
                        continue
                    if c.shown:
                        compared += 1
                        if not matches(c.shown, output.split("\n")):
                            failures.append("%s%s: %s\n--- README shows\n%s\n--- it prints\n%s" % (
                                c.where(), label, text, "\n".join(c.shown), output.rstrip()))
                # Every program the block ran from its own directory, once more
                # from another directory.
                for c, text, (status, output) in zip(runnable, texts, results):
                    if status != 0 or not RUN_LINE.search(text) or text.startswith(
                            ("gcc", "cc", "g++", "cmake", "make")):
                        continue
                    moved = RUN_LINE.sub(lambda m: "%s%s%s/%s" % (
                        m.group(1), (dist + "/bin/run32 ") if m.group(2) else "", work,
                        m.group(3)), text)
                    moved = re.sub(r"(^|\s)dist/", lambda m: m.group(1) + dist + "/", moved)
                    (status2, output2), = run_script([moved], elsewhere)
                    again += 1
                    if status2 != status or output2 != output:
                        failures.append("%s%s: run from another directory: %s\n"
                                        "exits %s, prints\n%s\n--- from its own directory\n%s" % (
                                            c.where(), label, moved, status2, output2.rstrip(),
                                            output.rstrip()))

    for f in failures:
        print("FAIL " + f + "\n")
    print("%s tree: %d README commands run (%d outputs compared, %d programs run again "
          "from another directory, %d blocks built for this ABI from the other's), %d files "
          "written, %d C excerpts found in dist/, %d dist/ paths named in the text found" % (
              args.abi, ran, compared, again, other_abi_blocks, files, excerpts, checked_paths))
    reasons = {}
    for c in manual:
        reasons.setdefault(c.manual, []).append(c.where())
    print("%d commands marked [manual: ...], not run:" % len(manual))
    for reason in sorted(reasons):
        print("  %3d  %s (%s)" % (len(reasons[reason]), reason, ", ".join(reasons[reason])))
    if elsewhere_run:
        print("%d commands of the gdb walkthrough left to gdb_draw.walkthrough (%s)" % (
            len(elsewhere_run), ", ".join(c.where() for c in elsewhere_run)))
    print("%d failures" % len(failures))
    return 1 if failures or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
