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
// With --pages, pages recorded already (of KEYS keys, 5000 by default; the
// same run in templates to compare, say) are measured one after the other
// in the same browser, and nothing is run.
import { spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "..", "tests", "browser", "package.json"));
const { chromium } = require("playwright-core");

const args = process.argv.slice(2);
const given = args[0] === "--pages" ? args.slice(1).filter((a, i, all) => a !== "--keys" && all[i - 1] !== "--keys")
                                    : null;
const dist = path.resolve(given ? "dist" : args[0] || "dist");
const keys = Number(given ? (args.includes("--keys") ? args[args.indexOf("--keys") + 1] : 5000) : args[1] || 5000);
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

function timed(extra) {
    const start = process.hrtime.bigint();
    const r = spawnSync(path.join(dist, "bin", "playground"), ["rbtree", ...extra],
                        { input: script, stdio: ["pipe", "ignore", "pipe"], maxBuffer: 1 << 30 });
    if (r.status !== 0)
        throw new Error(`playground rbtree ${extra.join(" ")}: status ${r.status}: ${r.stderr}`);
    return Number(process.hrtime.bigint() - start) / 1e9;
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
