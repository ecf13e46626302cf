"""One class per kind of record the collection draws: each walks the record
in the inferior's memory into a model, and names the first fault it finds in
the sentences of the text pictures. STRUCTURES is the table of them."""

import gdb

from .memory import Layout, Memory
from .model import Model, Node
from .rules import tree_verdict


class Refusal(Exception):
    """A one-line answer that ends the command early."""


def address_text(address):
    return "0x%x" % address


def value_text(value):
    """A node as the pictures show it: [5], [a], [\\x07]."""
    return "[%s]" % value


def unreadable(what, address):
    return "unreadable link: %s is %s, which cannot be read" % (what, address_text(address))


class Walker:
    """What every walker has: the record's layout, the memory it reads and
    the session's ids. record is the struct name, scalars and arrays the
    fields it must have."""

    record = None
    kind = None
    scalars = ()
    arrays = ()

    def __init__(self, layout, memory, ids):
        self.layout = layout
        self.memory = memory
        self.ids = ids


# --- Lists --------------------------------------------------------------------


class LinkedList(Walker):
    """A list followed along next from its head. The walk ends 'null',
    'start' (back at the first node), 'loop' (back at another node),
    'unreadable' or 'stopped'."""

    doubly = False
    ring = False  # a walk that ends in NULL is a fault

    def value(self, data):
        return data

    def kind_of(self, end):
        return self.kind

    def end_of(self, end):
        return end

    def expected_prev(self, nodes, i):
        return 0

    def model(self, label, start, limit):
        model = Model(self.kind, label)
        if start == 0:
            model.roots.append(("head", None))
            return model
        nodes = []
        place = {}  # address -> position in the walk
        end = "null"
        target = 0  # where the walk broke off: a position, or an address
        address = start
        while address:
            if len(nodes) >= limit:
                end = "stopped"
                break
            raw = self.memory.read(address, self.layout.size)
            if raw is None:
                end = "unreadable"
                target = address
                break
            node = Node(self.ids.of(address), address, self.value(self.layout.get(raw, "data")))
            following = self.layout.get(raw, "next")
            node.raw["next"] = following
            if self.doubly:
                node.raw["prev"] = self.layout.get(raw, "prev")
            place[address] = len(nodes)
            nodes.append(node)
            if following in place:
                end = "start" if following == start else "loop"
                target = place[following]
                break
            address = following
        if not nodes:
            model.root_cut = "unreadable"
            model.problems.append(unreadable(label, start))
            return model

        model.kind = self.kind_of(end)
        end = self.end_of(end)
        model.nodes = nodes
        model.roots.append(("head", nodes[0]))
        for node in nodes:
            for name, address in node.raw.items():
                if address == 0:
                    node.links[name] = None
                elif address in place:
                    node.links[name] = nodes[place[address]]
        last = nodes[-1]
        if end in ("unreadable", "stopped"):
            last.cut["next"] = end

        def named(i):
            return "%s (node %d)" % (value_text(nodes[i].value), i + 1)

        if end == "loop":
            problem = "loop: %s links back to %s" % (named(len(nodes) - 1), named(target))
        elif end == "unreadable":
            problem = "unreadable link: %s links to %s, which cannot be read" % (
                named(len(nodes) - 1),
                address_text(target),
            )
        elif end == "stopped":
            problem = "stopped after %d nodes (--max %d)" % (limit, limit)
        elif end == "null" and self.ring:
            problem = "the ring does not close: %s links to NULL, not back to %s" % (
                named(len(nodes) - 1),
                named(0),
            )
        elif self.doubly:
            problem = self.wrong_prev(nodes, place, named)
        else:
            problem = None
        if problem:
            model.problems.append(problem)
        return model

    def wrong_prev(self, nodes, place, named):
        """The first node whose prev does not point back, or None."""

        def describe(address):
            if address == 0:
                return "NULL"
            if address in place:
                return named(place[address])
            return address_text(address)

        for i, node in enumerate(nodes):
            expected = self.expected_prev(nodes, i)
            actual = node.raw["prev"]
            if actual != expected:
                return "wrong prev: %s has prev %s, not %s" % (
                    named(i),
                    describe(actual),
                    describe(expected),
                )
        return None


class LinearList(LinkedList):
    """libsll's node: a list, or a ring when the walk comes back to its start."""

    record = "node"
    kind = "list"
    scalars = ("data", "next")

    def kind_of(self, end):
        return "ring" if end == "start" else "list"


class Ring(LinkedList):
    """csll's s_list (and scll): a ring; a NULL end is a fault."""

    record = "s_list"
    kind = "ring"
    scalars = ("data", "next")
    ring = True


class DoubleRing(LinkedList):
    """dcll: a ring linked both ways."""

    record = "dcll"
    kind = "dring"
    scalars = ("data", "next", "prev")
    doubly = True
    ring = True

    def expected_prev(self, nodes, i):
        return nodes[(i - 1) % len(nodes)].address


class CharList(LinkedList):
    """dlist: a list of characters linked both ways, with two NULL ends."""

    record = "dlist"
    kind = "dlist"
    scalars = ("prev", "data", "next")
    doubly = True

    def value(self, data):
        byte = data & 0xFF
        return chr(byte) if 32 <= byte <= 126 else "\\x%02X" % byte

    def end_of(self, end):
        return "loop" if end == "start" else end  # a character list has ends

    def expected_prev(self, nodes, i):
        return nodes[i - 1].address if i > 0 else 0


# --- Red-black tree -----------------------------------------------------------


class RedBlackTree(Walker):
    """RBNode: walked in pre-order, left before right. The first fault of the
    walk (a loop, an unreadable link, --max) is its problem; once the whole
    tree was walked, the first broken red-black rule."""

    record = "RBNode"
    kind = "tree"
    scalars = ("left", "data", "color", "right")

    def model(self, label, start, limit):
        model = Model(self.kind, label)
        if start == 0:
            model.roots.append(("root", None))
            return model
        seen = {}  # address -> Node

        def visit(address):
            raw = self.memory.read(address, self.layout.size)
            if raw is None:
                return None
            get = self.layout.get
            node = Node(self.ids.of(address), address, get(raw, "data"), get(raw, "color"))
            node.raw["left"] = get(raw, "left")
            node.raw["right"] = get(raw, "right")
            seen[address] = node
            model.nodes.append(node)
            return node

        root = visit(start)
        if root is None:
            model.root_cut = "unreadable"
            model.problems.append(unreadable(label, start))
            return model
        model.roots.append(("root", root))
        fault = None
        pending = [(root, "right"), (root, "left")]
        while pending:
            above, name = pending.pop()
            link = above.raw[name]
            if link == 0:
                above.links[name] = None
                continue
            what = "the %s link of [%d]" % (name, above.value)
            if link in seen:
                above.links[name] = seen[link]
                fault = fault or "loop: %s leads back to [%d]" % (what, seen[link].value)
                continue
            if len(model.nodes) >= limit:
                above.cut[name] = "stopped"
                fault = fault or "stopped after %d nodes (--max %d)" % (limit, limit)
                continue
            child = visit(link)
            if child is None:
                above.cut[name] = "unreadable"
                fault = fault or unreadable(what, link)
                continue
            above.links[name] = child
            pending += [(child, "right"), (child, "left")]
        problem = fault or tree_verdict(root, model.nodes)
        if problem:
            model.problems.append(problem)
        return model


# --- Queue and stack ----------------------------------------------------------


class Record(Walker):
    """A record drawn from its own fields, without links to follow."""

    def model(self, label, start, limit):
        model = Model(self.kind, label)
        if start == 0:
            model.null_record = True
            return model
        raw = self.memory.read(start, self.layout.size)
        if raw is None:
            raise Refusal(unreadable(label, start))
        self.fill(model, raw)
        return model


def index_or_none(index):
    return None if index == -1 else index


class CircularQueue(Record):
    """CQueue: ten slots, the ones in use from front to rear."""

    record = "CQueue"
    kind = "queue"
    scalars = ("frontIndex", "rearIndex")
    arrays = ("items",)

    def fill(self, model, raw):
        items = self.layout.items(raw, "items")
        size = len(items)
        front = self.layout.get(raw, "frontIndex")
        rear = self.layout.get(raw, "rearIndex")
        model.cells = items
        model.roots = [("front", index_or_none(front)), ("rear", index_or_none(rear))]
        empty = front == -1 and rear == -1
        if not empty and not (0 <= front < size and 0 <= rear < size):
            model.problems.append(
                "%s: broken queue: frontIndex %d, rearIndex %d (an empty queue has both -1, "
                "any other both in 0 .. %d)" % (model.label, front, rear, size - 1)
            )
            return
        count = 0 if empty else (rear - front) % size + 1
        model.marked = [(front + k) % size for k in range(count)]


class Stack(Record):
    """Stack: the items from the bottom up to top."""

    record = "Stack"
    kind = "stack"
    scalars = ("top",)
    arrays = ("items",)

    def fill(self, model, raw):
        items = self.layout.items(raw, "items")
        top = self.layout.get(raw, "top")
        model.roots = [("top", index_or_none(top))]
        model.cells = items[: max(top + 1, 0)]
        if top >= len(items):
            model.problems.append(
                "%s: broken stack: top = %d lies past the last slot (%d)"
                % (model.label, top, len(items) - 1)
            )


# The records draw knows, by struct name; the order is the one draw's
# answers list them in.
STRUCTURES = (LinearList, Ring, DoubleRing, CharList, RedBlackTree, CircularQueue, Stack)
BY_RECORD = dict((walker.record, walker) for walker in STRUCTURES)
KNOWN = ", ".join(walker.record for walker in STRUCTURES)


def not_known(label, value):
    return Refusal(
        "draw: %s is not a pointer to a structure draw knows (its type is %s; draw knows %s)"
        % (label, value.type, KNOWN)
    )


def structure_model(label, value, limit, ids):
    """The model of the structure value points to (or is)."""
    type_ = value.type.strip_typedefs()
    if type_.code == gdb.TYPE_CODE_PTR:
        target = type_.target().strip_typedefs()
        if target.code == gdb.TYPE_CODE_PTR:
            raise Refusal(
                "draw: %s is a pointer to a pointer (its type is %s); "
                "draw *%s draws what it points to" % (label, value.type, label)
            )
        start = int(value)
    elif type_.code == gdb.TYPE_CODE_STRUCT and value.address is not None:
        target = type_
        start = int(value.address)
    else:
        raise not_known(label, value)
    walker = None
    if target.code == gdb.TYPE_CODE_STRUCT:
        walker = BY_RECORD.get(target.tag or target.name)
    if walker is None:
        raise not_known(label, value)
    layout = Layout(target.unqualified())
    if not layout.has(walker.scalars, walker.arrays):
        raise Refusal(
            "draw: %s points to struct %s, but without the fields draw knows (%s)"
            % (label, target.tag, ", ".join(walker.scalars + walker.arrays))
        )
    return walker(layout, Memory(), ids).model(label, start, limit)


def word_model(label, value):
    """The model of a 32-bit word: cells[i] is bit i."""
    type_ = value.type.strip_typedefs()
    integers = (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_BOOL, gdb.TYPE_CODE_ENUM)
    if type_.code not in integers:
        raise Refusal("draw/b: %s is not an integer (its type is %s)" % (label, value.type))
    number = int(value)
    if not -(1 << 31) <= number < (1 << 32):
        raise Refusal("draw/b: %s = %d does not fit in 32 bits" % (label, number))
    word = number & 0xFFFFFFFF
    model = Model("word", label)
    model.cells = [(word >> bit) & 1 for bit in range(32)]
    return model
