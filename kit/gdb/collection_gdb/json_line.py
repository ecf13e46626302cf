"""A model as one line of JSON (kit/pictures/README.md, "The model"): no
blanks outside strings, every key always present, in a fixed order."""


def string(text):
    """A JSON string: only ", \\ and the bytes below 0x20 are escaped."""
    out = []
    for ch in text:
        if ch == '"' or ch == "\\":
            out.append("\\" + ch)
        elif ord(ch) < 0x20:
            out.append("\\u%04x" % ord(ch))
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def value(item):
    """An integer, a string, None or a node (by its id)."""
    if item is None:
        return "null"
    if isinstance(item, str):
        return string(item)
    if isinstance(item, int):
        return "%d" % item
    return "%d" % item.id


def record(pairs):
    return "{" + ",".join("%s:%s" % (string(key), text) for key, text in pairs) + "}"


def array(texts):
    return "[" + ",".join(texts) + "]"


def node_record(model, node, addresses):
    pairs = [("id", value(node.id)), ("value", value(node.value))]
    if model.kind == "tree":
        pairs.append(("color", value(node.color)))
    if addresses:
        pairs.append(("address", string("0x%x" % node.address)))
    return record(pairs)


def line(model, addresses=False):
    """The JSON line, "\\n" at its end; with addresses every node also gives
    its address."""
    nodes = [node_record(model, node, addresses) for node in model.nodes]
    links = [
        record([("from", value(source)), ("to", value(target)), ("name", string(name))])
        for source, target, name in model.links()
    ]
    roots = [record([("name", string(name)), ("to", value(to))]) for name, to in model.roots]
    pairs = [
        ("kind", string(model.kind)),
        ("label", string(model.label)),
        ("nodes", array(nodes)),
        ("links", array(links)),
        ("roots", array(roots)),
        ("cells", array(value(cell) for cell in model.cells)),
        ("marked", array(value(mark) for mark in model.marked)),
        ("problems", array(string(problem) for problem in model.problems)),
    ]
    return record(pairs) + "\n"
