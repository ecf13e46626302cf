// A page written by stepthrough, in headless Chromium (Debian's chromium,
// driven by the playwright-core the page's own browser tests install in
// kit/steps/tests/browser; no browser is downloaded): it loads from file://
// with the network cut off, asks for nothing but its own file, and at its
// last step (the End key) the aria-live element reads the last step's
// picture.
//
// usage: node browser_check.mjs MODULES PAGE TEXT
//   MODULES: the node_modules folder holding playwright-core
//   TEXT: what the aria-live element must hold at the last step
// Exits 0 when it does, 1 otherwise (one line saying what it holds).
import path from "node:path";
import { pathToFileURL } from "node:url";

const [modules, file, want] = process.argv.slice(2);
const playwright = pathToFileURL(path.join(modules, "playwright-core", "index.mjs")).href;
const { chromium } = await import(playwright);
const browser = await chromium.launch({
    executablePath: process.env.STEPS_CHROMIUM || "/usr/bin/chromium", args: ["--no-sandbox"] });
let failed = [];
try {
    const context = await browser.newContext({ offline: true });
    const page = await context.newPage();
    const requests = [], errors = [];
    page.on("request", (r) => requests.push(r.url().replace(/#.*/, "")));
    page.on("pageerror", (e) => errors.push(e.message));
    const url = pathToFileURL(file).href;
    await page.goto(url);
    await page.waitForSelector("body[data-ready]");
    await page.keyboard.press("End");
    const position = await page.locator("#position").innerText(); // "step N of LAST"
    const last = Number(position.split(" of ")[1]);
    const step = Number(await page.locator("body").getAttribute("data-step"));
    const spoken = await page.locator("[aria-live]:not([aria-live=off])").innerText();
    if (step !== last)
        failed.push(`End went to step ${step}, not the last step ${last}`);
    if (spoken !== want)
        failed.push(`the aria-live element holds ${JSON.stringify(spoken)}, ` +
                    `not ${JSON.stringify(want)}`);
    if (requests.some((u) => u !== url))
        failed.push(`the page asked for ${JSON.stringify(requests)}`);
    if (errors.length)
        failed.push(`the page's script failed: ${errors.join("; ")}`);
    await context.close();
} finally {
    await browser.close();
}
for (const line of failed)
    console.log("FAIL " + line);
console.log(failed.length ? `${failed.length} failures` : "the last step reads aloud: " + want);
process.exit(failed.length ? 1 : 0);
