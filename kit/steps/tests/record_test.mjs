#!/usr/bin/env node
// The playground's --html FILE outside the browser, on the drivers of one
// tree: every transcript script of kit/playground/tests/transcripts run with
// and without --html (the session looks the same), the page's data read back
// through the page's own reader (page/data.js) and checked against what the
// playground printed (draw and model after the script), random scripts with a
// model after every command (every delta of the chain), the same script twice
// (the same bytes), refusals, and a page that cannot be written.
//
// usage: record_test.mjs --drivers DIR --built sll,rbtree,... --transcripts DIR
//                        --page-js FILE [--emulator PROGRAM]
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import vm from "node:vm";

const args = {};
for (let i = 2; i < process.argv.length; i += 2)
    args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const built = (args.built || "").split(",").filter(Boolean);
const emulator = args.emulator || "";
const work = fs.mkdtempSync(path.join(os.tmpdir(), "steps-record-"));
const abiOf = {};
for (const line of fs.readFileSync(path.join(args.transcripts, "..", "..", "structures.txt"), "utf8").split("\n")) {
    const m = /^([a-z0-9_]+)\s+(\S+)/.exec(line);
    if (m)
        abiOf[m[1]] = m[2];
}

const context = {};
vm.createContext(context);
vm.runInContext(fs.readFileSync(args["page-js"], "utf8") + "\nthis.StepData = StepData;", context);
const StepData = context.StepData;

let failures = 0, passed = 0;
function check(ok, what, detail) {
    if (ok) {
        passed++;
        return true;
    }
    failures++;
    console.log(`FAIL ${what}${detail ? "\n" + detail : ""}`);
    return false;
}

/* Runs the driver of name with input; returns {stdout, stderr, status} as bytes. */
function play(name, input, extra) {
    const driver = path.resolve(args.drivers, name);
    const command = emulator && abiOf[name] === "i386" ? emulator : driver;
    const argv = (emulator && abiOf[name] === "i386" ? [driver] : []).concat(extra || []);
    const r = spawnSync(command, argv, { input, cwd: work, maxBuffer: 1 << 30 });
    return { stdout: r.stdout, stderr: r.stderr, status: r.status };
}

function runData(file) {
    const html = fs.readFileSync(file, "utf8");
    const m = /<script type="application\/json" id="run">(.*)<\/script>/.exec(html);
    if (!m)
        throw new Error(`${file}: no run data`);
    if (/<\/script/i.test(m[1]))
        throw new Error(`${file}: the data closes its script element`);
    return JSON.parse(m[1]);
}

function transcriptScripts(name) {
    const text = fs.readFileSync(path.join(args.transcripts, `${name}.txt`), "utf8");
    const cases = [];
    let current = null, section = null;
    for (const line of text.split("\n")) {
        if (line.startsWith("== ") || line === "==") {
            current = line === "==" ? null : { name: line.slice(3), script: "", crlf: false };
            if (current)
                cases.push(current);
            section = null;
        } else if (current && line.startsWith("-- ")) {
            section = line.slice(3);
        } else if (current && section === null && line === "line-ends: crlf") {
            current.crlf = true;
        } else if (current && section === "script") {
            current.script += line + "\n";
        }
    }
    return cases.map((c) => ({ ...c, script: c.crlf ? c.script.replace(/\n/g, "\r\n") : c.script }));
}

/* Every delta of a page is what comparing the two steps' whole models and
 * pictures gives (page/data.js's diff, the form the producer writes): the
 * recorder compares a model's elements without writing them, and must
 * decide as a comparison of the written elements would. Elements compare as
 * their JSON (the recorder writes each element one way only). */
function checkDeltas(label, data) {
    const run = new StepData.Run(data);
    const written = (list) => list.map((e) => JSON.stringify(e));
    const hunksOf = (old, now) => StepData.diff(written(old), written(now))
        .map(([at, removed, items]) => [at, removed, items.map((e) => JSON.parse(e))]);
    const wrong = [];
    for (let k = 1; k < run.count; k++) {
        const view = data.steps[k].views[0];
        const before = run.views(k - 1)[0], now = run.views(k)[0];
        if (view.model_delta !== undefined) {
            const want = {};
            for (const key of Object.keys(now.model)) {
                if (Array.isArray(now.model[key])) {
                    const hunks = hunksOf(before.model[key] || [], now.model[key]);
                    if (hunks.length)
                        want[key] = hunks;
                } else if (JSON.stringify(before.model[key]) !== JSON.stringify(now.model[key])) {
                    want[key] = now.model[key];
                }
            }
            if (JSON.stringify(want) !== JSON.stringify(view.model_delta))
                wrong.push(`step ${k} model_delta ${JSON.stringify(view.model_delta)}, want ${JSON.stringify(want)}`);
        }
        if (view.text_delta !== undefined) {
            const want = StepData.diff(before.lines, now.lines);
            if (JSON.stringify(want) !== JSON.stringify(view.text_delta))
                wrong.push(`step ${k} text_delta ${JSON.stringify(view.text_delta)}, want ${JSON.stringify(want)}`);
        }
    }
    check(wrong.length === 0, `${label}: every delta is the comparison of the whole steps`, wrong.slice(0, 3).join("\n"));
}

/* Every transcript script with draw and model after it: the same session
 * with and without --html, and the last steps' data as printed. */
for (const name of built) {
    for (const c of transcriptScripts(name)) {
        const label = `${name}/${c.name}`;
        const eol = c.crlf ? "\r\n" : "\n";
        const script = c.script + "draw" + eol + "model" + eol;
        const page = path.join(work, `${name}.html`);
        fs.rmSync(page, { force: true });
        const plain = play(name, script);
        const recorded = play(name, script, ["--html", page]);
        check(Buffer.compare(plain.stdout, recorded.stdout) === 0, `${label}: the same standard output with --html`);
        check(Buffer.compare(plain.stderr, recorded.stderr) === 0, `${label}: the same standard error with --html`,
              `${plain.stderr}\n---\n${recorded.stderr}`);
        check(plain.status === recorded.status, `${label}: the same status with --html`);
        if (!check(fs.existsSync(page), `${label}: the page is written`))
            continue;
        const data = runData(page);
        const run = new StepData.Run(data);
        checkDeltas(label, data);
        check(data.format === 1 && data.source === "playground" && data.title === `playground ${name}` &&
              data.end === null, `${label}: the run's header`);
        check(run.steps[0].command === "" && run.steps[0].output === "", `${label}: step 0 before any command`);
        const last = run.count - 1;
        if (run.steps[last].command !== "model" || run.steps[last - 1].command !== "draw")
            continue; /* the script ended inside a dialogue: draw and model were read as its values */
        const views = run.views(last);
        const printed = run.steps[last].output;
        check(JSON.stringify(views[0].model) === JSON.stringify(JSON.parse(printed)),
              `${label}: the last step's model is what model printed`, `${JSON.stringify(views[0].model)}\n${printed}`);
        check(StepData.text(run.views(last - 1)[0]) + "\n" === run.steps[last - 1].output,
              `${label}: the text picture is what draw printed`,
              `${StepData.text(run.views(last - 1)[0])}\n---\n${run.steps[last - 1].output}`);
        const commands = script.split(/\r?\n/).filter((l) => l.trim() && !l.trim().startsWith("#"));
        check(run.count - 1 <= commands.length, `${label}: at most one step per line`);
    }
}

/* A random session with model after every command (after the line first,
 * when given): every step's resolved model is the model printed just after
 * it, and the session prints the same with and without --html (the same
 * node ids: the recorder's memory does not change what the allocator hands
 * to the structure). */
function randomChain(name, commandOf, count, first = "", seed = 7) {
    const random = (n) => (seed = (seed * 1103515245 + 12345) % 2147483648) % n;
    let script = first;
    for (let i = 0; i < count; i++)
        script += commandOf(random) + "model\n";
    const label = `${name}: ${count} random commands${first ? " after " + first.trim() : ""}`;
    const page = path.join(work, `${name}-chain.html`);
    const plain = play(name, script);
    const recorded = play(name, script, ["--html", page]);
    check(Buffer.compare(plain.stdout, recorded.stdout) === 0, `${label}: the same output (node ids) with --html`);
    const data = runData(page);
    checkDeltas(label, data);
    const run = new StepData.Run(data);
    const before = first ? 1 : 0; /* the step of the line first */
    let bad = 0;
    for (let k = 2 + before; k < run.count; k += 2) {
        if (run.steps[k].command !== "model")
            continue;
        const want = JSON.stringify(JSON.parse(run.steps[k].output));
        if (JSON.stringify(run.views(k - 1)[0].model) !== want || JSON.stringify(run.views(k)[0].model) !== want)
            bad++;
    }
    check(run.count === 2 * count + 1 + before && bad === 0, `${label}, every delta resolves to the model printed`,
          `${bad} steps differ, ${run.count} steps`);
    return run;
}
if (built.includes("rbtree")) {
    randomChain("rbtree", (r) => (r(3) ? "insert " : "remove ") + r(60) + "\n", 300);
    /* traced, and a session where a recorder that took and gave back
     * blocks at every step made a new node's address (and id) differ */
    randomChain("rbtree", (r) => (r(3) ? "insert " : "remove ") + r(80) + "\n", 400, "trace on\n", 3);
}
if (built.includes("sll"))
    randomChain("sll", (r) => ["insert_end\n" + r(50) + "\n", "insert_begin\n" + r(50) + "\n",
                               "delete_n_pos " + (1 + r(6)) + "\n", "insert_middle\n" + r(9) + "\n"][r(4)], 120);
if (built.includes("dlist"))
    randomChain("dlist", (r) => ["first_node 'a'\n", "insert_before_pos 1 '" + "xyz<"[r(4)] + "'\n",
                                 "delete_penul\n"][r(3)], 80);

/* The same script twice: the same page, byte for byte; refusals are steps
 * that change nothing, and their page is still written. */
for (const name of built.filter((n) => ["sll", "rbtree", "queue", "bits"].includes(n))) {
    const script = {
        sll: "insert_end\n1\ninsert_end\n5\nbogus\ninsert_end 7\ndelete_n_pos 9\ninsert_begin\n0\n",
        rbtree: "insert 20\ninsert 10\nremove 99\nfix_insert_violations 7\ninsert 30\nrotate_left 30\n",
        queue: "enqueue 5\ndequeue\nfrobnicate\ndequeue\nenqueue x\n",
        bits: "set 0xF0\ninvert 7 4\nset\nbogus\n",
    }[name];
    const a = path.join(work, `${name}-a.html`), b = path.join(work, `${name}-b.html`);
    const first = play(name, script, ["--html", a]);
    play(name, script, ["--html", b]);
    check(fs.existsSync(a) && fs.readFileSync(a).equals(fs.readFileSync(b)), `${name}: the same script gives the same page`);
    const withAddresses = path.join(work, `${name}-addresses.html`);
    play(name, script, ["--addresses", "--html", withAddresses]);
    checkDeltas(`${name} --addresses`, runData(withAddresses));
    check(first.status === 1, `${name}: a script with refusals still exits 1`);
    const run = new StepData.Run(runData(a));
    let refusedSteps = 0;
    for (let k = 1; k < run.count; k++) {
        if (!run.steps[k].refused)
            continue;
        refusedSteps++;
        check(JSON.stringify(run.views(k)[0].model) === JSON.stringify(run.views(k - 1)[0].model) &&
              StepData.text(run.views(k)[0]) === StepData.text(run.views(k - 1)[0]) &&
              new RegExp("^" + run.steps[k].command.split(" ")[0] + ": ").test(run.steps[k].output),
              `${name}: refused step ${k} (${run.steps[k].command}) changes nothing and shows its refusal`,
              run.steps[k].output);
    }
    check(refusedSteps >= 2, `${name}: the refusals are steps of the page`, `${refusedSteps} refused steps`);
}

/* A page that cannot be written: said on standard error, status 1, the
 * session otherwise as without --html. */
if (built.length) {
    const name = built.includes("rbtree") ? "rbtree" : built[0];
    const script = name === "rbtree" ? "insert 1\n" : "draw\n";
    const plain = play(name, script);
    const failed = play(name, script, ["--html", path.join(work, "no-such-dir", "page.html")]);
    check(failed.status === 1 && /could not write the page '.*no-such-dir\/page\.html'/.test(failed.stderr) &&
          Buffer.compare(plain.stdout, failed.stdout) === 0 && plain.status === 0,
          `${name}: a page that cannot be written is reported and fails the run`, String(failed.stderr));
}

fs.rmSync(work, { recursive: true, force: true });
console.log(`${passed} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
