/*
 * Drawing a model as SVG, one scene per view.
 *
 * A scene keeps its elements by key ("n3" for the box of node 3, "l3-next"
 * for its next link, ...) from one step to the next and only touches the
 * attributes that changed, so a step of a 5,000-node tree moves a few
 * elements instead of building thousands anew.
 *
 * Marks (changes.js) are drawn with a shape or pattern as well as a colour:
 *   added      a second, outer border (green)
 *   removed    faded, dashed outline, struck through (grey)
 *   recolored  a dotted ring around the node (purple)
 *   relinked   a thick dashed link (orange)
 *   written    diagonal hatching over the cell (blue)
 * Every mark is also an attribute, data-mark, on the node, link or cell
 * element (data-node, data-link, data-root, data-cell name which).
 *
 * A scene may be given a window (the part of the picture in view, with a
 * margin): only what lies in it is put into the document, so a picture of
 * thousands of nodes costs the browser no more than the few dozen in view.
 * The page moves the window when the picture is scrolled.
 */
"use strict";

var StepDraw = (function () {
    var NS = "http://www.w3.org/2000/svg";
    var CHAR = 8.5; /* width of one character of the node font */

    function svgElement(tag) {
        return document.createElementNS(NS, tag);
    }

    /* The shared definitions: arrow heads and the hatching of written cells. */
    function defs() {
        var d = svgElement("defs");
        d.innerHTML =
            '<marker id="arrow" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" ' +
            'markerHeight="7" orient="auto-start-reverse"><path d="M0,0 L10,5 L0,10 z" ' +
            'class="arrow-head"/></marker>' +
            '<marker id="arrow-relinked" viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" ' +
            'markerHeight="7" orient="auto-start-reverse"><path d="M0,0 L10,5 L0,10 z" ' +
            'class="arrow-head relinked"/></marker>' +
            '<pattern id="hatch" width="6" height="6" patternUnits="userSpaceOnUse" ' +
            'patternTransform="rotate(45)"><rect width="6" height="6" class="hatch-ground"/>' +
            '<line x1="0" y1="0" x2="0" y2="6" class="hatch-line"/></pattern>';
        return d;
    }

    function Scene(svg) {
        this.svg = svg;
        svg.appendChild(defs());
        this.layers = {};
        var names = ["links", "nodes", "labels"];
        for (var i = 0; i < names.length; i++) {
            var g = svgElement("g");
            g.setAttribute("class", "layer-" + names[i]);
            svg.appendChild(g);
            this.layers[names[i]] = g;
        }
        this.items = new Map();
        this.used = null;
        this.focus = null;
        this.win = null; /* {x0, y0, x1, y1}, or null: everything */
    }

    Scene.prototype.setWindow = function (win) {
        this.win = win;
    };

    /* Whether the box x0,y0 .. x1,y1 lies (partly) in the window. */
    Scene.prototype.shows = function (x0, y0, x1, y1) {
        var w = this.win;
        return !w || (Math.max(x0, x1) >= w.x0 && Math.min(x0, x1) <= w.x1 &&
                      Math.max(y0, y1) >= w.y0 && Math.min(y0, y1) <= w.y1);
    };

    /* A dry drawing (dry true) goes through the picture without touching
     * the document: it finds the first change and the picture's size. */
    Scene.prototype.begin = function (dry) {
        this.dry = !!dry;
        this.used = new Set();
        this.focus = null;
    };

    /* The element of key, created or reused, with exactly the attributes
     * attrs (and text content text when given). */
    Scene.prototype.item = function (layer, key, tag, attrs, text) {
        if (this.dry)
            return null;
        var el = this.items.get(key);
        if (!el || el.tagName !== tag) {
            if (el)
                el.remove();
            el = svgElement(tag);
            el._attrs = {};
            el._text = null;
            this.layers[layer].appendChild(el);
            this.items.set(key, el);
        }
        var a;
        for (a in attrs) {
            var value = String(attrs[a]);
            if (el._attrs[a] !== value) {
                el.setAttribute(a, value);
                el._attrs[a] = value;
            }
        }
        for (a in el._attrs) {
            if (!(a in attrs)) {
                el.removeAttribute(a);
                delete el._attrs[a];
            }
        }
        if (text !== undefined && el._text !== text) {
            el.textContent = text;
            el._text = text;
        }
        this.used.add(key);
        return el;
    };

    /* A place the page scrolls to: the first change drawn. */
    Scene.prototype.notice = function (x, y) {
        if (!this.focus)
            this.focus = { x: x, y: y };
    };

    Scene.prototype.end = function (width, height) {
        var scene = this;
        width = Math.max(Math.ceil(width), 40);
        height = Math.max(Math.ceil(height), 40);
        this.size = { width: width, height: height };
        if (this.dry)
            return;
        this.items.forEach(function (el, key) {
            if (!scene.used.has(key)) {
                el.remove();
                scene.items.delete(key);
            }
        });
        this.resize(width, height);
    };

    /* The picture's size (its attributes changed only when it changes). */
    Scene.prototype.resize = function (width, height) {
        var size = width + " " + height;
        if (this.drawnSize === size)
            return;
        this.drawnSize = size;
        this.svg.setAttribute("width", width);
        this.svg.setAttribute("height", height);
        this.svg.setAttribute("viewBox", "0 0 " + size);
    };

    /* --- pieces every kind draws --------------------------------------------- */

    function textWidth(text) {
        return String(text).length * CHAR;
    }

    /* A box (or circle) for a node or cell with its text and its mark. */
    function box(scene, key, x, y, w, h, text, opts) {
        var mark = opts.mark || "";
        if (mark)
            scene.notice(x, y);
        if (!scene.shows(x - 8, y - 8, x + w + 8, y + h + 8))
            return;
        var cls = "box " + (opts.cls || "") + (mark ? " mark-" + mark : "");
        var attrs = { x: x, y: y, width: w, height: h, rx: opts.round ? h / 2 : 3, class: cls };
        if (opts.data)
            for (var d in opts.data)
                attrs["data-" + d] = opts.data[d];
        if (mark)
            attrs["data-mark"] = mark;
        scene.item("nodes", key, "rect", attrs);
        if (mark === "added" || mark === "recolored") {
            scene.item("nodes", key + ".halo", "rect", {
                x: x - 4, y: y - 4, width: w + 8, height: h + 8, rx: opts.round ? h / 2 + 4 : 6,
                class: "halo halo-" + mark
            });
        }
        if (mark === "written") {
            scene.item("nodes", key + ".hatch", "rect", {
                x: x + 1, y: y + 1, width: w - 2, height: h - 2, rx: 2, class: "hatch"
            });
        }
        if (mark === "removed") {
            scene.item("nodes", key + ".strike", "line", {
                x1: x + 3, y1: y + h - 3, x2: x + w - 3, y2: y + 3, class: "strike"
            });
        }
        scene.item("labels", key + ".text", "text", {
            x: x + w / 2, y: y + h / 2, class: "value " + (opts.textCls || "") +
                (mark === "removed" ? " faded" : "")
        }, String(text));
    }

    /* A link along the path d, inside the box opts.box ([x0, y0, x1, y1]). */
    function arrow(scene, key, d, opts) {
        var b = opts.box;
        if (b && !scene.shows(b[0], b[1], b[2], b[3]))
            return;
        var attrs = { d: d, class: "link " + (opts.cls || "") + (opts.relinked ? " relinked" : ""),
                      "marker-end": opts.relinked ? "url(#arrow-relinked)" : "url(#arrow)" };
        if (opts.data)
            for (var k in opts.data)
                attrs["data-" + k] = opts.data[k];
        if (opts.relinked)
            attrs["data-mark"] = "relinked";
        scene.item("links", key, "path", attrs);
    }

    function label(scene, key, x, y, text, cls) {
        if (!scene.shows(x - 8 * String(text).length - 8, y - 16, x + 8 * String(text).length + 8, y + 8))
            return;
        scene.item("labels", key, "text", { x: x, y: y, class: "label " + (cls || "") }, text);
    }

    function nodeText(model, node) {
        return model.kind === "dlist" ? String(node.value) : String(node.value);
    }

    /* --- lists: boxes left to right, next above prev, rings closing below ------ */

    function drawList(scene, model, marks) {
        var nodes = model.nodes || [];
        var doubly = model.kind === "dring" || model.kind === "dlist";
        /* the nodes in order, each removed node put back after the node that
         * came before it (faded) */
        var seq = nodes.map(function (n) { return { node: n, removed: false }; });
        var removed = marks.removed.slice().sort(function (a, b) { return a.index - b.index; });
        for (var r = 0; r < removed.length; r++) {
            var at = Math.min(removed[r].index, seq.length);
            seq.splice(at, 0, { node: removed[r].node, removed: true });
        }
        var widest = 2;
        seq.forEach(function (s) { widest = Math.max(widest, nodeText(model, s.node).length); });
        var W = Math.max(40, widest * CHAR + 16), H = 34, GAP = doubly ? 46 : 40;
        var X0 = model.kind === "dlist" ? 70 : 20, Y0 = 50;
        var place = new Map();
        seq.forEach(function (s, i) {
            var x = X0 + i * (W + GAP);
            if (!s.removed)
                place.set(s.node.id, { i: i, x: x });
            var mark = s.removed ? "removed" : marks.nodes.get(s.node.id) || "";
            box(scene, (s.removed ? "ghost" : "n") + s.node.id, x, Y0, W, H, nodeText(model, s.node),
                { mark: mark, data: { node: s.node.id } });
        });
        var right = X0 + seq.length * (W + GAP);
        var below = 0;
        var links = model.links || [];
        for (var l = 0; l < links.length; l++) {
            var link = links[l];
            var from = place.get(link.from);
            if (!from)
                continue;
            var key = link.from + "-" + link.name;
            var relinked = marks.links.has(key);
            var isPrev = link.name === "prev";
            var dy = doubly ? (isPrev ? 8 : -8) : 0;
            var y = Y0 + H / 2 + dy;
            var data = { link: key };
            if (link.to === null) {
                /* a null link: a short arrow to NULL, right of the last node
                 * for next, left of the first for prev */
                var sx = isPrev ? from.x : from.x + W;
                var ex = isPrev ? from.x - GAP + 6 : from.x + W + GAP - 6;
                var nx = isPrev ? ex - 26 : ex + 4;
                if (!isPrev && from.i < seq.length - 1 || isPrev && from.i > 0) {
                    label(scene, "null" + key, from.x + W / 2, Y0 + H + 14, isPrev ? "prev NULL" : "next NULL", "null");
                    continue;
                }
                arrow(scene, "l" + key, "M" + sx + "," + y + " L" + (isPrev ? ex + 26 : ex) + "," + y,
                      { relinked: relinked, data: data, cls: isPrev ? "prev" : "", box: [sx, y, ex, y] });
                label(scene, "null" + key, isPrev ? nx : ex + 30, y + 4, "NULL", "null");
                right = Math.max(right, ex + 70);
                continue;
            }
            var to = place.get(link.to);
            if (!to)
                continue;
            if (!isPrev && to.i === from.i + 1 || isPrev && to.i === from.i - 1) {
                var x1 = isPrev ? from.x : from.x + W, x2 = isPrev ? to.x + W : to.x;
                arrow(scene, "l" + key, "M" + x1 + "," + y + " L" + x2 + "," + y,
                      { relinked: relinked, data: data, cls: isPrev ? "prev" : "", box: [x1, y, x2, y] });
            } else {
                /* a link past its neighbour: an arc, below for links that
                 * lead back (the ring closing) and for prev, above otherwise */
                var back = to.i <= from.i || isPrev;
                var depth = 22 + 10 * Math.min(Math.abs(to.i - from.i), 4) + (isPrev ? 12 : 0);
                var ax = from.x + W / 2 + (isPrev ? -6 : 6), bx = to.x + W / 2 + (isPrev ? 6 : -6);
                var ay = back ? Y0 + H : Y0, by = ay;
                var cy = back ? ay + depth : ay - depth;
                arrow(scene, "l" + key, "M" + ax + "," + ay + " C" + ax + "," + cy + " " + bx + "," +
                      cy + " " + bx + "," + by, { relinked: relinked, data: data,
                      cls: (isPrev ? "prev " : "") + "arc", box: [ax, ay, bx, cy] });
                if (back)
                    below = Math.max(below, depth);
            }
            if (relinked)
                scene.notice(from.x, Y0);
        }
        var low = Math.max(below, 20);
        drawListRoots(scene, model, marks, place, W, H, Y0, X0, low);
        return { width: right + 20, height: Y0 + H + low + 64 };
    }

    /* head above its node, tail below its node (under the arcs, low below
     * the boxes); a null root as "head -> NULL" */
    function drawListRoots(scene, model, marks, place, W, H, Y0, X0, low) {
        var roots = model.roots || [];
        for (var i = 0; i < roots.length; i++) {
            var root = roots[i];
            var moved = marks.roots.has(root.name);
            var top = i === 0;
            var target = root.to === null ? null : place.get(root.to);
            if (!target) {
                label(scene, "root" + root.name, X0, top ? 20 : Y0 + H + low + 40,
                      root.name + " -> NULL", "root start");
                continue;
            }
            var cx = target.x + W / 2;
            var ly = top ? 14 : Y0 + H + low + 40, y1 = top ? 20 : Y0 + H + low + 26,
                y2 = top ? Y0 - 2 : Y0 + H + 2;
            label(scene, "root" + root.name, cx, ly, root.name, "root");
            arrow(scene, "lroot" + root.name, "M" + cx + "," + y1 + " L" + cx + "," + y2,
                  { relinked: moved, data: { root: root.name } });
        }
    }

    /* --- the tree: in-order across, depth down, nodes in their colours ------- */

    /* One link of the tree: drawn when it lies in view, or, relinked to
     * NULL, as a short stub wherever it is. */
    function treeLink(scene, l, place, D, marks) {
        var a = place.get(l.from);
        if (!a)
            return;
        var relinked = marks.linksFrom.has(l.from) && marks.links.has(l.from + "-" + l.name);
        if (l.to === null) {
            if (!relinked)
                return;
            var key = l.from + "-" + l.name;
            /* a link that now leads nowhere: a short stub to a NULL mark */
            var side = l.name === "left" ? -1 : 1;
            arrow(scene, "l" + key, "M" + (a.x + D / 2) + "," + (a.y + D) + " L" + (a.x + D / 2 + side * 16) +
                  "," + (a.y + D + 14), { relinked: true, data: { link: key },
                  box: [a.x, a.y + D, a.x + D, a.y + D + 14] });
            label(scene, "null" + key, a.x + D / 2 + side * 22, a.y + D + 26, "NULL", "null");
            scene.notice(a.x, a.y);
            return;
        }
        var b = place.get(l.to);
        if (!b || !scene.shows(a.x, a.y, b.x + D, b.y + D))
            return;
        var k = l.from + "-" + l.name;
        arrow(scene, "l" + k, "M" + (a.x + D / 2) + "," + (a.y + D) + " L" + (b.x + D / 2) +
              "," + b.y, { relinked: relinked, data: { link: k },
              box: [a.x + D / 2, a.y + D, b.x + D / 2, b.y] });
        if (relinked)
            scene.notice(a.x, a.y);
    }

    /* The tree's layout (each node's place, in-order across, depth down),
     * made once per model: a step's model is drawn again when the picture
     * scrolls. */
    var layouts = new WeakMap();

    function treeLayout(model) {
        var made = layouts.get(model);
        if (made)
            return made;
        var nodes = model.nodes || [];
        var maps = StepChanges.maps(model);
        var byId = maps.nodes, kids = maps.links; /* id -> {left, right} */
        function child(id, side) {
            var k = kids.get(id);
            return k && k[side] !== undefined ? k[side] : null;
        }
        var rootId = null;
        (model.roots || []).forEach(function (r) { if (r.name === "root") rootId = r.to; });
        var order = [], depthOf = new Map(), seen = new Set(), parent = new Map();
        /* in-order walk without recursion (a 5,000-node tree may be deep
         * when its rules are broken) */
        var stack = [], id = rootId, depth = 0;
        while ((id !== null && id !== undefined && !seen.has(id)) || stack.length) {
            while (id !== null && id !== undefined && !seen.has(id) && byId.has(id)) {
                seen.add(id);
                depthOf.set(id, depth);
                stack.push(id);
                var left = child(id, "left");
                if (left !== null)
                    parent.set(left, id);
                id = left;
                depth++;
            }
            if (!stack.length)
                break;
            var top = stack.pop();
            order.push(top);
            depth = depthOf.get(top) + 1;
            id = child(top, "right");
            if (id !== null)
                parent.set(id, top);
        }
        /* a plain tree: every node reached once, each link to a node its
         * only way there (then the links in view are found from the nodes
         * in view, below) */
        var targets = 0;
        kids.forEach(function (out) {
            for (var name in out)
                if (out[name] !== null)
                    targets++;
        });
        var plain = order.length === nodes.length && targets === Math.max(nodes.length - 1, 0) &&
                    parent.size === targets;
        nodes.forEach(function (n) { /* nodes the walk did not reach */
            if (!seen.has(n.id)) {
                depthOf.set(n.id, 0);
                order.push(n.id);
            }
        });
        var widest = 2;
        nodes.forEach(function (n) { widest = Math.max(widest, String(n.value).length); });
        var D = Math.max(34, widest * CHAR + 12), DX = D + 6, DY = 54, X0 = 20, Y0 = 46;
        var place = new Map(), maxDepth = 0;
        order.forEach(function (nid, i) {
            var d = depthOf.get(nid);
            maxDepth = Math.max(maxDepth, d);
            place.set(nid, { x: X0 + i * DX, y: Y0 + d * DY });
        });
        made = { rootId: rootId, count: order.length, place: place, maxDepth: maxDepth,
                 order: order, parent: parent, kids: kids, byId: byId, plain: plain,
                 D: D, DX: DX, DY: DY, X0: X0, Y0: Y0 };
        layouts.set(model, made);
        return made;
    }

    /* Draws the links from each node of ids that lead somewhere. */
    function treeLinksFrom(scene, ids, layout, marks) {
        ids.forEach(function (id) {
            var out = layout.kids.get(id);
            for (var name in out)
                treeLink(scene, { from: id, name: name, to: out[name] }, layout.place, layout.D, marks);
        });
    }

    function drawTree(scene, model, marks) {
        var nodes = model.nodes || [];
        var layout = treeLayout(model);
        var place = layout.place, rootId = layout.rootId, maxDepth = layout.maxDepth;
        var D = layout.D, DX = layout.DX, DY = layout.DY, X0 = layout.X0, Y0 = layout.Y0;
        var order = layout.order, win = scene.win;
        /* the columns in the window; every link in it leads from one of
         * their nodes or from a node above them */
        var lo = 0, hi = order.length;
        if (win && layout.plain) {
            lo = Math.max(0, Math.floor((win.x0 - X0 - D) / DX));
            hi = Math.min(order.length, Math.ceil((win.x1 - X0) / DX) + 1);
        }
        var from = new Set();
        for (var i = lo; i < hi; i++)
            for (var id = order[i]; id !== undefined && !from.has(id); id = layout.parent.get(id))
                from.add(id);
        if (!layout.plain) { /* every link, in the model's order */
            var links = model.links || [];
            for (var li = 0; li < links.length; li++)
                treeLink(scene, links[li], place, D, marks);
        } else {
            treeLinksFrom(scene, from, layout, marks);
            /* links relinked to NULL out of view: their stubs */
            treeLinksFrom(scene, new Set(Array.from(marks.linksFrom).filter(function (id) {
                return !from.has(id);
            })), layout, marks);
        }
        function node(n) {
            var p = place.get(n.id);
            var colour = n.color === 1 ? "red" : n.color === 0 ? "black" : "unknown";
            box(scene, "n" + n.id, p.x, p.y, D, D, n.value,
                { round: true, cls: "tree " + colour, textCls: "on-" + colour,
                  mark: marks.nodes.get(n.id) || "", data: { node: n.id, color: colour } });
        }
        for (var k = lo; k < hi; k++) {
            var p = place.get(order[k]);
            if (scene.shows(p.x - 8, p.y - 8, p.x + D + 8, p.y + D + 8) || marks.nodes.has(order[k]))
                node(layout.byId.get(order[k]));
        }
        marks.nodes.forEach(function (mark, id) { /* marked nodes out of the columns */
            var p = place.get(id);
            var column = p ? (p.x - X0) / DX : -1;
            if (p && (column < lo || column >= hi))
                node(layout.byId.get(id));
        });
        var width = X0 + layout.count * DX + 20;
        var height = Y0 + (maxDepth + 1) * DY + 10;
        if (rootId !== null && place.has(rootId)) {
            var rp = place.get(rootId);
            label(scene, "rootroot", rp.x + D / 2, 14, "root", "root");
            arrow(scene, "lrootroot", "M" + (rp.x + D / 2) + ",20 L" + (rp.x + D / 2) + "," + (rp.y - 2),
                  { relinked: marks.roots.has("root"), data: { root: "root" } });
        } else if (!nodes.length) {
            label(scene, "rootroot", X0, 24, "root -> NULL", "root start");
        }
        if (marks.removed.length) {
            label(scene, "removed-caption", X0, height + 12, "removed:", "root start");
            marks.removed.forEach(function (r, i) {
                box(scene, "ghost" + r.node.id, X0 + 80 + i * DX, height, D, D, r.node.value,
                    { round: true, mark: "removed", data: { node: r.node.id } });
            });
            height += D + 16;
        }
        return { width: width, height: height };
    }

    /* --- records: the queue's ring, the stack, the array, the word, the grid -- */

    function cellMark(marks, i) {
        return marks.cells.has(i) ? "written" : "";
    }

    function drawQueue(scene, model, marks) {
        var cells = model.cells || [];
        var used = new Set(model.marked || []);
        var R = 120, CX = 190, CY = 170, W = 44, H = 30, n = cells.length || 10;
        var centre = function (i) {
            var a = -Math.PI / 2 + 2 * Math.PI * i / n;
            return { x: CX + R * Math.cos(a), y: CY + R * Math.sin(a), a: a };
        };
        for (var i = 0; i < n; i++) {
            var c = centre(i), next = centre((i + 1) % n);
            arrow(scene, "ring" + i, "M" + (c.x + (next.x - c.x) * 0.3) + "," + (c.y + (next.y - c.y) * 0.3) +
                  " L" + (c.x + (next.x - c.x) * 0.7) + "," + (c.y + (next.y - c.y) * 0.7), { cls: "ring" });
            box(scene, "c" + i, c.x - W / 2, c.y - H / 2, W, H, used.has(i) ? cells[i] : "",
                { cls: used.has(i) ? "in-use" : "free", mark: cellMark(marks, i), data: { cell: i } });
            var o = { x: CX + (R + 36) * Math.cos(c.a), y: CY + (R + 36) * Math.sin(c.a) };
            label(scene, "index" + i, o.x, o.y + 4, String(i), "index");
        }
        var roots = model.roots || [];
        roots.forEach(function (root, k) {
            var moved = marks.roots.has(root.name);
            if (root.to === null) {
                label(scene, "root" + root.name, CX, CY - 8 + k * 20, root.name + " -1", "root");
                return;
            }
            var c = centre(root.to);
            var sx = CX + (k ? 10 : -10), sy = CY + (k ? 10 : -10);
            label(scene, "root" + root.name, sx, sy + (k ? 14 : -4), root.name === "front" ? "F front" : "R rear",
                  "root");
            arrow(scene, "lroot" + root.name, "M" + sx + "," + sy + " L" + (c.x + (sx - c.x) * 0.22) + "," +
                  (c.y + (sy - c.y) * 0.22), { relinked: moved, cls: "index-link " + root.name,
                  data: { root: root.name } });
        });
        return { width: CX * 2 + 20, height: CY * 2 + 10 };
    }

    function drawStack(scene, model, marks) {
        var cells = model.cells || [];
        var W = 60, H = 30, X0 = 60, n = Math.max(cells.length, 1);
        var bottom = 20 + n * H;
        cells.forEach(function (v, i) {
            box(scene, "c" + i, X0, bottom - (i + 1) * H, W, H, v,
                { mark: cellMark(marks, i), data: { cell: i } });
            label(scene, "index" + i, X0 - 14, bottom - i * H - H / 2 + 4, String(i), "index");
        });
        var top = (model.roots || [])[0];
        if (!cells.length)
            label(scene, "empty", X0, 40, "empty, top = -1", "root start");
        if (top && top.to !== null) {
            var y = bottom - (top.to + 1) * H + H / 2;
            label(scene, "roottop", X0 + W + 58, y + 4, "top", "root");
            arrow(scene, "lroottop", "M" + (X0 + W + 44) + "," + y + " L" + (X0 + W + 2) + "," + y,
                  { relinked: marks.roots.has("top"), data: { root: "top" } });
        }
        label(scene, "bottom", X0 + W / 2, bottom + 18, "bottom", "index");
        return { width: X0 + W + 100, height: bottom + 30 };
    }

    function drawArray(scene, model, marks) {
        var cells = model.cells || [];
        var widest = 2;
        cells.forEach(function (v) { widest = Math.max(widest, String(v).length); });
        var W = Math.max(36, widest * CHAR + 12), H = 32, X0 = 20, Y0 = 20;
        cells.forEach(function (v, i) {
            box(scene, "c" + i, X0 + i * W, Y0, W, H, v, { mark: cellMark(marks, i), data: { cell: i } });
            label(scene, "index" + i, X0 + i * W + W / 2, Y0 + H + 16, String(i), "index");
        });
        if (!cells.length)
            label(scene, "empty", X0, Y0 + 20, "empty", "root start");
        return { width: X0 + cells.length * W + 20, height: Y0 + H + 30 };
    }

    function drawWord(scene, model, marks) {
        var cells = model.cells || [];
        var worked = new Set(model.marked || []);
        var W = 22, H = 30, X0 = 20, Y0 = 26;
        for (var bit = 31; bit >= 0; bit--) {
            var pos = 31 - bit;
            var x = X0 + pos * W + Math.floor(pos / 4) * 8;
            box(scene, "c" + bit, x, Y0, W - 2, H, cells[bit] === undefined ? "" : cells[bit],
                { cls: cells[bit] ? "one" : "zero", mark: cellMark(marks, bit), data: { cell: bit } });
            if (bit % 4 === 3 || bit === 0)
                label(scene, "index" + bit, x + W / 2 - 1, Y0 - 8, String(bit), "index");
            if (worked.has(bit))
                label(scene, "caret" + bit, x + W / 2 - 1, Y0 + H + 16, "^", "caret");
        }
        return { width: X0 + 32 * W + 7 * 8 + 20, height: Y0 + H + 28 };
    }

    function drawGrid(scene, model, marks) {
        var cells = model.cells || [];
        var checked = new Set(model.marked || []);
        var S = 32, X0 = 20, Y0 = 20;
        for (var i = 0; i < 81; i++) {
            var row = Math.floor(i / 9), col = i % 9;
            var v = cells[i];
            box(scene, "c" + i, X0 + col * S, Y0 + row * S, S, S, v ? v : "",
                { cls: "grid" + (checked.has(i) ? " checked" : ""), mark: cellMark(marks, i),
                  data: { cell: i } });
        }
        for (var k = 0; k <= 3; k++) {
            scene.item("labels", "hline" + k, "line", { x1: X0, y1: Y0 + k * 3 * S, x2: X0 + 9 * S,
                        y2: Y0 + k * 3 * S, class: "block" });
            scene.item("labels", "vline" + k, "line", { x1: X0 + k * 3 * S, y1: Y0, x2: X0 + k * 3 * S,
                        y2: Y0 + 9 * S, class: "block" });
        }
        return { width: X0 + 9 * S + 20, height: Y0 + 9 * S + 20 };
    }

    var KINDS = {
        list: drawList, ring: drawList, dring: drawList, dlist: drawList,
        tree: drawTree, queue: drawQueue, stack: drawStack, array: drawArray,
        word: drawWord, grid: drawGrid
    };

    /* Draws model (or nothing, when null) into scene with its marks (or,
     * dry, only goes through it: scene.size is then the picture's size);
     * returns the place of the first change, or null. */
    function draw(scene, model, marks, dry) {
        scene.begin(dry);
        var size = { width: 0, height: 0 };
        var kind = model && KINDS[model.kind];
        if (kind)
            size = kind(scene, model, marks);
        scene.end(size.width, size.height);
        return scene.focus;
    }

    /* The legend: one example of every mark. */
    function legend(svg) {
        var scene = new Scene(svg);
        scene.begin();
        var entries = [["added", "added"], ["removed", "removed"], ["recolored", "recoloured"],
                       ["written", "written"]];
        entries.forEach(function (e, i) {
            box(scene, "legend" + i, 10 + i * 130, 14, 34, 28, "7", { mark: e[0] });
            label(scene, "legend-text" + i, 52 + i * 130, 32, e[1], "start");
        });
        arrow(scene, "legend-link", "M530,28 L580,28", { relinked: true });
        label(scene, "legend-link-text", 586, 32, "relinked", "start");
        scene.end(680, 56);
    }

    return { Scene: Scene, draw: draw, legend: legend };
})();
