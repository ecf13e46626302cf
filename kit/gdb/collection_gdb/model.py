"""The state of one structure as data (kit/pictures/README.md, "The model"):
what every view of it draws."""

# The links of each node kind, in the order a node lists them.
LINK_NAMES = {
    "list": ("next",),
    "ring": ("next",),
    "dring": ("next", "prev"),
    "dlist": ("next", "prev"),
    "tree": ("left", "right"),
}


class Ids:
    """The session's numbering of nodes: an address seen before keeps its
    number, a new one gets the next free number."""

    def __init__(self):
        self.table = {}

    def of(self, address):
        if address not in self.table:
            self.table[address] = len(self.table) + 1
        return self.table[address]

    def forget(self):
        self.table.clear()


# One numbering for the whole gdb session.
SESSION_IDS = Ids()


class Node:
    """One node: its id, its value (an integer, or for a character list the
    character as the picture shows it), its colour (trees only), its
    address, and its links by name: the node linked to, or None for a null
    link. A link that could not be followed is not in links but in cut,
    with the reason: "unreadable" or "stopped"."""

    __slots__ = ("id", "address", "value", "color", "links", "cut", "raw")

    def __init__(self, id_, address, value, color=None):
        self.id = id_
        self.address = address
        self.value = value
        self.color = color
        self.links = {}
        self.cut = {}
        self.raw = {}  # every link as the address stored, for --addresses


class Model:
    """kind and label; nodes in walk order; roots as (name, target) pairs
    (a Node or None for node kinds, an index or None for a queue or stack);
    cells and marked for the kinds made of slots or bits; problems, the
    sentences the text picture prints below the structure.
    root_cut is set when the root pointer itself could not be followed, and
    null_record when EXPR is a null pointer to a queue or a stack."""

    def __init__(self, kind, label):
        self.kind = kind
        self.label = label
        self.nodes = []
        self.roots = []
        self.cells = []
        self.marked = []
        self.problems = []
        self.root_cut = None
        self.null_record = False

    def link_names(self):
        return LINK_NAMES.get(self.kind, ())

    def links(self):
        """(from node, to node or None, name) for every node in order, its
        links in the kind's order; links that could not be followed are
        left out."""
        result = []
        for node in self.nodes:
            for name in self.link_names():
                if name in node.links:
                    result.append((node, node.links[name], name))
        return result
