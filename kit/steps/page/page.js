/*
 * The page: one step at a time, from the run's data (data.js), its changes
 * marked (changes.js) and drawn (draw.js).
 *
 * Navigation: the buttons, the slider, the left and right arrow keys, Home
 * and End. The address keeps the step (#step=N), so a reload or a link
 * opens that step. The element with aria-live holds the step's text
 * picture, so a screen reader reads each step.
 */
"use strict";

(function () {
    var run = StepData.read(document.getElementById("run"));
    var data = run.run;
    var $ = function (id) { return document.getElementById(id); };
    var slider = $("slider");
    var scenes = [];
    var current = -1;
    var isProgram = data.source === "program";

    document.title = (data.title || "Step through") + " \u2014 step through";
    $("title").textContent = data.title || "Step through";
    slider.max = String(Math.max(run.count - 1, 0));
    if (isProgram)
        $("output-heading").textContent = "Output so far (this step's part marked)";

    function stepFromHash() {
        var m = /(?:^#|&)step=(\d+)/.exec(location.hash);
        return m ? Number(m[1]) : 0;
    }

    function clamp(n) {
        return Math.max(0, Math.min(run.count - 1, n));
    }

    /* The view blocks: one figure per view, each with its scene. */
    function viewBlocks(count) {
        var holder = $("views");
        var text = $("picture-text"), seen = $("picture-lines");
        while (scenes.length < count) {
            var i = scenes.length;
            var figure = document.createElement("figure");
            figure.className = "view";
            var caption = document.createElement("figcaption");
            var scroller = document.createElement("div");
            scroller.className = "scroller";
            scroller.tabIndex = 0;
            var svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
            svg.setAttribute("role", "img");
            scroller.appendChild(svg);
            var problems = document.createElement("ul");
            problems.className = "view-problems";
            figure.appendChild(caption);
            figure.appendChild(scroller);
            figure.appendChild(problems);
            holder.appendChild(figure);
            var pre = document.createElement("pre");
            text.appendChild(pre);
            var lines = document.createElement("pre");
            lines.className = "text-picture";
            lines.tabIndex = 0;
            lines.setAttribute("role", "group");
            lines.setAttribute("aria-label", "text picture of view " + (i + 1) + " (scrolls)");
            seen.appendChild(lines);
            scroller.setAttribute("aria-label", "picture of view " + (i + 1) + " (scrolls)");
            var block = { figure: figure, caption: caption, scroller: scroller, svg: svg,
                          scene: new StepDraw.Scene(svg), problems: problems, pre: pre,
                          spoken: new StepLines.Spoken(pre), lines: new StepLines.View(lines), last: null,
                          pending: false, drawnAt: null };
            scroller.addEventListener("scroll", redrawOnScroll.bind(null, block));
            scenes.push(block);
        }
        for (var k = 0; k < scenes.length; k++) {
            if (scenes[k].figure.hidden !== (k >= count)) {
                scenes[k].figure.hidden = k >= count;
                scenes[k].pre.hidden = k >= count;
                scenes[k].lines.scroller.hidden = k >= count;
            }
        }
    }

    /* The part of a view's picture in view, with a margin of one view on
     * every side (read before the page changes anything, so that reading it
     * costs no layout). */
    function windowOf(scroller) {
        var w = scroller.clientWidth || window.innerWidth, h = scroller.clientHeight || window.innerHeight;
        var x = scroller.scrollLeft, y = scroller.scrollTop;
        return { x0: x - w, y0: y - h, x1: x + 2 * w, y1: y + 2 * h, left: x, width: w };
    }

    /* Draws a view in the window of its scroller; when the first change
     * lies out of view, scrolls there first (a dry drawing finds it, so
     * that the picture is drawn once and the scrolling lays out nothing
     * but the picture's new size). */
    function drawView(block, model, marks, win) {
        block.last = { model: model, marks: marks };
        block.scene.setWindow(win);
        var focus = StepDraw.draw(block.scene, model, marks, true);
        if (focus && (focus.x < win.left || focus.x > win.left + win.width - 60)) {
            var left = Math.max(0, focus.x - win.width / 3), moved = left - win.left;
            block.scene.resize(block.scene.size.width, block.scene.size.height);
            block.scroller.scrollLeft = left;
            block.drawnAt = left; /* its scroll event needs no drawing again */
            block.scene.setWindow({ x0: win.x0 + moved, y0: win.y0, x1: win.x1 + moved, y1: win.y1,
                                    left: left, width: win.width });
        }
        StepDraw.draw(block.scene, model, marks);
    }

    /* Scrolling a large picture brings in what comes into view (once a frame). */
    function redrawOnScroll(block) {
        if (block.pending || !block.last)
            return;
        if (block.drawnAt !== null) { /* the page's own scrolling, drawn already */
            block.drawnAt = null;
            return;
        }
        block.pending = true;
        requestAnimationFrame(function () {
            block.pending = false;
            block.scene.setWindow(windowOf(block.scroller));
            StepDraw.draw(block.scene, block.last.model, block.last.marks);
        });
    }

    function showOutput(index, step) {
        var out = $("output");
        if (!isProgram) {
            out.textContent = step.output || "";
            return;
        }
        var before = "";
        for (var i = 0; i < index; i++)
            before += run.steps[i].output || "";
        out.textContent = "";
        out.appendChild(document.createTextNode(before));
        var mine = document.createElement("mark");
        mine.textContent = step.output || "";
        out.appendChild(mine);
    }

    function showWhere(step) {
        var where = $("where");
        if (!step.where) {
            where.hidden = true;
            return;
        }
        where.hidden = false;
        where.textContent = "";
        var place = document.createElement("span");
        place.className = "place";
        place.textContent = step.where.file + ":" + step.where.line;
        var source = document.createElement("code");
        source.className = "source";
        source.textContent = step.where.source || "";
        where.appendChild(place);
        where.appendChild(document.createTextNode(" "));
        where.appendChild(source);
    }

    /* Changes an element's text only when it differs (a change lays it out). */
    function setText(element, text) {
        if (element.textContent !== text)
            element.textContent = text;
    }

    function show(index) {
        if (!run.count)
            return;
        index = clamp(index);
        var step = run.steps[index];
        var before = index > 0 ? run.views(index - 1) : null;
        var views = run.views(index);
        viewBlocks(views.length);
        var windows = scenes.map(function (block) { return windowOf(block.scroller); });
        var places = scenes.map(function (block) { return block.lines.measure(); });
        var said = [];
        for (var v = 0; v < views.length; v++) {
            var view = views[v], block = scenes[v];
            var previous = before && v < before.length ? before[v].model : null;
            var marks = StepChanges.compare(index > 0 ? previous : null, view.model,
                                            v === 0 ? step.calls : []);
            /* the picture first: its scrolling lays out what changed before it */
            drawView(block, view.model, marks, windows[v]);
            setText(block.caption, view.label || (view.model && view.model.label) || "");
            var name = (view.label || "structure") + ": " + (view.lines[0] || "");
            if (block.svg.getAttribute("aria-label") !== name)
                block.svg.setAttribute("aria-label", name);
            block.lines.show(view.lines, places[v]);
            block.spoken.show(view.lines);
            var problems = view.model && view.model.problems ? view.model.problems : [];
            if (block.problems.shown !== problems.join("\n")) {
                block.problems.shown = problems.join("\n");
                block.problems.textContent = "";
                problems.forEach(function (p) {
                    var li = document.createElement("li");
                    li.textContent = "\u26A0 " + p;
                    block.problems.appendChild(li);
                });
            }
            var words = StepChanges.describe(marks, view.model);
            if (words.length)
                said.push((views.length > 1 ? view.label + ": " : "") + words.join("; "));
        }
        $("command").textContent = step.command || (index === 0 ? "(start)" : "");
        $("refused").hidden = !step.refused;
        showWhere(step);
        var changes = $("changes");
        changes.textContent = said.length ? said.join(" \u2022 ") : index === 0 ? "" : "nothing changed";
        if (step.typed && step.typed.length)
            changes.textContent = "typed: " + step.typed.join(", ") +
                (changes.textContent ? " \u2022 " + changes.textContent : "");
        showOutput(index, step);
        var end = $("end");
        end.hidden = !data.end || index !== run.count - 1;
        end.textContent = data.end || "";
        $("position").textContent = "step " + index + " of " + (run.count - 1);
        slider.value = String(index);
        slider.setAttribute("aria-valuetext", "step " + index + (step.command ? ": " + step.command : ""));
        $("first").disabled = $("prev").disabled = index === 0;
        $("next").disabled = $("last").disabled = index === run.count - 1;
        current = index;
        if (stepFromHash() !== index || !/step=/.test(location.hash))
            history.replaceState(null, "", "#step=" + index);
        document.body.setAttribute("data-step", String(index));
    }

    function go(index) {
        index = clamp(index);
        if (index !== current)
            show(index);
    }

    $("first").addEventListener("click", function () { go(0); });
    $("prev").addEventListener("click", function () { go(current - 1); });
    $("next").addEventListener("click", function () { go(current + 1); });
    $("last").addEventListener("click", function () { go(run.count - 1); });
    slider.addEventListener("input", function () { go(Number(slider.value)); });
    window.addEventListener("hashchange", function () { go(stepFromHash()); });
    document.addEventListener("keydown", function (e) {
        if (e.altKey || e.ctrlKey || e.metaKey)
            return;
        var t = e.target;
        /* the slider moves itself with these keys (its input event follows) */
        if (t === slider || t && (t.tagName === "INPUT" || t.tagName === "TEXTAREA"))
            return;
        var to = { ArrowLeft: current - 1, ArrowRight: current + 1, Home: 0, End: run.count - 1 }[e.key];
        if (to === undefined)
            return;
        e.preventDefault();
        go(to);
    });

    /* The problems of the run, each with a button to the step where it appears. */
    function listProblems() {
        var found = run.problems();
        var list = $("problems");
        list.textContent = "";
        found.forEach(function (p) {
            var li = document.createElement("li");
            var button = document.createElement("button");
            button.type = "button";
            button.className = "jump";
            button.setAttribute("data-step", String(p.step));
            button.textContent = "go to step " + p.step;
            button.addEventListener("click", function () { go(p.step); });
            li.appendChild(document.createTextNode("\u26A0 " + (run.count > 1 && p.label ? p.label + ": " : "") +
                                                   p.text + " (first at step " + p.step + ") "));
            li.appendChild(button);
            list.appendChild(li);
        });
        $("problems-panel").hidden = !found.length;
        document.body.setAttribute("data-problems", "ready");
    }

    StepDraw.legend($("legend-svg"));
    show(stepFromHash());
    document.body.setAttribute("data-ready", "yes");
    /* after the first picture: the problems need every step resolved */
    setTimeout(function () {
        listProblems();
        if (current >= 0)
            run.views(current);
    }, 0);
})();
