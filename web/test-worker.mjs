// The page's worker in headless Chromium, spoken to through its messages:
// many runs with long arguments leave the module whole, arguments beyond a
// command line are refused, the pictures' numbers are thinned without
// losing an extreme (and exact where nothing is thinned), a text too long
// to keep shows its ends and is made again whole, progress comes, and the
// page's main thread never blocks for long on a large request.
// Usage: node test-worker.mjs PAGE NATIVE_EXPLORE SCRATCH NODE_MODULES
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [pageFile, nativeGiven, scratch, nodeModules] = process.argv.slice(2);
if (!nodeModules) {
  console.error("usage: node test-worker.mjs PAGE NATIVE_EXPLORE SCRATCH NODE_MODULES");
  process.exit(2);
}
const native = resolve(nativeGiven);
const require = createRequire(join(resolve(nodeModules), "noop.js"));
const { chromium } = require("playwright-core");

let failures = 0;
function check(ok, what, detail) {
  console.log(ok ? `ok   ${what}` : `FAIL ${what}${detail ? `\n     ${detail}` : ""}`);
  if (!ok) failures++;
}

function nativeRun(args) {
  const dir = join(scratch, "native");
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const r = spawnSync(native, args, { cwd: dir, encoding: "latin1", maxBuffer: 1 << 30 });
  const file = join(dir, "filemoje.txt");
  return { out: r.stdout, err: r.stderr, status: r.status, records: existsSync(file) ? readFileSync(file, "latin1") : null };
}

// The numbers of a table's data lines, as Number() reads each field.
function fieldsOf(text) {
  return text.split("\n").filter((l) => l !== "" && !l.startsWith("#")).map((l) => l.trim().split(/\s+/).map(Number));
}

const flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];
if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
rmSync(scratch, { recursive: true, force: true });
mkdirSync(join(scratch, "profile"), { recursive: true });
const context = await chromium.launchPersistentContext(join(scratch, "profile"), {
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: flags, headless: true,
  viewport: { width: 1100, height: 900 },
});
await context.addInitScript(() => {
  window.longTasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longTasks.push({ start: e.startTime, duration: e.duration });
  }).observe({ type: "longtask", buffered: true });
});
const page = context.pages()[0] || (await context.newPage());
const problems = [];
page.on("pageerror", (e) => problems.push(e.message));
await page.goto(pathToFileURL(resolve(pageFile)).href);
await page.waitForFunction(() => Number(document.body.dataset.runs || 0) >= 1 && document.body.dataset.state !== "busy", null, { timeout: 120000 });

// A worker of the page's own source, and its messages.
await page.evaluate(() => {
  const source = document.getElementById("worker-source").textContent;
  window.testWorker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
  window.testId = 0;
  // The reply to one run, with the progress before it; texts read whole.
  window.ask = (args, extra = {}) => new Promise((resolve) => {
    const id = ++window.testId;
    const progress = [];
    window.testWorker.onmessage = async (e) => {
      const m = e.data;
      if (m.id !== id) return;
      if (m.type === "progress") {
        progress.push({ phase: m.phase, count: m.count, fraction: m.fraction, at: m.at });
        return;
      }
      const reply = { type: m.type, status: m.status, err: m.err, progress, numbers: m.numbers, view: m.out, recordsView: m.records };
      if (m.outBlob) reply.out = await m.outBlob.text();
      if (m.recordsBlob) reply.records = await m.recordsBlob.text();
      if (m.numbers) {
        // Float64Arrays as plain lists, NaN and infinities as strings.
        const plain = (a) => Array.from(a, (v) => (Number.isFinite(v) ? v : String(v)));
        const n = m.numbers;
        reply.numbers = n.blocks ? { columns: n.columns, rows: n.rows, thinned: n.thinned, blocks: n.blocks.map((b) => b.map(plain)) }
          : { x: plain(n.x), s: plain(n.s), exp: plain(n.exp), err: plain(n.err), rows: n.rows, thinned: n.thinned };
      }
      resolve(reply);
    };
    window.testWorker.postMessage({ type: "run", id, args, results: args[0] === "sweep" ? "filemoje.txt" : null, ...extra });
  });
  // One text of a run made again, read whole.
  window.save = (args, stream) => new Promise((resolve) => {
    const id = ++window.testId;
    window.testWorker.onmessage = async (e) => {
      if (e.data.id !== id) return;
      resolve({ type: e.data.type, status: e.data.status, text: e.data.blob ? await e.data.blob.text() : null });
    };
    window.testWorker.postMessage({ type: "save", id, args, results: args[0] === "sweep" ? "filemoje.txt" : null, stream });
  });
});
const ask = (args, extra) => page.evaluate(([a, x]) => window.ask(a, x), [args, extra]);

// Long arguments, run after run, leave the module as it was: the default
// sweep is still the native one, byte for byte.
{
  const long = "1".repeat(100 * 1024);
  let refused = 0;
  for (let i = 0; i < 200; i++) {
    const r = await ask(["sweep", `--from=${long}`]);
    if (r.type === "done" && r.status === 2) refused++;
  }
  const n = nativeRun(["sweep", `--from=${long}`]);
  check(refused === 200 && n.status === 2, "200 runs with a 100 KB argument are each refused as the command line refuses it", `${refused} refused`);
  const r = await ask(["sweep"]);
  const d = nativeRun(["sweep"]);
  check(r.type === "done" && r.status === 0 && r.out === d.out && r.records === d.records, "after them the default sweep is the native one", `${r.type} ${r.status} ${r.err}`);
}

// What no command line can hold is refused before the run.
for (const [what, args, message] of [
  ["a 10 MB argument", ["value", "1".repeat(10 << 20)],
    `taylor-explore: the argument list is too long (${(10 << 20) + 1 + 6 + 15} bytes; a command line holds at most 2097152, and one argument at most 131072)\n`],
  ["2 MB in all", ["value", ...Array.from({ length: 17 }, () => "1".repeat(128 * 1024 - 1))],
    `taylor-explore: the argument list is too long (${17 * 128 * 1024 + 6 + 15} bytes; a command line holds at most 2097152, and one argument at most 131072)\n`],
  ["a NUL", ["value", "0.5\u00002"], "taylor-explore: an argument holds a NUL character, which no command line can hold\n"],
]) {
  const r = await ask(args);
  check(r.type === "done" && r.status === 2 && r.err === message && r.out === undefined, `${what} is refused`, `${r.type} ${r.status} ${JSON.stringify(r.err)}`);
}
{
  const fits = await ask(["value", "--steps=4", "--", `0.5${" ".repeat(0)}`]);
  check(fits.status === 0 && fits.out === nativeRun(["value", "--steps=4", "--", "0.5"]).out, "arguments within the bounds run");
}

// A text longer than the worker keeps: its view is its first and last 200
// lines with their count, it has no Blob, and a save makes it again whole.
{
  const args = ["sweep", "--by=0.0005"];
  const n = nativeRun(args);
  const r = await ask(args, { keep: 0 });
  const ends = (text) => {
    const lines = text.split("\n").slice(0, -1);
    return { head: lines.slice(0, 200).join("\n") + "\n", tail: lines.slice(-200).join("\n") + "\n", lines: lines.length, size: text.length };
  };
  for (const [what, view, text] of [["output", r.view, n.out], ["results file", r.recordsView, n.records]]) {
    const want = ends(text);
    check(r.status === 0 && view && view.head === want.head && view.tail === want.tail && view.lines === want.lines &&
      view.size === want.size && view.omitted === want.lines - 400, `a long ${what} not kept: its view is its ends and its count`,
      view && JSON.stringify({ lines: view.lines, size: view.size, head: view.head.slice(0, 40), tail: view.tail.slice(-40) }));
  }
  check(r.out === undefined && r.records === undefined, "and neither text is kept as a Blob");
  for (const [stream, text] of [["out", n.out], ["records", n.records]]) {
    const saved = await page.evaluate(([a, s]) => window.save(a, s), [args, stream]);
    check(saved.type === "saved" && saved.status === 0 && saved.text === text, `a save makes the ${stream} text again, byte for byte`,
      `${saved.type} ${saved.status} ${saved.text && saved.text.length} against ${text.length}`);
  }
}

// Nothing thinned: the numbers are the text's, exactly.
{
  const args = ["convergence", "--at=-20", "--at=1", "--max-steps=60"];
  const r = await ask(args);
  const rows = fieldsOf(nativeRun(args).out);
  const got = [];
  for (const b of r.numbers.blocks) for (let i = 0; i < b[0].length; i++) got.push(b.map((c) => c[i]));
  const same = got.length === rows.length && got.every((row, i) => row.every((v, c) => Object.is(typeof v === "string" ? Number(v) : v, rows[i][c])));
  check(!r.numbers.thinned && same, "unthinned numbers equal the text's", `${got.length} rows against ${rows.length}`);
}

// Thinned: a few points a pixel column, the first and last point and every
// series' least and greatest value kept.
{
  const width = 200;
  const args = ["sweep", "--by=0.00002"];
  const r = await ask(args, { width });
  const n = nativeRun(args);
  const records = fieldsOf(n.records);
  const exp = n.out.split("\n").filter((l) => l.startsWith("Wynik: ")).map((l) => Number(l.split("math: ")[1]));
  const full = { x: records.map((f) => f[0]), s: records.map((f) => f[1]), err: records.map((f) => f[3]), exp };
  const t = r.numbers;
  const extremes = (a) => [Math.min(...a), Math.max(...a)];
  const kept = ["s", "err", "exp"].every((k) => extremes(t[k]).join() === extremes(full[k]).join());
  let rising = true;
  for (let i = 1; i < t.x.length; i++) if (t.x[i] < t.x[i - 1]) rising = false;
  check(t.thinned && t.rows === records.length && t.x.length <= 2 * width * 5 && t.x.length >= width, `thinned to ${t.x.length} points for ${width} pixels from ${t.rows}`);
  check(kept && rising && t.x[0] === full.x[0] && t.x.at(-1) === full.x.at(-1), "thinning keeps each series' extremes, the ends and the order");
  // Every point kept is a point of the run, or an extreme of its column
  // placed at the middle of its bucket: its value one of the run's.
  const values = new Set(full.err);
  check(t.err.every((v) => values.has(v)), "the thinned error values are the run's own");
}

// A table thinned along its rising column (n, where x stays): the error's
// extremes kept, read within 4 units in the last place (the fast reading
// of a thinned block rounds twice: the 17 digits, then the power of ten).
{
  const args = ["convergence", "--at=1", "--max-steps=100000"];
  const r = await ask(args, { width: 100 });
  const rows = fieldsOf(nativeRun(args).out);
  const b = r.numbers.blocks[0];
  const col = r.numbers.columns.indexOf("exp(x)-S");
  const near = (a, w) => Math.abs(a - w) <= 4 * Number.EPSILON * Math.abs(w) || a === w;
  const wantMax = Math.max(...rows.map((f) => f[3]));
  const wantMin = Math.min(...rows.map((f) => f[3]));
  let rising = true;
  for (let i = 1; i < b[1].length; i++) if (b[1][i] < b[1][i - 1]) rising = false;
  check(r.numbers.thinned && b[1].length <= 1000 && rising && b[1][0] === 0 && b[1].at(-1) === 100000,
    "a table is thinned along its step counts", `${b[1].length} points`);
  check(near(Math.max(...b[col]), wantMax) && near(Math.min(...b[col]), wantMin), "a thinned table keeps its extremes");
}

// A table's columns are the words of its column line; its first line, the
// call, names none.
{
  const r = await ask(["curves", "--steps=1,2", "--to=-0.5"], { width: 100 });
  check(JSON.stringify(r.numbers.columns) === JSON.stringify(["x", "exp", "S_1", "S_2"]),
    "a table's columns come from its column line, not from its call", JSON.stringify(r.numbers.columns));
}

// Progress while the run goes on and while the numbers are made ready.
{
  const r = await ask(["sweep", "--by=0.000002"], { width: 1000, expect: { from: -1, to: 1 } });
  const running = r.progress.filter((p) => p.phase === "run");
  const fractions = running.map((p) => p.fraction);
  const ordered = fractions.every((f, i) => f >= 0 && f <= 1 && (i === 0 || f >= fractions[i - 1]));
  check(r.status === 0 && running.length >= 2 && ordered && running.every((p) => p.count > 0 && p.at !== null),
    "a million-point sweep reports its fraction as it goes", JSON.stringify(running.slice(0, 3)));
  check(r.progress.at(-1).phase === "pictures", "and then that its pictures are being made ready");
}

// The page itself: no main-thread task over 100 ms during large requests.
for (const fragment of ["#sweep&by=0.000002", `#curves&steps=${Array.from({ length: 2000 }, (_, i) => i + 1).join(",")}`]) {
  const since = await page.evaluate(() => performance.now());
  const before = await page.evaluate(() => Number(document.body.dataset.runs || 0));
  await page.evaluate((f) => { location.hash = f; }, fragment);
  await page.waitForFunction((b) => Number(document.body.dataset.runs || 0) > b && document.body.dataset.state !== "busy", before, { timeout: 240000 });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
  const state = await page.evaluate(() => document.body.dataset.state);
  const longest = await page.evaluate((s) => Math.max(0, ...window.longTasks.filter((t) => t.start >= s).map((t) => t.duration)), since);
  check(state === "done" && longest <= 100, `${fragment.slice(0, 30)}: the longest main-thread task ${longest.toFixed(0)} ms`, state);
}

check(problems.length === 0, "no page errors", problems.join("\n     "));
await context.close();
console.log(failures ? `${failures} check(s) failed` : "all checks passed");
process.exit(failures ? 1 : 0);
