#!/usr/bin/env node
// Benchmark of a large step-through page: the red-black tree playground
// inserting 5,000 keys and removing them again (10,000 steps), recorded with
// --html, then opened in headless Chromium (Debian's chromium).
//
// Prints: the run's time without and with --html, side by side; the page's
// size; the time to the first picture (opening at step 0 and at the last
// step); the time per step (median and maximum) stepping forward with the
// right arrow key through the largest trees and back, and jumping to random
// steps with the slider.
//
// usage: node kit/steps/bench/rbtree_page.mjs DIST [KEYS]
//        node kit/steps/bench/rbtree_page.mjs --pages PAGE... [--keys KEYS]
//        (run from a checkout whose kit/steps/tests/browser has its npm
//        packages, which scripts/setup.sh installs)
//        node kit/steps/bench/rbtree_page.mjs --runs DIST... [--keys KEYS] [--repeat N]
// With --pages, pages recorded already (of KEYS keys, 5000 by default; the
// same run in templates to compare, say) are measured one after the other
// in the same browser, and nothing is run.
// With --runs, only the run is timed, side by side, N times (3 by default)
// in turn: without --html (the last DIST's playground), then with --html on
// each DIST (builds to compare: a tree such as build/x86_64 or a dist/);
// prints each one's times and median, the load average before and after,
// and whether the pages the DISTs recorded are the same bytes. No browser.
import { spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

const args = process.argv.slice(2);
const option = (name, otherwise) => (args.includes(name) ? Number(args[args.indexOf(name) + 1]) : otherwise);
const valued = ["--keys", "--repeat"]; /* options followed by a value */
const listed = ["--pages", "--runs"].includes(args[0])
    ? args.slice(1).filter((a, i, all) => !valued.includes(a) && !valued.includes(all[i - 1]))
    : null;
const given = args[0] === "--pages" ? listed : null;
const dist = path.resolve(given || args[0] === "--runs" ? "dist" : args[0] || "dist");
const keys = listed ? option("--keys", 5000) : Number(args[1] || 5000);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "steps-bench-"));

/* 1..keys in a shuffled order (a fixed seed), inserted, then removed in
 * another order. */
let seed = 12345;
const random = (n) => (seed = (seed * 1103515245 + 12345) % 2147483648) % n;
function shuffled() {
    const a = Array.from({ length: keys }, (_, i) => i + 1);
    for (let i = a.length - 1; i > 0; i--) {
        const j = random(i + 1);
        [a[i], a[j]] = [a[j], a[i]];
    }
    return a;
}
const script = shuffled().map((k) => `insert ${k}\n`).join("") + shuffled().map((k) => `remove ${k}\n`).join("");

function timed(extra, from = dist) {
    const start = process.hrtime.bigint();
    const r = spawnSync(path.join(from, "bin", "playground"), ["rbtree", ...extra],
                        { input: script, stdio: ["pipe", "ignore", "pipe"], maxBuffer: 1 << 30 });
    if (r.status !== 0)
        throw new Error(`playground rbtree ${extra.join(" ")}: status ${r.status}: ${r.stderr}`);
    return Number(process.hrtime.bigint() - start) / 1e9;
}

if (args[0] === "--runs") {
    const builds = listed.map((d) => path.resolve(d));
    const repeat = option("--repeat", 3);
    const median = (t) => [...t].sort((a, b) => a - b)[Math.floor(t.length / 2)];
    const load = () => os.loadavg().map((l) => l.toFixed(2)).join(" ");
    console.log(`load average before: ${load()}`);
    const plain = [], recorded = builds.map(() => []);
    for (let r = 0; r < repeat; r++) {
        plain.push(timed([], builds[builds.length - 1]));
        builds.forEach((b, i) => recorded[i].push(timed(["--html", path.join(work, `page-${i}.html`)], b)));
    }
    console.log(`load average after: ${load()}`);
    const times = (t) => `median ${median(t).toFixed(1)} s (${t.map((x) => x.toFixed(1)).join(", ")})`;
    console.log(`run of ${2 * keys} commands without --html: ${times(plain)}`);
    builds.forEach((b, i) => console.log(`with --html, ${b}: ${times(recorded[i])}, page ` +
                                         `${fs.statSync(path.join(work, `page-${i}.html`)).size} bytes`));
    const first = fs.readFileSync(path.join(work, "page-0.html"));
    const same = builds.every((b, i) => first.equals(fs.readFileSync(path.join(work, `page-${i}.html`))));
    console.log(same ? "the pages are the same bytes" : "the pages differ");
    fs.rmSync(work, { recursive: true, force: true });
    process.exit(same ? 0 : 1);
}

let pages = given;
if (!pages) {
    const page = path.join(work, "rbtree.html");
    const plain = timed([]);
    const recorded = timed(["--html", page]);
    const size = fs.statSync(page).size;
    console.log(`run of ${2 * keys} commands: ${plain.toFixed(1)} s without --html, ${recorded.toFixed(1)} s with it`);
    console.log(`page: ${(size / 1e6).toFixed(2)} MB (${Math.round(size / (2 * keys + 1))} bytes a step)`);
    pages = [page];
}

const stats = (samples) => {
    const s = [...samples].sort((a, b) => a - b);
    return `median ${s[Math.floor(s.length / 2)].toFixed(2)} ms, max ${s[s.length - 1].toFixed(2)} ms ` +
           `(${s.length} steps)`;
};

const require = createRequire(path.join(here, "..", "tests", "browser", "package.json"));
const { chromium } = require("playwright-core");
const browser = await chromium.launch({ executablePath: process.env.STEPS_CHROMIUM || "/usr/bin/chromium",
                                        args: ["--no-sandbox"] });
for (const page of pages) {
    if (pages.length > 1)
        console.log(`${page}:`);
    const url = pathToFileURL(page).href;
    for (const at of [0, 2 * keys]) {
        const tab = await browser.newPage({ viewport: { width: 1280, height: 900 } });
        await tab.goto(`${url}#step=${at}`, { waitUntil: "commit" });
        await tab.waitForSelector("body[data-ready]");
        /* the first picture: the page's script has drawn it; the next frame shows it */
        const first = await tab.evaluate(() => new Promise((done) =>
            requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now())))));
        console.log(`first picture at step ${at}: ${first.toFixed(0)} ms after navigation`);
        await tab.close();
    }

    const tab = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    await tab.goto(`${url}#step=${keys - 300}`);
    await tab.waitForSelector("body[data-problems=ready]");
    /* Each step: the key press handled, style and layout done, the frame painted. */
    const press = (count, key) => tab.evaluate(async ([count, key]) => {
        const samples = [];
        for (let i = 0; i < count; i++) {
            const start = performance.now();
            document.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
            await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
            samples.push(performance.now() - start);
        }
        return samples;
    }, [count, key]);
    const stepping = await press(600, "ArrowRight");
    console.log(`stepping forward through steps ${keys - 300}..${keys + 300} (the largest trees): ${stats(stepping)}`);
    const back = await press(300, "ArrowLeft");
    console.log(`stepping back: ${stats(back)}`);
    const jumps = await tab.evaluate(async ([count, last]) => {
        const slider = document.getElementById("slider");
        const samples = [];
        let seed = 99;
        for (let i = 0; i < count; i++) {
            seed = (seed * 1103515245 + 12345) % 2147483648;
            const start = performance.now();
            slider.value = String(seed % (last + 1));
            slider.dispatchEvent(new Event("input", { bubbles: true }));
            await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
            samples.push(performance.now() - start);
        }
        return samples;
    }, [100, 2 * keys]);
    console.log(`jumping to random steps with the slider: ${stats(jumps)}`);
}
await browser.close();
fs.rmSync(work, { recursive: true, force: true });
