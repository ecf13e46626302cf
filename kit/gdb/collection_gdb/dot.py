"""The Graphviz form of a model (kit/pictures/README.md, "Graphviz"): one
node per element, one edge per link between the elements drawn."""


def dot_string(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def label_node(model, tree):
    style = "style=solid, fontcolor=black, " if tree else ""
    return ["label_node [shape=plaintext, %slabel=%s];" % (style, dot_string(model.label))]


def null_node(tree):
    style = "style=solid, fontcolor=black, " if tree else ""
    return ['null_node [shape=plaintext, %slabel="NULL"];' % style, "label_node -> null_node;"]


def node_edges(model, edge):
    """label_node -> n0, then one edge per link that leads to a node."""
    place = dict((node.id, i) for i, node in enumerate(model.nodes))
    lines = ["label_node -> n0;"]
    for source, target, name in model.links():
        if target is not None:
            lines.append(edge(place[source.id], place[target.id], name))
    return lines


def list_dot(model):
    lines = ["rankdir=LR;", "node [shape=box];"] + label_node(model, False)
    if not model.nodes:
        return lines + null_node(False)
    for i, node in enumerate(model.nodes):
        text = str(node.value)
        if model.kind == "dlist" and len(text) != 1:
            text = "?"
        lines.append("n%d [label=%s];" % (i, dot_string(text)))

    def edge(source, target, name):
        if name == "prev":
            return 'n%d -> n%d [label="prev", style=dashed];' % (source, target)
        return 'n%d -> n%d [label="next"];' % (source, target)

    return lines + node_edges(model, edge)


def tree_dot(model):
    lines = ["node [shape=circle, style=filled, fontcolor=white];"] + label_node(model, True)
    if not model.nodes:
        return lines + null_node(True)
    for i, node in enumerate(model.nodes):
        colour = {0: "black", 1: "red"}.get(node.color, "gray")
        lines.append('n%d [label="%d", color=%s, fillcolor=%s];' % (i, node.value, colour, colour))

    def edge(source, target, name):
        return 'n%d -> n%d [label="%s"];' % (source, target, "L" if name == "left" else "R")

    return lines + node_edges(model, edge)


def queue_dot(model):
    lines = ["node [shape=box];"]
    size = len(model.cells)
    for slot, value in enumerate(model.cells):
        if slot in model.marked:
            lines.append('s%d [label="%d", style=filled, fillcolor=lightblue];' % (slot, value))
        else:
            lines.append('s%d [label=" "];' % slot)
    for slot in range(size):
        lines.append("s%d -> s%d [style=dotted];" % (slot, (slot + 1) % size))
    roots = dict(model.roots)
    if model.marked:
        lines += ["front [shape=plaintext];", "front -> s%d;" % roots["front"]]
        lines += ["rear [shape=plaintext];", "rear -> s%d;" % roots["rear"]]
    return lines


def stack_dot(model):
    lines = ["rankdir=BT;", "node [shape=box];"]
    for i, value in enumerate(model.cells):
        lines.append('e%d [label="%d"];' % (i, value))
        if i > 0:
            lines.append("e%d -> e%d;" % (i - 1, i))
    if model.cells:
        lines += ["top [shape=plaintext];", "top -> e%d;" % (len(model.cells) - 1)]
    return lines


def word_dot(model):
    lines = ["rankdir=LR;", "node [shape=box];"]
    for bit in range(31, -1, -1):
        one = model.cells[bit]
        fill = ", style=filled, fillcolor=lightblue" if one else ""
        lines.append('b%d [label="%d", xlabel="%d"%s];' % (bit, one, bit, fill))
        if bit < 31:
            lines.append("b%d -> b%d [style=invis];" % (bit + 1, bit))
    return lines


DRAWERS = {
    "list": list_dot,
    "ring": list_dot,
    "dring": list_dot,
    "dlist": list_dot,
    "tree": tree_dot,
    "queue": queue_dot,
    "stack": stack_dot,
    "word": word_dot,
}


def text(model):
    """The whole Graphviz file, or None when nothing could be drawn: a root
    that could not be followed, a record that is a NULL pointer or whose
    fields no such structure can have."""
    if model.null_record or model.root_cut:
        return None
    if model.kind in ("queue", "stack") and model.problems:
        return None
    lines = DRAWERS[model.kind](model)
    body = "".join("  %s\n" % line for line in lines)
    return "digraph %s {\n%s}\n" % (dot_string(model.label), body)
