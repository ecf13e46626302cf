"""The text pictures of kit/pictures/README.md, drawn from a model."""

from .walkers import value_text

LONG_LIST = 20  # a list longer than this is shown shortened
LIST_ENDS = 5  # nodes shown at each end of a shortened list


def pointer_text(address):
    """An address as C's %p writes it, as the playground's --addresses."""
    return "0x%x" % address if address else "(nil)"


def shortened(nodes, text):
    """The texts of a list's nodes, its middle replaced by the count left out
    (only the nodes shown are written out)."""
    if len(nodes) <= LONG_LIST:
        return [text(node) for node in nodes]
    left_out = len(nodes) - 2 * LIST_ENDS
    joint = "... (%d more) ..." % left_out
    return [text(n) for n in nodes[:LIST_ENDS]] + [joint] + [text(n) for n in nodes[-LIST_ENDS:]]


def list_node_text(node, addresses):
    if not addresses:
        return value_text(node.value)
    names = [name for name in ("prev", "next") if name in node.raw]
    links = "".join(" %s=%s" % (name, pointer_text(node.raw[name])) for name in names)
    return "[%s @%s%s]" % (node.value, pointer_text(node.address), links)


def list_lines(model, addresses):
    label = model.label
    if not model.nodes:
        return [label + (" -> (unreadable)" if model.root_cut else " -> NULL")] + model.problems
    nodes = model.nodes
    doubly = model.kind in ("dring", "dlist")
    arrow = " <-> " if doubly else " -> "
    body = arrow.join(shortened(nodes, lambda node: list_node_text(node, addresses)))
    line = label + (": NULL <- " if model.kind == "dlist" else " -> ") + body
    last = nodes[-1]
    if "next" in last.cut:
        line += " -> (%s)" % last.cut["next"]
    elif last.links["next"] is None:
        line += " -> NULL"
    elif last.links["next"] is nodes[0] and model.kind in ("ring", "dring"):
        line += arrow + "back to " + value_text(nodes[0].value)
    else:
        line += " -> (loop)"
    return [line] + model.problems


def tree_lines(model, addresses):
    label = model.label
    if not model.nodes:
        if model.root_cut:
            return [label + " -> (unreadable)"] + model.problems
        return [label + " -> NULL", "red-black rules hold"]

    def text(node):
        letter = {1: "R", 0: "B"}.get(node.color, "?")
        where = " @" + pointer_text(node.address) if addresses else ""
        return "[%d %s%s]" % (node.value, letter, where)

    def children(node, prefix):
        """Entries for the lines of a node's children, the left one on top."""
        sides = [n for n in ("left", "right") if n in node.cut or node.links.get(n) is not None]
        entries = []
        for n, name in enumerate(sides):
            branch = "|--" if n + 1 < len(sides) else "`--"
            entries.append((node, name, prefix, branch))
        entries.reverse()
        return entries

    root = model.nodes[0]
    lines = ["%s -> %s" % (label, text(root))]
    drawn = set([root.id])
    # Pre-order: each entry is one child line still to be written; a child's
    # own subtree is written before its right sibling.
    pending = children(root, " " * len(label + " -> "))
    while pending:
        above, name, prefix, branch = pending.pop()
        head = "%s%s %s: " % (prefix, branch, "L" if name == "left" else "R")
        if name in above.cut:
            lines.append(head + "(%s)" % above.cut[name])
            continue
        child = above.links[name]
        if child.id in drawn:
            lines.append(head + text(child) + " (again)")
            continue
        drawn.add(child.id)
        lines.append(head + text(child))
        pending += children(child, prefix + ("|   " if branch == "|--" else "    "))
    return lines + (model.problems or ["red-black rules hold"])


def root_index(model, name):
    index = dict(model.roots)[name]
    return -1 if index is None else index


def queue_lines(model, addresses):
    label = model.label
    if model.problems:
        return model.problems
    front = root_index(model, "front")
    rear = root_index(model, "rear")
    slots = [("[%d]" % value) if i in model.marked else "[ ]"
             for i, value in enumerate(model.cells)]
    lines = [label + "  " + "".join(slots)]
    if model.marked:
        columns = []
        column = len(label) + 2
        for slot in slots:
            columns.append(column + 1)
            column += len(slot)
        marks = [" "] * (column + 2)
        marks[columns[front]] = "F"
        if front == rear:
            marks[columns[front] + 1] = "R"
        else:
            marks[columns[rear]] = "R"
        lines.append("".join(marks).rstrip())
    lines.append("front %d, rear %d, count %d" % (front, rear, len(model.marked)))
    return lines


def stack_lines(model, addresses):
    if model.problems:
        return model.problems
    top = root_index(model, "top")
    if top < 0:
        return ["%s (bottom to top): empty, top = %d" % (model.label, top)]
    shown = " ".join("[%d]" % value for value in model.cells)
    return ["%s (bottom to top): %s <- top = %d" % (model.label, shown, top)]


def word_lines(model, addresses):
    word = sum(bit << i for i, bit in enumerate(model.cells))
    bits = format(word, "032b")
    groups = " ".join(bits[i : i + 4] for i in range(0, 32, 4))
    return ["%s = 0x%08X = %s" % (model.label, word, groups)]


DRAWERS = {
    "list": list_lines,
    "ring": list_lines,
    "dring": list_lines,
    "dlist": list_lines,
    "tree": tree_lines,
    "queue": queue_lines,
    "stack": stack_lines,
    "word": word_lines,
}


def lines(model, addresses=False):
    """The lines of the picture; with addresses, every node also shows where
    it lies (and a list node its links)."""
    if model.null_record:
        return [model.label + " -> NULL"]
    return DRAWERS[model.kind](model, addresses)
