/*
 * The run's data: reads the JSON the producer put into the page and gives
 * every step with its views resolved (full models and texts), whether the
 * producer wrote them full or as deltas (kit/steps/README.md, "The delta
 * form").
 *
 * Resolving step N means applying the deltas of steps 1..N in turn. The page
 * keeps every CHECKPOINT-th resolved step, so going to any step costs at most
 * CHECKPOINT deltas, and the last CHECKPOINT steps resolved, so stepping
 * forward costs one and stepping back none most of the time.
 */
"use strict";

var StepData = (function () {
    var CHECKPOINT = 64;
    var MODEL_ARRAYS = ["nodes", "links", "roots", "cells", "marked", "problems"];

    /* The array old with the hunks [at, removed, items] applied (a new array). */
    function applyHunks(old, hunks) {
        var out = old.slice();
        for (var h = hunks.length - 1; h >= 0; h--) {
            var hunk = hunks[h];
            var args = [hunk[0], hunk[1]].concat(hunk[2]);
            Array.prototype.splice.apply(out, args);
        }
        return out;
    }

    /* How each model read as a delta was made: the number of the previous
     * model (a number, not the model: a model must not keep every model
     * before it alive) and the delta, so that what is worked out of a model
     * can be worked out of the previous one and what changed (changes.js). */
    var made = new WeakMap(), numbers = new WeakMap(), counted = 0;

    function numberOf(model) {
        if (!numbers.has(model))
            numbers.set(model, ++counted);
        return numbers.get(model);
    }

    /* The delta that made model out of previous, or null (model read full,
     * or made out of another). */
    function madeFrom(model, previous) {
        var how = model && previous ? made.get(model) : null;
        return how && numbers.get(previous) === how.from ? how.delta : null;
    }

    /* The model after delta: unchanged keys shared with the previous model. */
    function applyModelDelta(previous, delta) {
        var model = {};
        for (var key in previous)
            model[key] = previous[key];
        for (var k in delta) {
            if (MODEL_ARRAYS.indexOf(k) >= 0)
                model[k] = applyHunks(previous[k] || [], delta[k]);
            else
                model[k] = delta[k];
        }
        made.set(model, { from: numberOf(previous), delta: delta });
        return model;
    }

    /* The hunks [at, removed, items] that turn the array old into now:
     * equal items are skipped; at a difference the nearest place where both
     * are equal again, within WINDOW items on each side, ends the hunk, or
     * one item of each side is replaced. (The producer's form, computed
     * here to change only what changed on the page.) */
    function diff(old, now) {
        var WINDOW = 8;
        var n = old.length, m = now.length, prefix = 0, suffix = 0;
        while (prefix < n && prefix < m && old[prefix] === now[prefix])
            prefix++;
        while (suffix < n - prefix && suffix < m - prefix && old[n - 1 - suffix] === now[m - 1 - suffix])
            suffix++;
        var oldEnd = n - suffix, newEnd = m - suffix;
        var hunks = [], hunk = null, i = prefix, j = prefix;
        while (i < oldEnd || j < newEnd) {
            if (i < oldEnd && j < newEnd && old[i] === now[j]) {
                hunk = null;
                i++;
                j++;
                continue;
            }
            var skipOld = -1, skipNew = -1;
            for (var d = 1; d <= 2 * WINDOW && skipOld < 0; d++) {
                for (var a = Math.max(0, d - WINDOW); a <= Math.min(d, WINDOW); a++) {
                    if (i + a < oldEnd && j + d - a < newEnd && old[i + a] === now[j + d - a]) {
                        skipOld = a;
                        skipNew = d - a;
                        break;
                    }
                }
            }
            if (skipOld < 0) {
                skipOld = i < oldEnd ? 1 : 0;
                skipNew = j < newEnd ? 1 : 0;
            }
            if (!hunk) {
                hunk = [i, 0, []];
                hunks.push(hunk);
            }
            hunk[1] += skipOld;
            for (var k = 0; k < skipNew; k++)
                hunk[2].push(now[j + k]);
            i += skipOld;
            j += skipNew;
        }
        return hunks;
    }

    function splitLines(text) {
        return text === "" ? [""] : String(text).split("\n");
    }

    /* One view resolved against the same view of the step before (or null). */
    function resolveView(view, previous) {
        var model = view.model === undefined ? null : view.model;
        if (view.model_delta !== undefined) {
            if (!previous || !previous.model)
                throw new Error("a model delta with no model before it");
            model = applyModelDelta(previous.model, view.model_delta);
        }
        var lines;
        if (view.text_delta !== undefined) {
            if (!previous)
                throw new Error("a text delta with no text before it");
            lines = applyHunks(previous.lines, view.text_delta);
        } else {
            lines = splitLines(view.text === undefined || view.text === null ? "" : view.text);
        }
        return { label: view.label || "", model: model, lines: lines };
    }

    /* The run of the page: run.steps[i] as written, resolved on demand. */
    function Run(run) {
        this.run = run;
        this.steps = run.steps || [];
        this.count = this.steps.length;
        this.checkpoints = {};
        this.recent = new Map(); /* index -> views, the last resolved last */
    }

    Run.prototype.resolveFrom = function (index, views) {
        var step = this.steps[index];
        var resolved = [];
        var list = step.views || [];
        for (var i = 0; i < list.length; i++)
            resolved.push(resolveView(list[i], views && i < views.length ? views[i] : null));
        if (index % CHECKPOINT === 0)
            this.checkpoints[index] = resolved;
        return resolved;
    };

    /* Keeps the views of a step resolved: the last CHECKPOINT steps
     * resolved stay, so that stepping back and forth finds them, each
     * made from the step before it. */
    Run.prototype.remember = function (index, views) {
        this.recent.delete(index);
        this.recent.set(index, views);
        if (this.recent.size > CHECKPOINT)
            this.recent.delete(this.recent.keys().next().value);
    };

    /* The resolved views of step index: kept, or from a step kept just
     * before it, or from the nearest checkpoint. */
    Run.prototype.views = function (index) {
        var start = -1, views = this.recent.get(index);
        if (views) {
            this.remember(index, views);
            return views;
        }
        this.recent.forEach(function (kept, at) {
            if (at < index && at > start && index - at <= CHECKPOINT) {
                start = at;
                views = kept;
            }
        });
        if (start < 0) {
            start = index - (index % CHECKPOINT);
            while (start > 0 && !this.checkpoints[start])
                start -= CHECKPOINT;
            views = this.checkpoints[start] || this.resolveFrom(0, null);
            this.remember(start, views);
        }
        for (var i = start + 1; i <= index; i++) {
            views = this.resolveFrom(i, views);
            this.remember(i, views);
        }
        return views;
    };

    /* The text of a resolved view, lines joined by line breaks. */
    function text(view) {
        return view.lines.join("\n");
    }

    /* The problems of the run: each sentence of a view's model at the first
     * step where it appears (again after a step without it), in step order.
     * Only the problems arrays are followed through the deltas, so this
     * reads a 10,000-step run in a few milliseconds. */
    Run.prototype.problems = function () {
        var found = [];
        var lists = []; /* per view: the problems of the step before */
        for (var i = 0; i < this.count; i++) {
            var views = this.steps[i].views || [];
            var now = [];
            for (var v = 0; v < views.length; v++) {
                var view = views[v];
                var list = [];
                if (view.model_delta !== undefined) {
                    list = lists[v] || [];
                    if (view.model_delta.problems)
                        list = applyHunks(list, view.model_delta.problems);
                } else if (view.model && view.model.problems) {
                    list = view.model.problems;
                }
                now.push(list);
                var before = i > 0 && lists[v] ? lists[v] : [];
                for (var p = 0; p < list.length; p++)
                    if (before.indexOf(list[p]) < 0)
                        found.push({ step: i, view: v, label: view.label || "", text: list[p] });
            }
            lists = now;
        }
        return found;
    };

    function read(element) {
        var text = element ? element.textContent : "";
        if (!text || text.trim().charAt(0) === "@") /* the template itself, no run in it */
            return new Run({ format: 1, title: "no run", source: "playground", steps: [], end: null });
        return new Run(JSON.parse(text));
    }

    return { read: read, Run: Run, applyHunks: applyHunks, diff: diff, text: text, madeFrom: madeFrom };
})();
