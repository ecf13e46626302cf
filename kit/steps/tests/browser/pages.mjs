// Pages for the browser tests and the screenshots: playground scripts run
// through the staged dist/bin/playground with --html, and a program run
// written from the staged template (dist/share/steps/page.html), as
// stepthrough writes one.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

/* 1..count in a shuffled order (a fixed seed). */
function shuffled(count, seed) {
    const keys = Array.from({ length: count }, (_, i) => i + 1);
    for (let i = keys.length - 1; i > 0; i--) {
        seed = (seed * 1103515245 + 12345) % 2147483648;
        const j = seed % (i + 1);
        [keys[i], keys[j]] = [keys[j], keys[i]];
    }
    return keys;
}

/* name -> [structure, script]: one page per structure kind, the runs whose
 * marks the tests check step by step, and a tree of 300 keys whose text
 * picture is taller than its box (80 of them removed again). */
export const SCRIPTS = {
    acceptance: ["sll", "insert_end\n1\ninsert_end\n5\ninsert_begin\n0\n"],
    sll: ["sll", "insert_end\n1\ninsert_end\n5\ninsert_end\n9\ndelete_n_pos 2\nbogus\ninsert_begin\n0\n"],
    rbtree: ["rbtree", "insert 10\ninsert 20\ninsert 30\nBST_insert_node 40\ninsert 5\nfix_insert_violations 40\n" +
                       "insert 35\ninsert 37\nremove 20\n"],
    csll: ["csll", "add_end\n1\nadd_end\n5\nadd_end\n14\n"],
    dcll: ["dcll", "i_at_end 1\ni_at_end 5\ni_at_begin 0\ni_at_end 9\n"],
    dlist: ["dlist", "first_node 'b'\ninsert_before_num 1 'a'\ninsert_after_num 2 'c'\ndelete_num 'b'\n"],
    queue: ["queue", "enqueue 5\nenqueue 7\nenqueue 9\ndequeue\nenqueue 11\n"],
    stack: ["stack", "push 1\npush 2\npush 3\npop\n"],
    sort: ["sort", "set 4 8 1 9 2\nquicksort 0 4\n"],
    bits: ["bits", "set 0xF0\ninvert 7 4\n"],
    sudoku: ["sudoku", "set 0 0 5\nset 0 1 5\nvalidate_row 0 0\n"],
    large: ["rbtree", shuffled(300, 7).map((k) => `insert ${k}\n`).join("") +
                      shuffled(300, 11).slice(0, 80).map((k) => `remove ${k}\n`).join("")],
};

/* A program run as the stepthrough tool records it: where, output so far,
 * two watched expressions, one not in scope at first, and its end. */
export const PROGRAM_RUN = {
    format: 1, title: "stepthrough ./mylist", source: "program", end: "exited with status 0",
    steps: [
        { command: "", typed: [], output: "", refused: false, calls: [],
          where: { file: "mylist.c", line: 7, source: "    node *head = NULL;" },
          views: [{ label: "head", model: null, text: "not in scope" },
                  { label: "count", model: null, text: "not in scope" }] },
        { command: "", typed: [], output: "start\n", refused: false, calls: [],
          where: { file: "mylist.c", line: 8, source: "    head = push(head, 1);" },
          views: [{ label: "head", model: { kind: "list", label: "head", nodes: [], links: [],
                    roots: [{ name: "head", to: null }], cells: [], marked: [], problems: [] },
                    text: "head -> NULL" },
                  { label: "count", model: null, text: "not in scope" }] },
        { command: "", typed: [], output: "pushed 1\n", refused: false, calls: [],
          where: { file: "mylist.c", line: 9, source: "    head = push(head, 2); /* <b>two</b> */" },
          views: [{ label: "head", model_delta: { nodes: [[0, 0, [{ id: 1, value: 1 }]]],
                    links: [[0, 0, [{ from: 1, to: null, name: "next" }]]],
                    roots: [[0, 1, [{ name: "head", to: 1 }]]] },
                    text_delta: [[0, 1, ["head -> [1] -> NULL"]]] },
                  { label: "count", model: null, text: "not in scope" }] },
    ],
};

export function buildPages(dist, dir) {
    fs.mkdirSync(dir, { recursive: true });
    const pages = {};
    for (const [name, [structure, script]] of Object.entries(SCRIPTS)) {
        const file = path.join(dir, `${name}.html`);
        const r = spawnSync(path.join(dist, "bin", "playground"), [structure, "--html", file],
                            { input: script, encoding: "utf8", maxBuffer: 1 << 28 });
        if (!fs.existsSync(file))
            throw new Error(`playground ${structure} wrote no page (status ${r.status}): ${r.stderr}`);
        pages[name] = file;
    }
    const template = fs.readFileSync(path.join(dist, "share", "steps", "page.html"), "utf8");
    const data = JSON.stringify(PROGRAM_RUN).replace(/</g, "\\u003c");
    pages.program = path.join(dir, "program.html");
    fs.writeFileSync(pages.program, template.replace("@RUN@", () => data));
    return pages;
}
