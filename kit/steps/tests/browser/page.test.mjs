// The step-through page in headless Chromium (Debian's chromium, driven by
// playwright-core; no browser is downloaded): pages written by the staged
// dist/bin/playground --html, and a program run written from the staged
// template.
//
// usage: STEPS_DIST=/path/to/dist node --test page.test.mjs
//        (STEPS_CHROMIUM: the browser, /usr/bin/chromium by default)
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import AxeBuilder from "@axe-core/playwright";
import { buildPages } from "./pages.mjs";

const dist = process.env.STEPS_DIST;
const work = fs.mkdtempSync(path.join(os.tmpdir(), "steps-browser-"));
let browser, pages;

before(async () => {
    pages = buildPages(dist, work);
    browser = await chromium.launch({ executablePath: process.env.STEPS_CHROMIUM || "/usr/bin/chromium",
                                      args: ["--no-sandbox"] });
});

after(async () => {
    await browser?.close();
    fs.rmSync(work, { recursive: true, force: true });
});

/* Opens a page at a step with the network cut off; every request the page
 * makes is noted. */
async function open(name, step) {
    const context = await browser.newContext({ offline: true });
    const page = await context.newPage();
    const requests = [], errors = [];
    page.on("request", (r) => requests.push(r.url()));
    page.on("pageerror", (e) => errors.push(e.message));
    const url = pathToFileURL(pages[name]).href;
    await page.goto(url + (step === undefined ? "" : `#step=${step}`));
    await page.waitForSelector("body[data-problems=ready]");
    return { page, requests, errors, url, close: () => context.close() };
}

const spoken = (page) => page.locator("[aria-live]:not([aria-live=off])").innerText();
const stepOf = async (page) => Number(await page.locator("body").getAttribute("data-step"));

test("the acceptance run: steps 2 and 3 read aloud as the playground drew them", async () => {
    const { page, close } = await open("acceptance", 2);
    assert.equal(await spoken(page), "head -> [1] -> [5] -> NULL");
    await page.goto(page.url().replace(/#.*/, "#step=3"));
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    assert.equal(await spoken(page), "head -> [0] -> [1] -> [5] -> NULL");
    assert.equal(await page.locator("#command").innerText(), "insert_begin");
    assert.match(await page.locator("#output").innerText(), /Enter The Data:/);
    assert.match(await page.locator("#changes").innerText(), /typed: 0/);
    await close();
});

test("the page asks for nothing but its own file", async () => {
    for (const name of ["acceptance", "rbtree", "queue", "program"]) {
        const { requests, errors, url, close } = await open(name, 1);
        assert.deepEqual(requests.map((u) => u.replace(/#.*/, "")), [url], name);
        assert.deepEqual(errors, [], name);
        await close();
    }
});

test("arrow keys, Home, End, the buttons and the slider move through the steps, the spoken text follows",
     async () => {
    const { page, close } = await open("acceptance");
    const texts = ["head -> NULL", "head -> [1] -> NULL", "head -> [1] -> [5] -> NULL",
                   "head -> [0] -> [1] -> [5] -> NULL"];
    const at = async (n) => {
        assert.equal(await stepOf(page), n);
        assert.equal(await spoken(page), texts[n]);
        assert.equal(new URL(page.url()).hash, `#step=${n}`);
    };
    await at(0);
    await page.keyboard.press("ArrowRight");
    await at(1);
    await page.keyboard.press("ArrowRight");
    await at(2);
    await page.keyboard.press("ArrowLeft");
    await at(1);
    await page.keyboard.press("End");
    await at(3);
    await page.keyboard.press("ArrowRight"); /* past the last step: stays */
    await at(3);
    await page.keyboard.press("Home");
    await at(0);
    await page.keyboard.press("ArrowLeft");
    await at(0);
    await page.click("#next");
    await at(1);
    await page.click("#last");
    await at(3);
    await page.click("#prev");
    await at(2);
    await page.click("#first");
    await at(0);
    await page.locator("#slider").fill("2");
    await at(2);
    await page.locator("#slider").focus(); /* the slider's own keys, one step each */
    await page.keyboard.press("ArrowRight");
    await at(3);
    await page.keyboard.press("ArrowLeft");
    await at(2);
    await close();
});

test("a reload at #step=3 opens step 3", async () => {
    const { page, close } = await open("sll", 3);
    assert.equal(await stepOf(page), 3);
    await page.keyboard.press("ArrowRight");
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    assert.equal(await stepOf(page), 4);
    assert.equal(await page.locator("#command").innerText(), "delete_n_pos 2");
    await close();
});

/* The marks of a table of steps: [page, step, selector, expected data-mark
 * ("" for none)]. */
const MARKS = [
    ["sll", 3, "rect[data-node='3']", "added"],               /* insert_end 9 */
    ["sll", 3, "rect[data-node='1']", ""],
    ["sll", 3, "rect[data-node='2']", ""],
    ["sll", 4, "rect[data-node='2']", "removed"],             /* delete_n_pos 2: [5] */
    ["sll", 4, "path[data-link='1-next']", "relinked"],       /* [1] now leads to [9] */
    ["sll", 4, "path[data-link='3-next']", ""],
    ["sll", 4, "rect[data-node='3']", ""],
    ["sll", 6, "path[data-root='head']", "relinked"],         /* insert_begin: head moves */
    ["rbtree", 2, "rect[data-node='2']", "added"],
    ["rbtree", 3, "rect[data-node='3']", "added"],            /* insert 30: rotate_left at [10] */
    ["rbtree", 3, "path[data-root='root']", "relinked"],      /* [20] is the root now */
    ["rbtree", 3, "path[data-link='2-left']", "relinked"],    /* [20]'s left is [10] */
    ["rbtree", 3, "path[data-link='1-right']", "relinked"],   /* [10]'s right is null now */
    ["rbtree", 3, "rect[data-node='1']", "recolored"],        /* [10] red, [20] black */
    ["rbtree", 3, "rect[data-node='2']", "recolored"],
    ["rbtree", 4, "rect[data-node='4']", "added"],            /* BST_insert_node 40: red under red */
    ["rbtree", 9, "rect[data-node='2']", ""],                 /* remove 20: the successor's key moves in */
    ["queue", 1, "rect[data-cell='0']", "written"],
    ["queue", 2, "rect[data-cell='1']", "written"],
    ["queue", 2, "rect[data-cell='0']", ""],
    ["queue", 2, "path[data-root='rear']", "relinked"],
    ["bits", 2, "rect[data-cell='4']", "written"],            /* invert 7 4: 0xF0 -> 0x00 */
    ["bits", 2, "rect[data-cell='3']", ""],
    ["sudoku", 2, "rect[data-cell='1']", "written"],
];

test("change marks land on the expected nodes, links and cells", async () => {
    const opened = {};
    for (const [name, step, selector, mark] of MARKS) {
        opened[name] ??= await open(name);
        const { page } = opened[name];
        await page.goto(page.url().replace(/#.*/, `#step=${step}`));
        await page.waitForFunction((n) => document.body.dataset.step === String(n), step);
        const element = page.locator(selector);
        assert.equal(await element.count(), 1, `${name} step ${step}: ${selector}`);
        assert.equal((await element.getAttribute("data-mark")) || "", mark, `${name} step ${step}: ${selector}`);
    }
    for (const o of Object.values(opened))
        await o.close();
});

test("a rotation is named at its step; a broken rule is flagged where it appears, with a jump there", async () => {
    const { page, close } = await open("rbtree", 3);
    assert.match(await page.locator("#changes").innerText(), /rotation: rotate_left/);
    await page.keyboard.press("ArrowRight");
    assert.doesNotMatch(await page.locator("#changes").innerText(), /rotation/);
    const problem = page.locator("#problems li");
    assert.equal(await problem.count(), 1);
    assert.match(await problem.innerText(), /violates "a red node has no red child": \[30\] and its child \[40\] are both red \(first at step 4\)/);
    await page.keyboard.press("End");
    await problem.locator("button").click();
    assert.equal(await stepOf(page), 4);
    assert.match(await page.locator(".view-problems").innerText(), /violates "a red node has no red child"/);
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowRight"); /* fix_insert_violations 40 repairs it */
    assert.equal(await page.locator(".view-problems li").count(), 0);
    await close();
});

test("a refused command is a step that changes nothing", async () => {
    const { page, close } = await open("sll", 5);
    assert.equal(await page.locator("#command").innerText(), "bogus");
    assert.equal(await page.locator("#refused").isVisible(), true);
    assert.equal(await page.locator("#views [data-mark]").count(), 0);
    assert.match(await page.locator("#output").innerText(), /bogus: unknown command/);
    assert.equal(await spoken(page), "head -> [1] -> [9] -> NULL");
    await close();
});

test("a program run: where it stopped, the output so far, several views, its end", async () => {
    const { page, close } = await open("program", 0);
    assert.equal(await page.locator("#where .place").innerText(), "mylist.c:7");
    assert.equal(await page.locator("figure.view").count(), 2);
    assert.match(await spoken(page), /not in scope/);
    assert.equal(await page.locator("#end").isVisible(), false);
    await page.keyboard.press("End");
    assert.equal(await page.locator("#where .source").innerText(), "    head = push(head, 2); /* <b>two</b> */");
    assert.equal(await page.locator("#output").textContent(), "start\npushed 1\n");
    assert.equal(await page.locator("#output mark").textContent(), "pushed 1\n");
    assert.match(await spoken(page), /^head -> \[1\] -> NULL\s+not in scope$/);
    assert.equal(await page.locator("rect[data-node='1']").getAttribute("data-mark"), "added");
    assert.equal(await page.locator("#end").innerText(), "exited with status 0");
    await close();
});

test("the accessibility checker finds no serious or critical violation", async () => {
    for (const name of ["acceptance", "rbtree", "queue", "bits", "sudoku", "program"]) {
        const { page, close } = await open(name, 2);
        const results = await new AxeBuilder({ page }).analyze();
        const bad = results.violations.filter((v) => v.impact === "serious" || v.impact === "critical");
        assert.deepEqual(bad.map((v) => `${v.id}: ${v.help} (${v.nodes.length})`), [], name);
        await close();
    }
});

/* The text picture of a step as the page's reader resolves it. */
const textOf = (page, n) => page.evaluate((n) =>
    StepData.read(document.getElementById("run")).views(n)[0].lines, n);

/* The lines a person sees in the text picture's box: the line elements
 * whose boxes lie in it, top to bottom. */
const linesInView = (page) => page.locator(".text-picture").evaluate((box) => {
    const area = box.getBoundingClientRect();
    return [...box.querySelectorAll(".line")]
        .map((line) => ({ rect: line.getBoundingClientRect(), text: line.textContent }))
        .filter((l) => l.rect.bottom > area.top + 1 && l.rect.top < area.bottom - 1)
        .sort((a, b) => a.rect.top - b.rect.top).map((l) => l.text);
});

test("a large text picture: the lines in view as scrolled, kept scrolled from step to step; " +
     "the aria-live element holds every line after steps and jumps", async () => {
    const { page, close } = await open("large", 300);
    const seen = async (n) => {
        const lines = await textOf(page, n);
        assert.equal(await stepOf(page), n);
        assert.equal(await spoken(page), lines.join("\n"), `step ${n}: read aloud`);
        return lines;
    };
    let lines = await seen(300);
    assert.ok(lines.length > 250, `${lines.length} lines`);
    const box = page.locator(".text-picture");
    const scrolled = async (top) => {
        await box.evaluate((el, top) => { el.scrollTop = top; }, top);
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    };
    /* each place scrolled to: a run of the text's own lines, filling the box */
    const check = async (lines, what) => {
        const { top, height, line } = await box.evaluate((el) => ({
            top: el.scrollTop, height: el.clientHeight,
            line: el.querySelector(".line").getBoundingClientRect().height }));
        const shown = await linesInView(page);
        assert.ok(shown.length >= Math.floor(height / line) - 1, `${what}: ${shown.length} lines in view`);
        const first = Math.floor(top / line);
        const at = [first - 1, first, first + 1].find((i) => i >= 0 &&
            shown.every((text, k) => lines[i + k] === text));
        assert.notEqual(at, undefined, `${what}: the lines in view are not the text's lines ${first}...`);
    };
    for (const top of [0, 2000, 4321, 1e6]) {
        await scrolled(top);
        await check(lines, `scrolled to ${top}`);
    }
    await scrolled(3000);
    const keep = await box.evaluate((el) => el.scrollTop);
    /* [key, step, whether the text is as tall as before there] */
    const moves = [["ArrowRight", 301, true], ["ArrowRight", 302, true], ["ArrowLeft", 301, true],
                   ["ArrowLeft", 300, true], ["ArrowLeft", 299, true], ["End", 380, false], ["Home", 0, false],
                   ["End", 380, false]];
    for (const [key, n, tall] of moves) {
        await page.keyboard.press(key);
        lines = await seen(n);
        if (tall)
            assert.equal(await box.evaluate((el) => el.scrollTop), keep, `${key} to ${n}: scrolled as before`);
        await check(lines, `${key} to ${n}`);
    }
    for (const n of [150, 151, 37, 299, 298, 300]) { /* the slider */
        await page.locator("#slider").fill(String(n));
        lines = await seen(n);
        await check(lines, `slider to ${n}`);
    }
    await close();
});
