"""Runs inside gdb (batch mode) for dist/bin/stepthrough: stops the learner's
program after every line of its own source files, draws the watched
expressions at each stop through the collection's gdb package, and writes
the steps as JSON for stepthrough to put into the page.

stepthrough starts gdb with the program loaded, the collection's
structures.py sourced and this file as its script;
STEPTHROUGH_CONFIG names a JSON file with what to do:

    {"result": FILE,
     "capture": FILE (where the program's output goes), "stdin": FILE,
     "args": [...], "remote": SOCKET or null (qemu-i386 waits there),
     "emulator_pid": the process of qemu-i386 or null,
     "watch": [EXPR, ...], "max_steps": N, "max_output": BYTES,
     "step_timeout": SECONDS}

The result is {"steps": [...], "end": SENTENCE} (the steps as the page
reads them) or {"error": LINE}.

A step is one line that ran: "where" is that line, "output" what the
program printed while it ran, "views" the watched expressions after it ran,
seen from that line's function (or, when that function has returned, from
the function the program is in now). Step 0 is the entry into main, before
its first line runs. An expression that reads a local variable whose
declaration has not run yet is "not set yet".
"""

import json
import os
import re
import shlex
import signal
import struct
import sys
import threading
import time

import gdb

# Signals that end the program with the state just before them kept: the
# faults of the line that was running, and abort().
FATAL = ("SIGSEGV", "SIGBUS", "SIGFPE", "SIGILL", "SIGABRT", "SIGSYS")
NOT_IN_SCOPE = "not in scope"
NOT_SET = "not set yet"
SCALARS = (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_BOOL, gdb.TYPE_CODE_ENUM,
           gdb.TYPE_CODE_FLT)


class Stop(Exception):
    """Ends the run early with one line for the learner."""


def quiet(command):
    """Runs a gdb command, its own messages discarded."""
    return gdb.execute(command, to_string=True)


class Program:
    """What gdb knows of the program: which source files are its own, and
    their lines."""

    def __init__(self):
        self.objfile = os.path.realpath(gdb.current_progspace().filename)
        self.own = {}
        self.lines = {}

    def is_own(self, frame):
        """Whether frame runs a line of the program's own sources: a source
        file of the program's executable itself (the collection's libraries
        and the system's are shared libraries), compiled in a directory
        named by an absolute path, and not a system header (under /usr/,
        as the C library's inline functions are). The collection's object modules and
        companion archives, which a learner may link into the program, name
        their compilation directory relative to the repository, as the
        system's own static pieces do."""
        symtab = frame.find_sal().symtab
        if symtab is None or symtab.fullname().startswith("/usr/"):
            return False
        objfile = symtab.objfile.owner or symtab.objfile
        if os.path.realpath(objfile.filename) != self.objfile:
            return False
        key = symtab.filename
        if key not in self.own:
            self.own[key] = self.compiled_here(frame)
        return self.own[key]

    @staticmethod
    def compiled_here(frame):
        """Whether the source file of frame was compiled in an absolute
        directory (gdb's "info source" of the frame's file)."""
        selected = gdb.selected_frame()
        frame.select()
        try:
            quiet("frame")  # makes the frame's file gdb's current source file
            info = quiet("info source")
        finally:
            selected.select()
        for line in info.split("\n"):
            if line.startswith("Compilation directory is "):
                return line[len("Compilation directory is "):].startswith("/")
        return False

    @staticmethod
    def line_of(frame):
        """(file, line) of frame: the line it runs, or for a frame that
        called a newer one, the line of the call."""
        sal = frame.find_sal()
        return (sal.symtab.filename if sal.symtab else None, sal.line)

    def where(self, frame):
        """{"file", "line", "source"} of the line frame is at."""
        sal = frame.find_sal()
        return {"file": sal.symtab.filename, "line": sal.line,
                "source": self.source_line(sal.symtab, sal.line)}

    def source_line(self, symtab, number):
        """The text of a source line without its line break; "" when the
        file cannot be read."""
        path = symtab.fullname()
        if path not in self.lines:
            try:
                with open(path, encoding="utf-8", errors="replace") as source:
                    self.lines[path] = source.read().split("\n")
            except OSError:
                self.lines[path] = []
        lines = self.lines[path]
        return lines[number - 1].rstrip("\r") if 0 < number <= len(lines) else ""


class Watcher(threading.Thread):
    """Interrupts the program when one resumption runs longer than the step
    time-out or the program has printed more than the output limit, as a
    program stuck in a library's loop would never come back to a line of
    its own. It sends the program a SIGINT, which gdb stops it for (and
    does not pass on); gdb itself, given a SIGINT in batch mode, does not
    stop a program in qemu-i386."""

    def __init__(self, capture, max_output, timeout):
        super().__init__(daemon=True)
        self.capture = capture
        self.max_output = max_output
        self.timeout = timeout
        self.lock = threading.Lock()
        self.since = None  # when the running resumption began
        self.reason = None  # "output" or "time" once the watcher interrupted
        self.sent = False
        self.pid = None  # the process to interrupt: the program, or qemu-i386 running it

    def resuming(self):
        with self.lock:
            self.since = time.monotonic()
            self.sent = False

    def stopped(self):
        with self.lock:
            self.since = None

    def run(self):
        while True:
            time.sleep(0.05)
            with self.lock:
                if self.since is None or self.sent or self.pid is None:
                    continue
                if printed(self.capture) > self.max_output:
                    self.reason = "output"
                elif time.monotonic() - self.since > self.timeout:
                    self.reason = "time"
                else:
                    continue
                self.sent = True
                try:
                    os.kill(self.pid, signal.SIGINT)
                except OSError:
                    pass  # it has just ended


def printed(capture):
    try:
        return os.path.getsize(capture)
    except OSError:
        return 0


class Run:
    """One run of the program, step by step."""

    def __init__(self, config, draw):
        self.config = config
        self.draw = draw
        self.program = Program()
        self.steps = []
        self.offset = 0  # bytes of the capture file given to steps so far
        self.event = None  # the last stop or exit gdb reported
        self.watcher = Watcher(config["capture"], config["max_output"], config["step_timeout"])
        self.seen = [False] * len(config["watch"])
        self.signal = None  # the fatal signal that ended the run
        gdb.events.stop.connect(self.on_stop)
        gdb.events.exited.connect(self.on_exit)

    def on_stop(self, event):
        self.event = event

    def on_exit(self, event):
        self.event = event

    def resume(self, command, frame=None):
        """Runs one command that lets the program go, from frame (the newest
        one unless given: gdb steps within the selected frame); returns the
        event that ended it."""
        self.event = None
        if self.alive():
            (frame or gdb.newest_frame()).select()
        self.watcher.resuming()
        try:
            quiet(command)
        except gdb.error as error:
            if self.alive():
                raise Stop("gdb: %s" % error)
        finally:
            self.watcher.stopped()
        return self.event

    @staticmethod
    def alive():
        return gdb.selected_inferior().pid != 0

    def start(self):
        """Starts the program and stops it at the first line of main."""
        config = self.config
        quiet("tbreak main")
        if config["remote"]:
            quiet("target remote %s" % config["remote"])
            self.resume("continue")
        else:
            words = " ".join(shlex.quote(arg) for arg in config["args"])
            self.resume("run %s < %s > %s 2>&1" % (words, shlex.quote(config["stdin"]),
                                                   shlex.quote(config["capture"])))
        if not self.alive():
            raise Stop("the program ended before main (%s)" % self.ending())
        if config["remote"]:
            load_libraries()
        frame = gdb.newest_frame()
        if frame.name() != "main" or not self.program.is_own(frame):
            raise Stop("main has no line information: build the program with -g")
        # Every write to stdout reaches the capture file when it is made, so
        # each step holds exactly what its line printed (a file would
        # otherwise get it in blocks, at exit).
        try:
            quiet("call (int) setvbuf(*(void **) &stdout, (char *) 0, 2, 0)")
        except gdb.error:
            pass  # a program without the C library's stdio prints nothing buffered
        self.break_in_own_functions()

    def break_in_own_functions(self):
        """A breakpoint at every function of the program's own files, so that
        a function of its own called back from a library (a comparison
        given to qsort, a handler given to atexit) is stepped through too.
        The files are those "info sources" lists for the program's
        executable under an absolute name, outside the system's /usr."""
        objfile = None
        for line in quiet("info sources").split("\n"):
            if line.endswith(":") and not line.startswith("("):
                objfile = os.path.realpath(line[:-1])
                continue
            if objfile != self.program.objfile:
                continue
            for name in line.split(", "):
                name = name.strip()
                if name.startswith("/") and not name.startswith("/usr/"):
                    try:
                        quiet("rbreak %s:." % name)
                    except gdb.error:
                        pass  # a header without functions

    @staticmethod
    def frames():
        frame = gdb.newest_frame()
        while frame is not None:
            yield frame
            frame = frame.older()

    def own_frame(self):
        """The newest frame that runs a line of the program's own, or None."""
        for frame in self.frames():
            if self.program.is_own(frame):
                return frame
        return None

    def output(self):
        """What the program printed since the last step."""
        try:
            with open(self.config["capture"], "rb") as capture:
                capture.seek(self.offset)
                data = capture.read()
        except OSError:
            data = b""
        room = self.config["max_output"] - self.offset
        data = data[:max(room, 0)]
        self.offset += len(data)
        return data.decode("utf-8", errors="replace")

    def views(self, frame):
        """The watched expressions drawn in frame (None: nowhere, the
        program has ended)."""
        if frame is not None:
            frame.select()
        unset = unset_locals(frame) if frame is not None else set()
        return [self.view(index, expr, frame, unset)
                for index, expr in enumerate(self.config["watch"])]

    def view(self, index, expr, frame, unset):
        text_ = NOT_IN_SCOPE
        model = None
        if frame is not None and names_in(expr) & unset:
            self.seen[index] = True
            text_ = NOT_SET
        elif frame is not None:
            try:
                value = gdb.parse_and_eval(expr)
            except gdb.error as error:
                if not str(error).startswith("No symbol"):
                    text_ = "%s: %s" % (expr, error)
            else:
                self.seen[index] = True
                model, text_ = self.draw(expr, value)
        return {"label": expr, "model": model, "text": text_}

    def add(self, where, frame, views=None):
        step = {"command": "", "typed": [], "output": self.output(), "refused": False,
                "calls": [], "where": where,
                "views": self.views(frame) if views is None else views}
        self.steps.append(step)
        return step

    def ending(self):
        """What the program's end was, as the page says it."""
        if isinstance(self.event, gdb.ExitedEvent) and hasattr(self.event, "exit_code"):
            return "exited with status %d" % self.event.exit_code
        signal_ = gdb.parse_and_eval("$_exitsignal")
        if signal_.type.code != gdb.TYPE_CODE_VOID:
            return "killed by %s" % signal_name(int(signal_))
        code = gdb.parse_and_eval("$_exitcode")
        if code.type.code != gdb.TYPE_CODE_VOID:
            return "exited with status %d" % int(code)
        return "ended"

    def next_own_line(self):
        """Lets the program run to the start of its next own line. Returns
        "line", "exited", "signal" (a fatal one, the program stopped before
        it is delivered) or "limit" (the watcher interrupted it).

        A line goes on until another line starts: gdb stops where a call made
        from a line returns (after a finish, or stepping out of a function
        of the program's own) at the next line-table entry, which may belong
        to the same line; the program then steps on."""
        lines_before = [(frame, self.program.line_of(frame)) for frame in self.frames()
                        if self.program.is_own(frame)]
        event = self.resume("step")
        while True:
            if not self.alive():
                return "exited"
            if isinstance(event, gdb.SignalEvent):
                if event.stop_signal == "SIGINT" and self.watcher.sent:
                    return "limit"
                if event.stop_signal in FATAL or event.stop_signal == "SIGINT":
                    self.signal = event.stop_signal
                    return "signal"
            frame = gdb.newest_frame()
            if self.program.is_own(frame):
                line = self.program.line_of(frame)
                if frame.pc() == frame.find_sal().pc and not any(
                        before.is_valid() and before == frame and seen == line
                        for before, seen in lines_before):
                    return "line"
                event = self.resume("step")  # the line it called from goes on
                continue
            own = self.own_frame()
            if own is None:
                # Inside the start or end of the program: run on, to its end
                # or to a function of its own.
                event = self.resume("continue")
                continue
            # A library's function (with line information or not): run until
            # it returns to the program's own frame.
            event = self.resume("finish", own.newer())

    def record(self):
        config = self.config
        self.start()
        frame = gdb.newest_frame()
        function = frame.function()
        entry = {"file": function.symtab.filename, "line": function.line,
                 "source": self.program.source_line(function.symtab, function.line)}
        self.add(entry, frame)
        self.watcher.pid = config["emulator_pid"] or gdb.selected_inferior().pid
        self.watcher.start()
        while True:
            if len(self.steps) > config["max_steps"]:
                self.kill()
                return "stopped after %d steps (--max-steps %d)" % (
                    config["max_steps"], config["max_steps"])
            frame = gdb.newest_frame()
            ran = self.program.where(frame)
            before = self.steps[-1]["views"]
            outcome = self.next_own_line()
            if outcome == "line":
                self.add(ran, frame if frame.is_valid() else gdb.newest_frame())
                if printed(config["capture"]) > config["max_output"]:
                    self.kill()
                    return self.output_limit(ran)
                continue
            if outcome == "exited":
                ending = self.ending()
                self.add(ran, None, views=before)
                if ending.startswith("killed"):
                    ending += " at %s:%d" % (ran["file"], ran["line"])
                return ending
            own = self.own_frame()
            where = self.program.where(own) if own is not None else ran
            self.add(where, own)
            self.kill()
            place = "%s:%d" % (where["file"], where["line"])
            if outcome == "signal":
                return "killed by %s at %s" % (self.signal, place)
            if self.watcher.reason == "output":
                return self.output_limit(where)
            return "stopped at %s, which ran for more than %g s (--step-timeout %g)" % (
                place, config["step_timeout"], config["step_timeout"])

    def output_limit(self, where):
        limit = self.config["max_output"]
        return "stopped at %s:%d after printing %d bytes (--max-output %d)" % (
            where["file"], where["line"], limit, limit)

    def kill(self):
        self.watcher.stopped()
        if self.alive():
            try:
                quiet("kill")
            except gdb.error:
                pass

    def unseen(self):
        """The watched expressions that were in scope at no step."""
        return [expr for expr, seen in zip(self.config["watch"], self.seen) if not seen]


def load_libraries():
    """Gives gdb the shared libraries of a 32-bit program in qemu-i386, whose
    stub does not report them: the dynamic loader's list (r_debug, found
    through the program's DT_DEBUG entry) names each library and where it
    lies, and gdb reads its symbols from the same file here. Without them
    gdb cannot call the C library (setvbuf) nor walk the stack out of a
    library's function."""
    memory = gdb.selected_inferior()

    def word(address):
        return struct.unpack("<I", bytes(memory.read_memory(address, 4)))[0]

    def string(address):
        text = b""
        while b"\0" not in text and len(text) < 4096:
            text += bytes(memory.read_memory(address + len(text), 64))
        return text[:text.index(b"\0")].decode("utf-8", "replace") if b"\0" in text else ""

    auxv = {}
    for line in quiet("info auxv").split("\n"):
        words = line.split()
        if len(words) >= 3 and words[1].startswith("AT_") and words[-1].startswith("0x"):
            auxv[words[1]] = int(words[-1], 16)
        elif len(words) >= 3 and words[1].startswith("AT_") and words[-1].isdigit():
            auxv[words[1]] = int(words[-1])
    try:
        headers = [struct.unpack("<8I", bytes(memory.read_memory(
            auxv["AT_PHDR"] + k * auxv["AT_PHENT"], 32))) for k in range(auxv["AT_PHNUM"])]
        # Elf32_Phdr: type, offset, vaddr, ...; PT_PHDR 6, PT_DYNAMIC 2.
        bias = auxv["AT_PHDR"] - [h for h in headers if h[0] == 6][0][2]
        entry = [h for h in headers if h[0] == 2][0][2] + bias
        r_debug = 0
        while word(entry) != 0:  # Elf32_Dyn: tag, value; DT_DEBUG 21
            if word(entry) == 21:
                r_debug = word(entry + 4)
            entry += 8
        # r_debug: version, r_map; link_map: l_addr, l_name, l_ld, l_next.
        link = word(r_debug + 4) if r_debug else 0
        while link:
            name = string(word(link + 4))
            if name and os.path.isfile(name):
                quiet("add-symbol-file %s -o 0x%x" % (name, word(link)))
            link = word(link + 12)
    except (KeyError, IndexError, gdb.error, gdb.MemoryError):
        pass  # a static program, or one gdb cannot read: no libraries to add


def signal_name(number):
    try:
        return signal.Signals(number).name
    except ValueError:
        return "signal %d" % number


def unset_locals(frame):
    """The names of frame's local variables (not its arguments nor its
    static variables) whose declaration has not run yet where the frame is:
    declared on the line it is at (the call a caller is making, or the line
    about to run) or below it. Such a variable holds whatever its place on
    the stack held, as every local of main does before its first line."""
    sal = frame.find_sal()
    if sal.symtab is None:
        return set()
    seen, unset = set(), set()
    block = frame.block()
    while block is not None and not block.is_global and not block.is_static:
        for symbol in block:
            if symbol.name in seen:
                continue
            seen.add(symbol.name)
            if symbol.is_variable and not symbol.is_argument and \
                    symbol.addr_class != gdb.SYMBOL_LOC_STATIC and symbol.line >= sal.line and \
                    symbol.symtab is not None and symbol.symtab.filename == sal.symtab.filename:
                unset.add(symbol.name)
        if block.function is not None:
            break
        block = block.superblock
    return unset


def names_in(expr):
    """The names an expression reads, not counting the fields it selects
    (after . or ->)."""
    return set(re.findall(r"(?<![.>\w])([A-Za-z_]\w*)", expr))


def is_plain(type_):
    """Whether a value of type_ is shown as gdb prints it: a number, a
    character, an enumerator, or an array of them (no addresses, which would
    change from run to run)."""
    type_ = type_.strip_typedefs()
    while type_.code == gdb.TYPE_CODE_ARRAY:
        type_ = type_.target().strip_typedefs()
    return type_.code in SCALARS


def load_draw():
    """A function drawing one value, (model, text), with the collection's
    gdb package, which stepthrough has gdb source before this script, as a
    learner sources it."""
    if "collection_gdb.command" not in sys.modules:
        raise Stop("the collection's gdb commands (structures.py) are not loaded")
    walkers = sys.modules["collection_gdb.walkers"]
    text = sys.modules["collection_gdb.text"]
    json_line = sys.modules["collection_gdb.json_line"]
    ids = sys.modules["collection_gdb.model"].SESSION_IDS
    limit = sys.modules["collection_gdb.command"].DEFAULT_MAX

    def draw(expr, value):
        try:
            model = walkers.structure_model(expr, value, limit, ids)
        except walkers.Refusal as refusal:
            if is_plain(value.type):
                return None, "%s = %s" % (expr, value.format_string())
            return None, str(refusal)
        except gdb.error as error:
            return None, "draw: %s" % error
        return json.loads(json_line.line(model)), "\n".join(text.lines(model))

    return draw


def settings():
    for command in (
        "set pagination off",
        "set confirm off",
        "set width 0",
        "set height 0",
        "set print thread-events off",
        "set print inferior-events off",
        "set step-mode off",
        "set disable-randomization on",
        "unset environment LINES",
        "unset environment COLUMNS",
        # The program meets every other signal as it would without gdb.
        "handle all nostop noprint pass",
        # (noprint would imply nostop; what gdb prints goes nowhere anyway.)
        "handle %s stop print" % " ".join(FATAL),
        # SIGINT keeps gdb's own setting, stop print nopass: the watcher's
        # interruption stops the program and does not reach it.
    ):
        try:
            quiet(command)
        except gdb.error:
            pass


def main():
    with open(os.environ["STEPTHROUGH_CONFIG"], encoding="utf-8") as config_file:
        config = json.load(config_file)
    result = {}
    run = None
    try:
        settings()
        run = Run(config, load_draw())
        end = run.record()
        result = {"steps": run.steps, "end": end, "unseen": run.unseen()}
    except Stop as stop:
        result = {"error": str(stop)}
    except Exception as error:  # a fault of this script: still one line
        result = {"error": "cannot step through the program (%s: %s)" % (
            type(error).__name__, error)}
    finally:
        if run is not None:
            run.kill()
    with open(config["result"], "w", encoding="utf-8") as out:
        json.dump(result, out)


main()
