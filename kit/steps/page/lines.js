/*
 * The text picture as a learner sees it: a scroller as tall as the whole
 * text, in which only the lines in view, and a view's worth above and
 * below, are elements. Every line is one line high (LINE times the font
 * size, as page.css has it), so which lines are in view follows from the
 * scroll position without laying out the others: a step of a 5,000-line
 * tree lays out a few dozen lines. The scroll position stays from step to
 * step.
 *
 * The lines seen here are hidden from screen readers: the page's aria-live
 * element holds every line of the step's text picture.
 */
"use strict";

var StepLines = (function () {
    var LINE = 1.4; /* line height in ems: .text-picture .line in page.css */

    function View(scroller) {
        this.scroller = scroller;
        this.sizer = document.createElement("div");
        this.sizer.className = "lines";
        this.sizer.setAttribute("aria-hidden", "true");
        this.shown = document.createElement("div");
        this.shown.className = "shown";
        this.sizer.appendChild(this.shown);
        scroller.appendChild(this.sizer);
        this.lines = [];
        this.widest = -1;
        this.count = -1;
        this.first = -1;
        this.pending = false;
        scroller.addEventListener("scroll", this.scrolled.bind(this));
    }

    /* Where the view is (read before the page changes anything, so that
     * reading it costs no layout); its height as tall as the box may grow
     * (HEIGHT, page.css's max-height), since a short text makes it short. */
    var HEIGHT = 0.4;

    View.prototype.measure = function () {
        var s = this.scroller;
        if (!this.lineHeight)
            this.lineHeight = parseFloat(getComputedStyle(s).fontSize) * LINE || 18;
        return { top: s.scrollTop, height: Math.max(s.clientHeight, window.innerHeight * HEIGHT) };
    };

    /* Shows lines, the view at place (measure's). */
    View.prototype.show = function (lines, place) {
        var h = this.lineHeight, n = lines.length;
        if (lines !== this.lines) {
            var widest = 0;
            for (var i = 0; i < n; i++)
                if (lines[i].length > widest)
                    widest = lines[i].length;
            if (widest !== this.widest) {
                this.sizer.style.minWidth = widest + "ch";
                this.widest = widest;
            }
            if (n !== this.count) {
                this.sizer.style.height = n * h + "px";
                this.count = n;
            }
            this.lines = lines;
        }
        var seen = Math.ceil(place.height / h);
        var top = Math.max(0, Math.min(place.top, n * h - place.height));
        var first = Math.max(0, Math.floor(top / h) - seen);
        var end = Math.min(n, first + 3 * seen + 2);
        if (first !== this.first) {
            this.shown.style.top = first * h + "px";
            this.first = first;
        }
        var shown = this.shown, k = 0;
        for (var at = first; at < end; at++, k++) {
            var line = shown.children[k];
            if (!line) {
                line = document.createElement("div");
                line.className = "line";
                line._text = null;
                shown.appendChild(line);
            }
            if (line._text !== lines[at]) {
                line.textContent = lines[at];
                line._text = lines[at];
            }
        }
        while (shown.children.length > k)
            shown.removeChild(shown.lastChild);
    };

    /* Scrolling brings in the lines that come into view (once a frame). */
    View.prototype.scrolled = function () {
        if (this.pending)
            return;
        this.pending = true;
        var view = this;
        requestAnimationFrame(function () {
            view.pending = false;
            view.show(view.lines, view.measure());
        });
    };

    /*
     * The text picture read aloud (inside the page's aria-live element):
     * every line, in blocks of about CHUNK lines, each block one text node.
     * A step replaces the blocks its changed lines lie in, so the browser
     * lays out a block or two, not the whole text, while the element still
     * holds every line.
     */
    var CHUNK = 64;

    function Spoken(holder) {
        this.holder = holder;
        this.lines = [];
        this.chunks = []; /* {lines, el} in order */
    }

    Spoken.prototype.chunk = function (lines, before) {
        var el = document.createElement("div");
        el.textContent = lines.join("\n");
        this.holder.insertBefore(el, before || null);
        return { lines: lines, el: el };
    };

    /* Every line anew, in blocks of CHUNK lines. */
    Spoken.prototype.rebuild = function (lines) {
        this.holder.textContent = "";
        this.chunks = [];
        for (var i = 0; i < lines.length || i === 0; i += CHUNK)
            this.chunks.push(this.chunk(lines.slice(i, i + CHUNK)));
    };

    /* Where each block starts in the text. */
    Spoken.prototype.starts = function () {
        var starts = [], at = 0;
        for (var c = 0; c < this.chunks.length; c++) {
            starts.push(at);
            at += this.chunks[c].lines.length;
        }
        return starts;
    };

    Spoken.prototype.show = function (lines) {
        var old = this.lines;
        if (old === lines)
            return;
        this.lines = lines;
        var hunks = StepData.diff(old, lines);
        if (!this.chunks.length || hunks.length > this.chunks.length ||
            this.chunks.length > 4 + 4 * lines.length / CHUNK) {
            this.rebuild(lines);
            return;
        }
        /* from the last hunk to the first: the text before a hunk is the
         * same in the old text and the new */
        for (var h = hunks.length - 1; h >= 0; h--) {
            var from = hunks[h][0], removed = hunks[h][1], items = hunks[h][2];
            var starts = this.starts(), c;
            var first = 0;
            while (first + 1 < starts.length && starts[first + 1] <= from)
                first++;
            var last = first;
            while (last + 1 < starts.length && starts[last + 1] < from + removed)
                last++;
            var joined = [];
            for (c = first; c <= last; c++)
                joined = joined.concat(this.chunks[c].lines);
            joined.splice.apply(joined, [from - starts[first], removed].concat(items));
            var next = last + 1 < this.chunks.length ? this.chunks[last + 1].el : null;
            for (c = first; c <= last; c++)
                this.holder.removeChild(this.chunks[c].el);
            var made = [];
            for (var i = 0; i < joined.length; i += 2 * CHUNK)
                made.push(this.chunk(joined.slice(i, i + 2 * CHUNK), next));
            Array.prototype.splice.apply(this.chunks, [first, last - first + 1].concat(made));
        }
        if (!this.chunks.length)
            this.rebuild(lines);
    };

    return { View: View, Spoken: Spoken };
})();
