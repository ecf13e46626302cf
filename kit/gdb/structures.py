# gdb commands that draw the collection's structures in the program being
# debugged, with the pictures of kit/pictures/README.md.
#
# Load with:   source dist/share/gdb/structures.py
#
#   draw [--max N] [--dot FILE] EXPR   the structure EXPR points to
#   draw/b EXPR                        a 32-bit word in binary
#
# A broken structure is drawn as far as it can be walked and the first fault
# is named on the line below. The command never stops a gdb script: every
# problem, from an unknown name to unreadable memory, ends as one line of
# text.

# gdb runs every sourced script in one namespace, __main__, shared with the
# user's own `python` commands. Sourced there, this file runs itself again in
# a namespace of its own (see the end), so that nobody's `draw` or `Memory`
# can replace the command's, and then leaves __main__ as it found it.
_main_before = dict(globals()) if __name__ == "__main__" else None

import re
import runpy
import struct

import gdb

DEFAULT_MAX = 100000  # nodes a walk visits before it stops
LONG_LIST = 20  # a list longer than this is shown shortened
LIST_ENDS = 5  # nodes shown at each end of a shortened list

KNOWN = "node, s_list, dcll, dlist, RBNode, CQueue, Stack"
USAGE = "usage: draw [--max N] [--dot FILE] EXPR, or draw/b EXPR"


class Refusal(Exception):
    """A one-line answer that ends the command early."""


# --- Reading the inferior's memory --------------------------------------------


class Memory:
    """Reads the inferior's memory in blocks, so that walking thousands of
    nodes costs a few reads instead of one per field. An address that cannot
    be read gives None."""

    BLOCK = 1 << 16
    PAGE = 1 << 12

    def __init__(self):
        self.inferior = gdb.selected_inferior()
        self.pages = {}  # page address -> bytes, or None when unreadable

    def _read(self, address, size):
        try:
            return bytes(self.inferior.read_memory(address, size))
        except (gdb.error, ValueError, OverflowError):
            return None

    def _page(self, page):
        if page in self.pages:
            return self.pages[page]
        block = page - page % self.BLOCK
        data = self._read(block, self.BLOCK)
        if data is not None:
            for offset in range(0, self.BLOCK, self.PAGE):
                self.pages[block + offset] = data[offset : offset + self.PAGE]
        else:
            self.pages[page] = self._read(page, self.PAGE)
        return self.pages[page]

    def read(self, address, size):
        if address <= 0:
            return None
        page = address - address % self.PAGE
        if address + size <= page + self.PAGE:
            data = self._page(page)
            if data is not None:
                offset = address - page
                return data[offset : offset + size]
        return self._read(address, size)


# --- Record layouts -----------------------------------------------------------


def _is_signed(type_):
    try:
        return type_.is_signed
    except (AttributeError, ValueError):
        return not (type_.name or "").startswith("unsigned")


class Field:
    """One scalar field (integer, pointer or bit-field) of a record."""

    def __init__(self, field):
        type_ = field.type.strip_typedefs()
        self.offset = field.bitpos // 8
        self.shift = field.bitpos % 8
        self.bits = field.bitsize
        if self.bits:
            self.size = (self.shift + self.bits + 7) // 8
            self.signed = _is_signed(type_)
        else:
            self.size = type_.sizeof
            self.signed = type_.code != gdb.TYPE_CODE_PTR and _is_signed(type_)
        self.pointer = type_.code == gdb.TYPE_CODE_PTR

    def get(self, raw):
        value = int.from_bytes(raw[self.offset : self.offset + self.size], "little")
        if self.bits:
            value = (value >> self.shift) & ((1 << self.bits) - 1)
            width = self.bits
        else:
            width = 8 * self.size
        if self.signed and value >> (width - 1):
            value -= 1 << width
        return value


class Layout:
    """Where a record's fields lie, read from the program's debug information."""

    def __init__(self, type_):
        self.size = type_.sizeof
        self.fields = {}
        self.arrays = {}
        for field in type_.fields():
            if not field.name:
                continue
            ftype = field.type.strip_typedefs()
            if ftype.code == gdb.TYPE_CODE_ARRAY:
                low, high = ftype.range()
                element = ftype.target().strip_typedefs()
                self.arrays[field.name] = (
                    field.bitpos // 8,
                    high - low + 1,
                    element.sizeof,
                    _is_signed(element),
                )
            elif ftype.code in (
                gdb.TYPE_CODE_INT,
                gdb.TYPE_CODE_CHAR,
                gdb.TYPE_CODE_PTR,
                gdb.TYPE_CODE_ENUM,
                gdb.TYPE_CODE_BOOL,
            ):
                self.fields[field.name] = Field(field)

    def has(self, scalars, arrays=()):
        return all(n in self.fields for n in scalars) and all(n in self.arrays for n in arrays)

    def get(self, raw, name):
        return self.fields[name].get(raw)

    def items(self, raw, name):
        offset, count, size, signed = self.arrays[name]
        fmt = {1: "b", 2: "h", 4: "i", 8: "q"}[size]
        if not signed:
            fmt = fmt.upper()
        return list(struct.unpack_from("<%d%s" % (count, fmt), raw, offset))


# What each known record is, by its struct name and the fields it must have.
KINDS = {
    "node": ("singly", ("data", "next"), ()),
    "s_list": ("ring", ("data", "next"), ()),
    "dcll": ("dcll", ("data", "next", "prev"), ()),
    "dlist": ("dlist", ("prev", "data", "next"), ()),
    "RBNode": ("tree", ("left", "data", "color", "right"), ()),
    "CQueue": ("queue", ("frontIndex", "rearIndex"), ("items",)),
    "Stack": ("stack", ("top",), ("items",)),
}


# --- Texts shared by the pictures ---------------------------------------------


def int_text(value):
    return "[%d]" % value


def char_text(value):
    byte = value & 0xFF
    if 32 <= byte <= 126:
        return "[%s]" % chr(byte)
    return "[\\x%02X]" % byte


def address_text(address):
    return "0x%x" % address


def shortened(items):
    """The node texts of a list, its middle replaced by the count left out."""
    if len(items) <= LONG_LIST:
        return items
    left_out = len(items) - 2 * LIST_ENDS
    return items[:LIST_ENDS] + ["... (%d more) ..." % left_out] + items[-LIST_ENDS:]


def named(texts, index):
    """A node by its value and its place: "[5] (node 3)"."""
    return "%s (node %d)" % (texts[index], index + 1)


# --- Lists --------------------------------------------------------------------


class Walk:
    """The nodes met following `next` from a start, and how the walk ended:
    'null', 'start' (back at the first node), 'loop' (back at another node),
    'unreadable' or 'stopped'."""

    def __init__(self, memory, layout, start, limit):
        self.addresses = []
        self.data = []
        self.next = []
        self.prev = []
        self.index = {}
        self.end = "null"
        self.target = 0  # the loop's node index, or the unreadable address
        doubly = "prev" in layout.fields and layout.fields["prev"].pointer
        address = start
        while address:
            if len(self.addresses) >= limit:
                self.end = "stopped"
                return
            raw = memory.read(address, layout.size)
            if raw is None:
                self.end = "unreadable"
                self.target = address
                return
            self.index[address] = len(self.addresses)
            self.addresses.append(address)
            self.data.append(layout.get(raw, "data"))
            following = layout.get(raw, "next")
            self.next.append(following)
            self.prev.append(layout.get(raw, "prev") if doubly else 0)
            if following in self.index:
                self.end = "start" if following == start else "loop"
                self.target = self.index[following]
                return
            address = following


def list_picture(label, kind, walk, texts):
    """The picture line of a walked list, cut where the walk broke off."""
    arrow = " <-> " if kind in ("dcll", "dlist") else " -> "
    body = arrow.join(shortened(texts))
    if kind == "dlist":
        head = label + ": NULL <- " + body
    else:
        head = label + " -> " + body
    if walk.end == "null":
        return head + " -> NULL"
    if walk.end == "start":
        return head + arrow + "back to " + texts[0]
    return head + " -> (" + walk.end + ")"


def check_prev(kind, walk, texts):
    """The first node whose prev does not point back, or None."""
    count = len(walk.addresses)
    for i in range(count):
        if kind == "dlist":
            expected = walk.addresses[i - 1] if i > 0 else 0
        else:
            expected = walk.addresses[(i - 1) % count]
        actual = walk.prev[i]
        if actual == expected:
            continue

        def describe(address):
            if address == 0:
                return "NULL"
            if address in walk.index:
                return named(texts, walk.index[address])
            return address_text(address)

        return "wrong prev: %s has prev %s, not %s" % (
            named(texts, i),
            describe(actual),
            describe(expected),
        )
    return None


def draw_list(label, kind, layout, start, limit, memory, dot):
    if start == 0:
        dot.empty_list()
        return [label + " -> NULL"]
    walk = Walk(memory, layout, start, limit)
    if kind in ("singly", "ring") and walk.end == "start":
        kind = "ring"
    elif kind == "singly" and walk.end == "null":
        kind = "list"
    elif kind == "dlist" and walk.end == "start":
        walk.end = "loop"  # a character list has ends: coming back is a loop
    show = char_text if kind == "dlist" else int_text
    texts = [show(value) for value in walk.data]
    if walk.addresses:
        dot.list_nodes(walk, walk.data, kind == "dlist", kind in ("dcll", "dlist"))

    if not walk.addresses:
        return [
            label + " -> (unreadable)",
            "unreadable link: %s is %s, which cannot be read" % (label, address_text(start)),
        ]
    lines = [list_picture(label, kind, walk, texts)]
    last = len(walk.addresses) - 1
    if walk.end == "loop":
        lines.append("loop: %s links back to %s" % (named(texts, last), named(texts, walk.target)))
    elif walk.end == "unreadable":
        lines.append(
            "unreadable link: %s links to %s, which cannot be read"
            % (named(texts, last), address_text(walk.target))
        )
    elif walk.end == "stopped":
        lines.append("stopped after %d nodes (--max %d)" % (limit, limit))
    elif walk.end == "null" and kind in ("ring", "dcll"):
        lines.append(
            "the ring does not close: %s links to NULL, not back to %s"
            % (named(texts, last), named(texts, 0))
        )
    elif kind in ("dcll", "dlist"):
        wrong = check_prev(kind, walk, texts)
        if wrong:
            lines.append(wrong)
    return lines


# --- Queue and stack ----------------------------------------------------------


def draw_queue(label, layout, raw, dot):
    items = layout.items(raw, "items")
    size = len(items)
    front = layout.get(raw, "frontIndex")
    rear = layout.get(raw, "rearIndex")
    empty = front == -1 and rear == -1
    if not empty and not (0 <= front < size and 0 <= rear < size):
        return [
            "%s: broken queue: frontIndex %d, rearIndex %d (an empty queue has both -1, "
            "any other both in 0 .. %d)" % (label, front, rear, size - 1)
        ]
    count = 0 if empty else (rear - front) % size + 1
    used = set((front + k) % size for k in range(count))
    slots = [("[%d]" % items[i]) if i in used else "[ ]" for i in range(size)]
    dot.queue(items, used, front, rear)
    lines = [label + "  " + "".join(slots)]
    if not empty:
        columns = []
        column = len(label) + 2
        for slot in slots:
            columns.append(column + 1)
            column += len(slot)
        marks = [" "] * (column + 2)
        if front == rear:
            marks[columns[front]] = "F"
            marks[columns[front] + 1] = "R"
        else:
            marks[columns[front]] = "F"
            marks[columns[rear]] = "R"
        lines.append("".join(marks).rstrip())
    lines.append("front %d, rear %d, count %d" % (front, rear, count))
    return lines


def draw_stack(label, layout, raw, dot):
    items = layout.items(raw, "items")
    top = layout.get(raw, "top")
    if top < len(items):
        dot.stack(items, top)
    if top < 0:
        return ["%s (bottom to top): empty, top = %d" % (label, top)]
    if top >= len(items):
        return [
            "%s: broken stack: top = %d lies past the last slot (%d)" % (label, top, len(items) - 1)
        ]
    shown = " ".join("[%d]" % items[i] for i in range(top + 1))
    return ["%s (bottom to top): %s <- top = %d" % (label, shown, top)]


# --- Red-black tree -----------------------------------------------------------


def colour_letter(colour):
    return {1: "R", 0: "B"}.get(colour, "?")


class TreeNode:
    def __init__(self, key, colour, left, right):
        self.key = key
        self.colour = colour
        self.left = left  # child addresses as stored
        self.right = right
        self.kids = {}  # "L"/"R" -> child address, for children drawn beneath


def draw_tree(label, layout, start, limit, memory, dot):
    if start == 0:
        dot.empty_tree()
        return [label + " -> NULL", "red-black rules hold"]
    nodes = {}  # address -> TreeNode
    order = []  # addresses in pre-order
    parent = {}  # address -> (parent address, "L" or "R")
    fault = None
    lines = []

    def visit(address):
        raw = memory.read(address, layout.size)
        if raw is None:
            return None
        node = TreeNode(
            layout.get(raw, "data"),
            layout.get(raw, "color"),
            layout.get(raw, "left"),
            layout.get(raw, "right"),
        )
        nodes[address] = node
        order.append(address)
        return node

    def text(node):
        return "[%d %s]" % (node.key, colour_letter(node.colour))

    root = visit(start)
    if root is None:
        return [
            label + " -> (unreadable)",
            "unreadable link: %s is %s, which cannot be read" % (label, address_text(start)),
        ]
    lines.append("%s -> %s" % (label, text(root)))

    def children(address, prefix):
        """Entries for the lines of a node's children, the left one on top."""
        node = nodes[address]
        links = [(side, link) for side, link in (("L", node.left), ("R", node.right)) if link]
        entries = []
        for n, (side, link) in enumerate(links):
            branch = "|--" if n + 1 < len(links) else "`--"
            entries.append((address, side, link, prefix, branch))
        entries.reverse()
        return entries

    # Pre-order: each entry is one child line still to be written; a child's
    # own subtree is written before its right sibling.
    pending = children(start, " " * len(label + " -> "))
    while pending:
        above, side, link, prefix, branch = pending.pop()
        head = "%s%s %s: " % (prefix, branch, side)
        what = "the %s link of [%d]" % ("left" if side == "L" else "right", nodes[above].key)
        if link in nodes:
            lines.append(head + text(nodes[link]) + " (again)")
            fault = fault or "loop: %s leads back to [%d]" % (what, nodes[link].key)
            continue
        if len(nodes) >= limit:
            lines.append(head + "(stopped)")
            fault = fault or "stopped after %d nodes (--max %d)" % (limit, limit)
            continue
        child = visit(link)
        if child is None:
            lines.append(head + "(unreadable)")
            fault = fault or "unreadable link: %s is %s, which cannot be read" % (
                what,
                address_text(link),
            )
            continue
        lines.append(head + text(child))
        parent[link] = (above, side)
        nodes[above].kids[side] = link
        pending.extend(children(link, prefix + ("|   " if branch == "|--" else "    ")))

    dot.tree_nodes(order, nodes)
    lines.append(fault or tree_verdict(start, order, nodes, parent))
    return lines


def tree_verdict(root, order, nodes, parent):
    """The first red-black rule the tree breaks, or that the rules hold."""
    # 1. Search order: bounds inherited from the ancestors, checked in order.
    low = {root: None}
    high = {root: None}
    for address in order:
        node = nodes[address]
        for side, child in node.kids.items():
            low[child] = node.key if side == "R" else low[address]
            high[child] = node.key if side == "L" else high[address]
    for address in in_order(root, nodes):
        key = nodes[address].key
        if (low[address] is not None and key <= low[address]) or (
            high[address] is not None and key >= high[address]
        ):
            child = address
            while child in parent:
                above, side = parent[child]
                bound = nodes[above].key
                if (side == "L" and key >= bound) or (side == "R" and key <= bound):
                    return "violates the search order: [%d] lies in the %s subtree of [%d]" % (
                        key,
                        "left" if side == "L" else "right",
                        bound,
                    )
                child = above
    # 2. Colours.
    for address in order:
        if nodes[address].colour not in (0, 1):
            return 'violates "every node is red or black": [%d] has colour %d' % (
                nodes[address].key,
                nodes[address].colour,
            )
    # 3. Root.
    if nodes[root].colour == 1:
        return 'violates "the root is black": root [%d] is red' % nodes[root].key
    # 4. Red parent with a red child.
    for address in order:
        node = nodes[address]
        if node.colour != 1:
            continue
        for side in ("L", "R"):
            child = node.kids.get(side)
            if child is not None and nodes[child].colour == 1:
                return (
                    'violates "a red node has no red child": [%d] and its child [%d] are both red'
                    % (node.key, nodes[child].key)
                )
    # 5. Black height, children before parents.
    height = {}
    for address in post_order(root, nodes):
        node = nodes[address]
        left = height.get(node.kids.get("L"), 0)
        right = height.get(node.kids.get("R"), 0)
        if left != right:
            return (
                'violates "every path has the same number of black nodes": '
                "[%d] has %d on its left, %d on its right" % (node.key, left, right)
            )
        height[address] = left + (1 if node.colour == 0 else 0)
    return "red-black rules hold"


def in_order(root, nodes):
    result = []
    pending = []
    address = root
    while pending or address is not None:
        while address is not None:
            pending.append(address)
            address = nodes[address].kids.get("L")
        address = pending.pop()
        result.append(address)
        address = nodes[address].kids.get("R")
    return result


def post_order(root, nodes):
    # Node, right, left reversed is left, right, node.
    result = []
    pending = [root]
    while pending:
        address = pending.pop()
        result.append(address)
        for side in ("L", "R"):
            if side in nodes[address].kids:
                pending.append(nodes[address].kids[side])
    result.reverse()
    return result


# --- Graphviz -----------------------------------------------------------------


def dot_string(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


class Dot:
    """The Graphviz form of what was drawn (kit/pictures/README.md,
    "Graphviz"): one node per element, one edge per link between the
    elements drawn. lines stays None for what has no Graphviz form."""

    def __init__(self, label):
        self.label = label
        self.lines = None

    def _start(self, *settings):
        self.lines = ["digraph %s {" % dot_string(self.label)] + list(settings)

    def _label_node(self, tree):
        style = "style=solid, fontcolor=black, " if tree else ""
        name = dot_string(self.label)
        self.lines.append("label_node [shape=plaintext, %slabel=%s];" % (style, name))

    def _null(self, tree):
        style = "style=solid, fontcolor=black, " if tree else ""
        self.lines.append('null_node [shape=plaintext, %slabel="NULL"];' % style)
        self.lines.append("label_node -> null_node;")

    def empty_list(self):
        self._start("rankdir=LR;", "node [shape=box];")
        self._label_node(False)
        self._null(False)

    def list_nodes(self, walk, data, characters, doubly):
        self._start("rankdir=LR;", "node [shape=box];")
        self._label_node(False)
        for i, value in enumerate(data):
            if characters:
                text = chr(value & 0xFF) if 32 <= (value & 0xFF) <= 126 else "?"
            else:
                text = "%d" % value
            self.lines.append("n%d [label=%s];" % (i, dot_string(text)))
        self.lines.append("label_node -> n0;")
        for i in range(len(data)):
            if walk.next[i] in walk.index:
                self.lines.append('n%d -> n%d [label="next"];' % (i, walk.index[walk.next[i]]))
            if doubly and walk.prev[i] in walk.index:
                back = walk.index[walk.prev[i]]
                self.lines.append('n%d -> n%d [label="prev", style=dashed];' % (i, back))

    def empty_tree(self):
        self._start("node [shape=circle, style=filled, fontcolor=white];")
        self._label_node(True)
        self._null(True)

    def tree_nodes(self, order, nodes):
        self._start("node [shape=circle, style=filled, fontcolor=white];")
        self._label_node(True)
        number = dict((address, i) for i, address in enumerate(order))
        for address in order:
            node = nodes[address]
            colour = {0: "black", 1: "red"}.get(node.colour, "gray")
            self.lines.append(
                "n%d [label=\"%d\", color=%s, fillcolor=%s];"
                % (number[address], node.key, colour, colour)
            )
        self.lines.append("label_node -> n0;")
        for address in order:
            node = nodes[address]
            for side, link in (("L", node.left), ("R", node.right)):
                if link in number:
                    self.lines.append(
                        'n%d -> n%d [label="%s"];' % (number[address], number[link], side)
                    )

    def queue(self, items, used, front, rear):
        self._start("node [shape=box];")
        for slot, value in enumerate(items):
            if slot in used:
                self.lines.append(
                    's%d [label="%d", style=filled, fillcolor=lightblue];' % (slot, value)
                )
            else:
                self.lines.append('s%d [label=" "];' % slot)
        for slot in range(len(items)):
            self.lines.append("s%d -> s%d [style=dotted];" % (slot, (slot + 1) % len(items)))
        if front >= 0:
            self.lines += ["front [shape=plaintext];", "front -> s%d;" % front]
            self.lines += ["rear [shape=plaintext];", "rear -> s%d;" % rear]

    def stack(self, items, top):
        self._start("rankdir=BT;", "node [shape=box];")
        for i in range(top + 1):
            self.lines.append('e%d [label="%d"];' % (i, items[i]))
            if i > 0:
                self.lines.append("e%d -> e%d;" % (i - 1, i))
        if top >= 0:
            self.lines += ["top [shape=plaintext];", "top -> e%d;" % top]

    def word(self, word):
        self._start("rankdir=LR;", "node [shape=box];")
        for bit in range(31, -1, -1):
            one = (word >> bit) & 1
            fill = ", style=filled, fillcolor=lightblue" if one else ""
            self.lines.append('b%d [label="%d", xlabel="%d"%s];' % (bit, one, bit, fill))
            if bit < 31:
                self.lines.append("b%d -> b%d [style=invis];" % (bit + 1, bit))

    def text(self):
        return self.lines[0] + "\n" + "".join("  %s\n" % line for line in self.lines[1:]) + "}\n"


# --- The command --------------------------------------------------------------


def draw_word(label, value, dot):
    type_ = value.type.strip_typedefs()
    integers = (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_CHAR, gdb.TYPE_CODE_BOOL, gdb.TYPE_CODE_ENUM)
    if type_.code not in integers:
        raise Refusal("draw/b: %s is not an integer (its type is %s)" % (label, value.type))
    number = int(value)
    if not -(1 << 31) <= number < (1 << 32):
        raise Refusal("draw/b: %s = %d does not fit in 32 bits" % (label, number))
    word = number & 0xFFFFFFFF
    dot.word(word)
    bits = format(word, "032b")
    return ["%s = 0x%08X = %s" % (label, word, " ".join(bits[i : i + 4] for i in range(0, 32, 4)))]


def not_known(label, value):
    return Refusal(
        "draw: %s is not a pointer to a structure draw knows (its type is %s; draw knows %s)"
        % (label, value.type, KNOWN)
    )


def draw_structure(label, value, limit, dot):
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
    entry = KINDS.get(target.tag or target.name) if target.code == gdb.TYPE_CODE_STRUCT else None
    if entry is None:
        raise not_known(label, value)
    kind, scalars, arrays = entry
    layout = Layout(target.unqualified())
    if not layout.has(scalars, arrays):
        raise Refusal(
            "draw: %s points to struct %s, but without the fields draw knows (%s)"
            % (label, target.tag, ", ".join(scalars + arrays))
        )

    memory = Memory()
    if kind == "tree":
        return draw_tree(label, layout, start, limit, memory, dot)
    if kind not in ("queue", "stack"):
        return draw_list(label, kind, layout, start, limit, memory, dot)
    if start == 0:
        return [label + " -> NULL"]
    raw = memory.read(start, layout.size)
    if raw is None:
        raise Refusal(
            "unreadable link: %s is %s, which cannot be read" % (label, address_text(start))
        )
    if kind == "queue":
        return draw_queue(label, layout, raw, dot)
    return draw_stack(label, layout, raw, dot)


def parse(argument):
    """Splits the command's argument into (word?, limit, dot file, expression)."""
    text = argument.strip()
    word = False
    if text.startswith("/"):
        match = re.match(r"/(\S*)\s*", text)
        if match.group(1) != "b":
            raise Refusal("draw: unknown format /%s (draw/b draws a 32-bit word)" % match.group(1))
        word = True
        text = text[match.end() :]
    limit = DEFAULT_MAX
    dot_file = None
    while text.startswith("--"):
        match = re.match(r"--(\S*)\s*", text)
        name = match.group(1)
        text = text[match.end() :]
        if name == "":
            break
        if name not in ("max", "dot"):
            raise Refusal("draw: unknown option --%s (%s)" % (name, USAGE))
        match = re.match(r'(?:"([^"]*)"|(\S+))\s*', text)
        if match is None:
            raise Refusal("draw: --%s needs a value (%s)" % (name, USAGE))
        given = match.group(1) if match.group(1) is not None else match.group(2)
        text = text[match.end() :]
        if name == "dot":
            dot_file = given
        elif given.isdigit() and int(given) > 0:
            limit = int(given)
        else:
            raise Refusal("draw: --max needs a whole number above 0, not %s" % given)
    if not text:
        raise Refusal("draw: no expression (%s)" % USAGE)
    return word, limit, dot_file, text


def draw(argument):
    """The lines the command prints for its argument."""
    word, limit, dot_file, label = parse(argument)
    try:
        value = gdb.parse_and_eval(label)
    except gdb.error as error:
        raise Refusal("draw: %s" % error)
    dot = Dot(label)
    if word:
        lines = draw_word(label, value, dot)
    else:
        lines = draw_structure(label, value, limit, dot)
    if dot_file is not None:
        if dot.lines is None:
            lines.append("no Graphviz file written: nothing could be drawn")
        else:
            try:
                with open(dot_file, "w") as out:
                    out.write(dot.text())
            except OSError as error:
                raise Refusal("draw: cannot write %s: %s" % (dot_file, error.strerror))
            lines.append("wrote %s" % dot_file)
    return lines


class DrawCommand(gdb.Command):
    """Draw the collection's structure that EXPR points to.

    draw [--max N] [--dot FILE] EXPR
    draw/b EXPR

    EXPR points to (or is) a list node (node, s_list, dcll, dlist), a
    red-black tree node (RBNode), a CQueue or a Stack. The picture starts
    with EXPR as typed; a broken structure is drawn as far as it can be
    walked and the first fault is named below it. --max N stops a walk after
    N nodes (100000 by default); --dot FILE also writes the structure as
    Graphviz. draw/b draws a 32-bit integer in binary, in groups of four bits."""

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
        except Exception as error:  # a fault of this script: still one line
            lines = ["draw: cannot draw this (%s: %s)" % (type(error).__name__, error)]
        gdb.write("".join(line + "\n" for line in lines))


def _leave_main_as_it_was(before):
    names = globals()
    for name in [n for n in names if n not in before]:
        del names[name]
    names.update(before)


if __name__ == "__main__":
    runpy.run_path(__file__, run_name="collection_structures")
    _leave_main_as_it_was(_main_before)
else:
    DrawCommand()
