"""The draw command: its options, read with argparse, and what it prints.

    draw [--max N] [--dot FILE] [--json FILE] [--addresses] [--fresh-ids] EXPR
    draw/b [options] EXPR

Every problem, from an unknown option to unreadable memory, ends as one line
of text: argparse never prints its own usage and never leaves gdb."""

import argparse
import re

import gdb

from . import dot, json_line, text
from .model import SESSION_IDS
from .walkers import Refusal, structure_model, word_model

DEFAULT_MAX = 100000  # nodes a walk visits before it stops
USAGE = "usage: draw [--max N] [--dot FILE] EXPR, or draw/b EXPR"
MISSING = object()  # an option given without its value


def whole_number(text):
    if text.isdigit() and int(text) > 0:
        return int(text)
    raise Refusal("draw: --max needs a whole number above 0, not %s" % text)


# The options, in front of EXPR: (name, value's converter or None for a
# flag, where argparse keeps it, what it does).
OPTIONS = (
    ("--max", whole_number, "limit", "stop a walk after N nodes"),
    ("--dot", str, "dot_file", "also write the structure as Graphviz to FILE"),
    ("--json", str, "json_file", "also write the structure's model as one JSON line to FILE"),
    ("--addresses", None, "addresses", "show where each node lies (and a list node's links)"),
    ("--fresh-ids", None, "fresh_ids", "number the nodes from 1 again"),
)
TAKES_VALUE = dict((name, convert is not None) for name, convert, _, _ in OPTIONS)


class Parser(argparse.ArgumentParser):
    """argparse that answers in one line instead of printing and exiting."""

    def error(self, message):
        raise Refusal("draw: %s (%s)" % (message, USAGE))

    def exit(self, status=0, message=None):
        raise Refusal("draw: %s" % (message or "").strip())


def make_parser():
    parser = Parser(prog="draw", add_help=False, allow_abbrev=False)
    for name, convert, dest, help_ in OPTIONS:
        if convert is None:
            parser.add_argument(name, dest=dest, action="store_true", help=help_)
        else:
            parser.add_argument(name, dest=dest, type=convert, nargs="?", const=MISSING, help=help_)
    parser.set_defaults(limit=DEFAULT_MAX)
    return parser


PARSER = make_parser()


def split_options(text):
    """The option words in front of the expression and the expression as
    typed. An option's value may be quoted ("my file.dot"); "--" ends the
    options; the first unknown option ends them too, for argparse to refuse."""
    words = []
    while text.startswith("--"):
        match = re.match(r"--(\S*)\s*", text)
        name = "--" + match.group(1).split("=", 1)[0]
        text = text[match.end() :]
        if name == "--":
            break
        if name not in TAKES_VALUE:
            words.append(name)
            break
        if not TAKES_VALUE[name] or "=" in match.group(1):
            words.append(match.group(0).strip())
            continue
        match = re.match(r'(?:"([^"]*)"|(\S+))\s*', text)
        if match is None:
            words.append(name)
            continue
        given = match.group(1) if match.group(1) is not None else match.group(2)
        words.append(name + "=" + given)  # a value that starts with - stays a value
        text = text[match.end() :]
    return words, text


def parse(argument):
    """(word?, options, expression) from the command's argument."""
    text = argument.strip()
    word = False
    if text.startswith("/"):
        match = re.match(r"/(\S*)\s*", text)
        if match.group(1) != "b":
            raise Refusal("draw: unknown format /%s (draw/b draws a 32-bit word)" % match.group(1))
        word = True
        text = text[match.end() :]
    words, expression = split_options(text)
    options, unknown = PARSER.parse_known_args(words)
    if unknown:
        raise Refusal("draw: unknown option %s (%s)" % (unknown[0], USAGE))
    for name, convert, dest, _ in OPTIONS:
        if getattr(options, dest) is MISSING:
            raise Refusal("draw: %s needs a value (%s)" % (name, USAGE))
    if not expression:
        raise Refusal("draw: no expression (%s)" % USAGE)
    return word, options, expression


def write(path, content):
    try:
        with open(path, "w", encoding="utf-8") as out:
            out.write(content)
    except OSError as error:
        raise Refusal("draw: cannot write %s: %s" % (path, error.strerror))
    return "wrote %s" % path


def draw(argument):
    """The lines the command prints for its argument."""
    word, options, label = parse(argument)
    if options.fresh_ids:
        SESSION_IDS.forget()
    try:
        value = gdb.parse_and_eval(label)
    except gdb.error as error:
        raise Refusal("draw: %s" % error)
    if word:
        model = word_model(label, value)
    else:
        model = structure_model(label, value, options.limit, SESSION_IDS)
    lines = text.lines(model, options.addresses)
    if options.dot_file is not None:
        graph = dot.text(model)
        if graph is None:
            lines.append("no Graphviz file written: nothing could be drawn")
        else:
            lines.append(write(options.dot_file, graph))
    if options.json_file is not None:
        lines.append(write(options.json_file, json_line.line(model, options.addresses)))
    return lines


class DrawCommand(gdb.Command):
    """Draw the collection's structure that EXPR points to.

    draw [--max N] [--dot FILE] [--json FILE] [--addresses] [--fresh-ids] EXPR
    draw/b EXPR

    EXPR points to (or is) a list node (node, s_list, dcll, dlist), a
    red-black tree node (RBNode), a CQueue or a Stack. The picture starts
    with EXPR as typed; a broken structure is drawn as far as it can be
    walked and the first fault is named below it. --max N stops a walk after
    N nodes (100000 by default); --dot FILE also writes the structure as
    Graphviz; --json FILE writes its model as one line of JSON, each node
    with an id it keeps for the whole session (--fresh-ids numbers from 1
    again); --addresses shows where each node lies. draw/b draws a 32-bit
    integer in binary, in groups of four bits."""

    def __init__(self):
        super().__init__("draw", gdb.COMMAND_DATA, gdb.COMPLETE_EXPRESSION)

    def invoke(self, argument, from_tty):
        self.dont_repeat()
        try:
            lines = draw(argument)
        except Refusal as refusal:
            lines = [str(refusal)]
        except KeyboardInterrupt:
            lines = ["draw: interrupted"]
        except gdb.error as error:
            lines = ["draw: %s" % error]
        except Exception as error:  # a fault of this package: still one line
            lines = ["draw: cannot draw this (%s: %s)" % (type(error).__name__, error)]
        gdb.write("".join(line + "\n" for line in lines))
