#!/usr/bin/env node
// Takes the README's screenshots: one step of a page per structure kind,
// written as kit/steps/screenshots/NAME.png (the pages of pages.mjs, made
// with the staged dist/).
//
// usage: node kit/steps/tests/browser/screenshots.mjs DIST
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { buildPages } from "./pages.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const out = path.join(here, "..", "..", "screenshots");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "steps-shots-"));
const pages = buildPages(path.resolve(process.argv[2] || "dist"), work);
/* name -> the step shown */
const SHOTS = { sll: 4, csll: 3, dcll: 4, dlist: 4, queue: 5, stack: 4, rbtree: 3, sort: 2, bits: 2,
                sudoku: 3, program: 2 };

fs.mkdirSync(out, { recursive: true });
const browser = await chromium.launch({ executablePath: process.env.STEPS_CHROMIUM || "/usr/bin/chromium",
                                        args: ["--no-sandbox"] });
const page = await browser.newPage({ viewport: { width: 900, height: 600 } });
for (const [name, step] of Object.entries(SHOTS)) {
    await page.goto(`${pathToFileURL(pages[name]).href}#step=${step}`);
    await page.waitForSelector("body[data-problems=ready]");
    await page.screenshot({ path: path.join(out, `${name}.png`), fullPage: true });
    console.log(`wrote ${path.join(out, `${name}.png`)}`);
}
await browser.close();
fs.rmSync(work, { recursive: true, force: true });
