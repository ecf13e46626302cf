/*
 * What changed from one step to the next, by node id: the marks the
 * picture draws.
 *
 *   added      a node whose id the previous model did not have
 *   removed    a node of the previous model that is gone (drawn faded)
 *   recolored  a tree node whose colour changed
 *   relinked   a link of a node that was there before, now pointing elsewhere
 *              (and a root such as head that now points elsewhere)
 *   written    a cell (slot, item, element, bit, grid cell) whose value
 *              changed, or that is new
 *   rotation   the rotations the step's calls show (rotate_left, rotate_right)
 */
"use strict";

var StepChanges = (function () {
    /* The maps of a model are made once per model (a step's model is
     * compared twice: with the step before it and with the step after);
     * when one of a model and the model its delta was read against has
     * them, the other's are made from them, changed where the delta changed
     * it (see compare). */
    var made = new WeakMap();

    function maps(model) {
        var m = made.get(model);
        if (!m) {
            m = fullMaps(model);
            made.set(model, m);
        }
        return m;
    }

    /* The maps of model, made out of previous by delta, from previous's,
     * or (stepping back) previous's from model's. */
    function mapsFrom(previous, model, delta) {
        var nodes, links;
        if (made.has(previous) && !made.has(model)) {
            nodes = hunkItems(previous.nodes || [], delta.nodes);
            links = hunkItems(previous.links || [], delta.links);
            made.set(model, changedMaps(made.get(previous), nodes.out, nodes.into, links.out, links.into));
        } else if (made.has(model) && !made.has(previous)) {
            nodes = hunkItems(previous.nodes || [], delta.nodes);
            links = hunkItems(previous.links || [], delta.links);
            made.set(previous, changedMaps(made.get(model), nodes.into, nodes.out, links.into, links.out));
        }
    }

    /* links: from id -> {name: to} */
    function fullMaps(model) {
        var m = { nodes: new Map(), links: new Map() };
        var nodes = model.nodes || [], links = model.links || [];
        for (var i = 0; i < nodes.length; i++)
            m.nodes.set(nodes[i].id, nodes[i]);
        for (var l = 0; l < links.length; l++) {
            var out = m.links.get(links[l].from);
            if (!out)
                m.links.set(links[l].from, out = {});
            out[links[l].name] = links[l].to;
        }
        return m;
    }

    /* The items a list of hunks takes out of old (out, with their index
     * there), and those it puts in (into). */
    function hunkItems(old, hunks) {
        var out = [], into = [];
        for (var h = 0; h < (hunks || []).length; h++) {
            var at = hunks[h][0];
            for (var r = 0; r < hunks[h][1]; r++)
                out.push(old[at + r]);
            into = into.concat(hunks[h][2]);
        }
        return { out: out, into: into };
    }

    /* The maps m (left as they are: the objects of links that change are
     * copied) without the nodes and links gone and with those come. */
    function changedMaps(m, nodesGone, nodesCome, linksGone, linksCome) {
        var now = { nodes: m.nodes, links: m.links };
        if (nodesGone.length || nodesCome.length) {
            now.nodes = new Map(m.nodes);
            nodesGone.forEach(function (n) { now.nodes.delete(n.id); });
            nodesCome.forEach(function (n) { now.nodes.set(n.id, n); });
        }
        if (linksGone.length || linksCome.length) {
            var copied = new Set();
            now.links = new Map(m.links);
            var own = function (from) {
                var out = now.links.get(from);
                if (!copied.has(from)) {
                    copied.add(from);
                    out = Object.assign({}, out);
                    now.links.set(from, out);
                }
                return out;
            };
            linksGone.forEach(function (l) { delete own(l.from)[l.name]; });
            linksCome.forEach(function (l) { own(l.from)[l.name] = l.to; });
            copied.forEach(function (from) {
                if (!Object.keys(now.links.get(from)).length)
                    now.links.delete(from);
            });
        }
        return now;
    }

    function byId(model) {
        return model ? maps(model).nodes : new Map();
    }

    function linkTargets(model) {
        return model ? maps(model).links : new Map();
    }

    function rootTargets(model) {
        var map = new Map();
        var roots = model && model.roots ? model.roots : [];
        for (var i = 0; i < roots.length; i++)
            map.set(roots[i].name, roots[i].to);
        return map;
    }

    /* The marks of model against before (the same view one step earlier, or
     * null at step 0: nothing is marked there). */
    function compare(before, model, calls) {
        var marks = {
            nodes: new Map(),   /* id -> "added" | "recolored" */
            removed: [],        /* nodes of before that are gone, in their order there */
            links: new Set(),   /* "from-name" keys of relinked links */
            linksFrom: new Set(), /* the ids those links come from */
            roots: new Set(),   /* names of roots now pointing elsewhere */
            cells: new Set(),   /* indexes of written cells */
            rotations: []
        };
        for (var c = 0; calls && c < calls.length; c++) {
            var name = String(calls[c]);
            if (/^rotate_(left|right)$/.test(name))
                marks.rotations.push(name);
        }
        if (!before || !model)
            return marks;
        /* what the model's delta took out and put in, when it was read as
         * the delta of before: the nodes and links nobody touched are
         * unchanged */
        var delta = typeof StepData !== "undefined" ? StepData.madeFrom(model, before) : null;
        if (delta)
            mapsFrom(before, model, delta);
        var old = byId(before);
        var now = byId(model);
        var nodes = delta ? hunkItems(before.nodes || [], delta.nodes).into : model.nodes || [];
        for (var i = 0; i < nodes.length; i++) {
            var was = old.get(nodes[i].id);
            if (!was)
                marks.nodes.set(nodes[i].id, "added");
            else if (was.color !== undefined && was.color !== nodes[i].color)
                marks.nodes.set(nodes[i].id, "recolored");
        }
        var oldNodes = before.nodes || [];
        var gone = function (j) {
            if (!now.has(oldNodes[j].id))
                marks.removed.push({ node: oldNodes[j], index: j });
        };
        if (delta) {
            var hunks = delta.nodes || [];
            for (var h = 0; h < hunks.length; h++)
                for (var r = 0; r < hunks[h][1]; r++)
                    gone(hunks[h][0] + r);
        } else {
            for (var j = 0; j < oldNodes.length; j++)
                gone(j);
        }
        var oldLinks = linkTargets(before);
        var links = delta ? hunkItems(before.links || [], delta.links).into : model.links || [];
        for (var l = 0; l < links.length; l++) {
            var out = oldLinks.get(links[l].from);
            var name = links[l].name;
            if (out && name in out && out[name] !== links[l].to) {
                marks.links.add(links[l].from + "-" + name);
                marks.linksFrom.add(links[l].from);
            }
        }
        var oldRoots = rootTargets(before);
        var roots = model.roots || [];
        for (var r = 0; r < roots.length; r++)
            if (oldRoots.has(roots[r].name) && oldRoots.get(roots[r].name) !== roots[r].to)
                marks.roots.add(roots[r].name);
        var cells = model.cells || [];
        var oldCells = before.cells || [];
        if (before.kind === model.kind)
            for (var k = 0; k < cells.length; k++)
                if (k >= oldCells.length || oldCells[k] !== cells[k])
                    marks.cells.add(k);
        return marks;
    }

    /* One line of words saying what the marks are, for the page and for
     * screen readers. */
    function describe(marks, model) {
        var parts = [];
        var added = [], recolored = [];
        marks.nodes.forEach(function (what, id) {
            (what === "added" ? added : recolored).push(id);
        });
        function values(ids) {
            var map = byId(model);
            return ids.map(function (id) {
                var n = map.get(id);
                return n ? "[" + n.value + "]" : "node " + id;
            }).join(", ");
        }
        if (added.length)
            parts.push("added " + values(added));
        if (marks.removed.length)
            parts.push("removed " + marks.removed.map(function (r) {
                return "[" + r.node.value + "]";
            }).join(", "));
        if (marks.links.size)
            parts.push(marks.links.size + (marks.links.size === 1 ? " link" : " links") +
                       " now pointing elsewhere");
        if (marks.roots.size)
            parts.push(Array.from(marks.roots).join(", ") + " moved");
        if (recolored.length)
            parts.push("recoloured " + values(recolored));
        if (marks.cells.size)
            parts.push(marks.cells.size + (marks.cells.size === 1 ? " cell" : " cells") + " written");
        if (marks.rotations.length)
            parts.push("rotation: " + marks.rotations.join(", "));
        return parts;
    }

    return { compare: compare, describe: describe, maps: maps };
})();
