"""The red-black rules, checked on a tree model that was walked whole (every
link either a child or None)."""


def children(node):
    return [(name, node.links[name]) for name in ("left", "right") if node.links.get(name)]


def in_order(root):
    result = []
    pending = []
    node = root
    while pending or node is not None:
        while node is not None:
            pending.append(node)
            node = node.links.get("left")
        node = pending.pop()
        result.append(node)
        node = node.links.get("right")
    return result


def post_order(root):
    # Node, right, left reversed is left, right, node.
    result = []
    pending = [root]
    while pending:
        node = pending.pop()
        result.append(node)
        pending += [child for _, child in children(node)]
    result.reverse()
    return result



def tree_verdict(root, order):
    """The first red-black rule the tree breaks, or None when they hold;
    order is the nodes in pre-order."""
    # 1. Search order: bounds inherited from the ancestors, checked in order.
    parent = {}  # node id -> (parent, "left" or "right")
    low = {root.id: None}
    high = {root.id: None}
    for node in order:
        for side, child in children(node):
            parent[child.id] = (node, side)
            low[child.id] = node.value if side == "right" else low[node.id]
            high[child.id] = node.value if side == "left" else high[node.id]
    for node in in_order(root):
        key = node.value
        if (low[node.id] is not None and key <= low[node.id]) or (
            high[node.id] is not None and key >= high[node.id]
        ):
            child = node
            while child.id in parent:
                above, side = parent[child.id]
                bound = above.value
                if (side == "left" and key >= bound) or (side == "right" and key <= bound):
                    return "violates the search order: [%d] lies in the %s subtree of [%d]" % (
                        key,
                        side,
                        bound,
                    )
                child = above
    # 2. Colours.
    for node in order:
        if node.color not in (0, 1):
            return 'violates "every node is red or black": [%d] has colour %d' % (
                node.value,
                node.color,
            )
    # 3. Root.
    if root.color == 1:
        return 'violates "the root is black": root [%d] is red' % root.value
    # 4. Red parent with a red child.
    for node in order:
        if node.color != 1:
            continue
        for _, child in children(node):
            if child.color == 1:
                return (
                    'violates "a red node has no red child": [%d] and its child [%d] are both red'
                    % (node.value, child.value)
                )
    # 5. Black height, children before parents.
    height = {}
    for node in post_order(root):
        left = node.links.get("left")
        right = node.links.get("right")
        left_height = height[left.id] if left else 0
        right_height = height[right.id] if right else 0
        if left_height != right_height:
            return (
                'violates "every path has the same number of black nodes": '
                "[%d] has %d on its left, %d on its right" % (node.value, left_height, right_height)
            )
        height[node.id] = left_height + (1 if node.color == 0 else 0)
    return None
