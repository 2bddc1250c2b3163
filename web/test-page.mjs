// The page in headless Chromium, opened from file:// with every request
// outside the page refused: its texts against the native taylor-explore's
// bytes, its fields against the command's own, the pictures' series, the
// slider, refusals and failures, the address and the history, a cancelled
// long sweep, axe-core, no console errors, and a screenshot for the README.
// Usage: node test-page.mjs PAGE NATIVE_EXPLORE SCRATCH NODE_MODULES [SCREENSHOT]
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, rmSync, existsSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [pageFile, nativeGiven, scratch, nodeModules, screenshot] = process.argv.slice(2);
if (!nodeModules) {
  console.error("usage: node test-page.mjs PAGE NATIVE_EXPLORE SCRATCH NODE_MODULES [SCREENSHOT]");
  process.exit(2);
}
const native = resolve(nativeGiven || "");
const require = createRequire(join(resolve(nodeModules), "noop.js"));
const { chromium } = require("playwright-core");
const { COMMANDS } = require(resolve(new URL(".", import.meta.url).pathname, "commands.js"));

let failures = 0;
function check(ok, what, detail) {
  if (ok) {
    console.log(`ok   ${what}`);
  } else {
    failures++;
    console.log(`FAIL ${what}${detail ? `\n     ${detail}` : ""}`);
  }
}

// The first place where two texts differ, to show in a failure.
function difference(a, b) {
  if (a === null || b === null) return `${a === null ? "no text" : "a text"} against ${b === null ? "no text" : "a text"}`;
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i++;
  return `at byte ${i}: ${JSON.stringify(a.slice(i, i + 60))} against ${JSON.stringify(b.slice(i, i + 60))}`;
}

// The native program in an empty folder: its output, messages, status and
// results file.
function nativeRun(args, results = "filemoje.txt") {
  const dir = join(scratch, "native");
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const r = spawnSync(native, args, { cwd: dir, encoding: "latin1", maxBuffer: 1 << 30 });
  const file = join(dir, results);
  return { out: r.stdout, err: r.stderr, status: r.status,
    records: existsSync(file) ? readFileSync(file, "latin1") : null };
}
const has = (name) => nativeRun([name, "--help"]).status === 0;

// Root in a container needs the sandbox off; nobody else does.
const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];
if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
rmSync(scratch, { recursive: true, force: true });
mkdirSync(join(scratch, "profile"), { recursive: true });
const context = await chromium.launchPersistentContext(join(scratch, "profile"), {
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: flags, headless: true, acceptDownloads: true, viewport: { width: 1100, height: 900 },
});
const url = pathToFileURL(resolve(pageFile)).href;
const problems = [];
const foreign = [];
// Nothing but the page itself and what it makes (blobs, data) is fetched.
await context.route("**/*", (route) => {
  const u = route.request().url();
  if (u === url || u.startsWith(`${url}#`) || u.startsWith("blob:") || u.startsWith("data:")) return route.continue();
  foreign.push(u);
  return route.abort();
});
const page = context.pages()[0] || (await context.newPage());
page.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") problems.push(`${m.type()}: ${m.text()}`); });
page.on("pageerror", (e) => problems.push(`page error at ${page.url().replace(/^.*\.html/, "")}: ${e.message}\n${e.stack}`));
context.on("request", (r) => { const u = r.url(); if (!u.startsWith("file:") && !u.startsWith("blob:") && !u.startsWith("data:")) foreign.push(u); });

const runs = () => page.evaluate(() => Number(document.body.dataset.runs || 0));
async function settled(before) {
  await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n && document.body.dataset.state !== "busy", before, { timeout: 120000 });
}
const text = (id) => page.evaluate((i) => document.getElementById(i).textContent, id);

// Goes to a fragment and waits for its run.
async function open(fragment) {
  if ((await page.evaluate(() => location.hash)) === fragment) return;
  const before = await runs();
  await page.evaluate((f) => { location.hash = f; }, fragment);
  await settled(before);
}

const started = Date.now();
await page.goto(url);
await settled(0);
const firstPicture = await page.evaluate(() => {
  const m = performance.getEntriesByName("first-picture")[0];
  return m ? m.startTime : null;
});
console.log(`first picture ${firstPicture === null ? "never" : `${firstPicture.toFixed(0)} ms`} after navigation (test's own wall clock: ${Date.now() - started} ms)`);
check(firstPicture !== null, "the first screen draws its pictures");

// A fresh load of the page at a fragment (not a hash change).
async function load(fragment) {
  await page.goto("about:blank");
  const before = 0;
  await page.goto(url + fragment);
  await settled(before);
}
const state = () => page.evaluate(() => document.body.dataset.state);
const commandLine = () => text("command-line");
const pictures = () => page.evaluate(() => window.taylorPictures());
// The table a command writes, as columns of numbers (NaN for words).
function tableOf(out) {
  const lines = out.split("\n").filter((l) => l !== "" && !l.startsWith("#"));
  return lines.map((l) => l.trim().split(/\s+/).map(Number));
}
// The words a shell makes of a command line.
function shellWords(line) {
  const r = spawnSync("sh", ["-c", `set -- ${line}; for a; do printf '%s\\0' "$a"; done`], { encoding: "utf8" });
  return r.status === 0 ? r.stdout.split("\0").slice(0, -1) : null;
}
const LANDING_ARGS = ["curves", "--steps", "3", "--from", "-4", "--to", "4", "--by", "0.05"];

// The first screen, at a desktop's size and a phone's: a picture (and the
// slider) within the viewport, before any field, and the run behind it
// the command line's.
for (const [width, height] of [[1280, 900], [390, 844]]) {
  await page.setViewportSize({ width, height });
  await load("");
  const where = await page.evaluate(() => {
    const box = (el) => { const r = el.getBoundingClientRect(); return { top: r.top, bottom: r.bottom }; };
    const canvas = document.querySelector("#pictures canvas");
    const slider = document.querySelector("input[type=range]");
    const form = document.getElementById("options");
    return { canvas: canvas && box(canvas), slider: slider && box(slider), form: box(form), height: innerHeight };
  });
  check(where.canvas && where.canvas.top >= 0 && where.canvas.bottom <= where.height && where.slider && where.slider.bottom <= where.height,
    `first screen at ${width}x${height}: a picture and the slider within the viewport`, JSON.stringify(where));
  check(where.canvas && where.canvas.top < where.form.top, `first screen at ${width}x${height}: the picture before the fields`);
  await page.screenshot({ path: join(scratch, `first-screen-${width}x${height}.png`) });
  if (width === 1280) {
    const n = nativeRun(LANDING_ARGS);
    check((await text("out")) === n.out, "first screen: out is the native curves from -4 to 4", difference(await text("out"), n.out));
    check((await commandLine()) === "taylor-explore curves --steps=3 --from=-4 --to=4 --by=0.05", "first screen: its command line", await commandLine());
  }
}
await page.setViewportSize({ width: 1100, height: 900 });

// The sweep's view with no options is taylor's own bytes.
{
  await load("#sweep");
  const n = nativeRun(["sweep"]);
  check((await text("out")) === n.out, "#sweep: out is the native sweep's output", difference(await text("out"), n.out));
  check((await text("records")) === n.records, "#sweep: records is the native filemoje.txt", difference(await text("records"), n.records));
  check((await page.getAttribute("#records-download", "download")) === "filemoje.txt", "the results file downloads as filemoje.txt");
  check((await page.title()).startsWith("Sweep"), "a view's title names it", await page.title());
}

// Every field's default is the command's own: each view opened bare, its
// fields as shown given one by one on the native command line, changes
// nothing; where the explorer describes itself, the shown defaults are its.
const describe = nativeRun(["--describe"]);
const described = describe.status === 0 ? JSON.parse(describe.out).commands : null;
if (!described) console.log("skip the fields against --describe: this taylor-explore has no --describe");
for (const c of COMMANDS) {
  if (!has(c.name)) continue;
  const fragment = `#${c.name}${Object.entries(c.examples || {}).map(([k, v]) => `&${k}=${v}`).join("")}`;
  await open(fragment);
  const fields = await page.$$eval("#options [name], #quick [name], #switches [name]", (els) =>
    els.map((e) => ({ name: e.name, value: e.value, positional: e.dataset.positional === "1" })));
  const examples = c.examples || {};
  const positional = fields.filter((f) => f.positional).map((f) => f.value);
  const args = [c.name];
  for (const f of fields) if (!f.positional) for (const v of f.value.split(" ")) args.push(`--${f.name}`, v);
  const bare = [c.name];
  const words = [c.name];
  for (const [k, v] of Object.entries(examples)) {
    if (fields.find((f) => f.name === k).positional) {
      bare.push(v);
      words.push(v);
    } else {
      bare.splice(1, 0, `--${k}`, v);
      words.push(`--${k}=${v}`);
    }
  }
  const a = nativeRun(args.concat(positional));
  const b = nativeRun(bare);
  check(a.status === 0 && a.out === b.out && a.records === b.records, `${c.name}: the page's defaults are the command's`, `${args.join(" ")}: status ${a.status} ${a.err}`);
  const line = await commandLine();
  check(line === ["taylor-explore", ...words].join(" "), `${c.name}: the bare view's command line has no option`, line);
  if (described) {
    const entry = described.find((e) => e.name === c.name);
    const want = [];
    if (entry.positional) want.push(entry.positional.name.toLowerCase());
    for (const o of entry.options) if (o.name !== "--help") want.push(o.name.replace(/^--/, ""));
    const names = fields.map((f) => f.name).sort();
    check(JSON.stringify(names) === JSON.stringify(want.sort()), `${c.name}: the fields are the described options`, `${names} against ${want}`);
    for (const o of entry.options) {
      const f = fields.find((g) => g.name === o.name.replace(/^--/, ""));
      const d = o.default !== null && o.default !== undefined ? o.default : (o.defaults || []).join(" ");
      if (f && !(c.examples && f.name in c.examples)) check(f.value === d, `${c.name} ${o.name}: shows the described default`, `${f.value} against ${d}`);
    }
  }
}

// Views with other arguments, each beside the native run of the same
// command line (the natural one, not the page's --name=value form).
const cases = [
  ["#sweep&steps=12&from=-3&to=3&by=0.7", ["sweep", "--steps", "12", "--from", "-3", "--to", "3", "--by", "0.7"]],
  ["#sweep&steps=0&by=0.5&output=half.txt", ["sweep", "--steps=0", "--by", "0.5", "--output", "half.txt"], "half.txt"],
  ["#value&x=0.5&steps=25", ["value", "0.5", "--steps", "25"]],
  ["#value&x=-0.5", ["value", "-0.5"]],
  ["#convergence", ["convergence"]],
  ["#convergence&at=-20&at=1&max-steps=60", ["convergence", "--at", "-20", "--at", "1", "--max-steps", "60"]],
  ["#float-trace", ["float-trace"]],
  ["#float-sum&x=2", ["float-sum", "2"]],
  ["#anatomy", ["anatomy"]],
  ["#anatomy&at=-20&at=1&max-steps=60", ["anatomy", "--at", "-20", "--at", "1", "--max-steps", "60"]],
  ["#anatomy&at=0.5&form=textbook", ["anatomy", "--at", "0.5", "--form", "textbook"]],
  ["#terms&x=0.5", ["terms", "0.5"]],
  ["#terms&x=2&steps=10&form=textbook", ["terms", "2", "--steps", "10", "--form", "textbook"]],
  ["#needed&tolerance=1e-10", ["needed", "--tolerance", "1e-10"]],
  ["#needed&tolerance=1e-15&from=-5&to=5&by=0.5", ["needed", "--tolerance", "1e-15", "--from", "-5", "--to", "5", "--by", "0.5"]],
  ["#curves&steps=1,2,4,8", ["curves", "--steps", "1,2,4,8"]],
  ["#curves&steps=3,1&from=-2&to=2&by=0.25", ["curves", "--steps", "3,1", "--from", "-2", "--to", "2", "--by", "0.25"]],
];
const wantedPictures = { sweep: 2, value: 0, convergence: 1, "float-trace": 0, "float-sum": 0, anatomy: 1, terms: 1, needed: 1, curves: 2 };
for (const [fragment, args, results] of cases) {
  if (!has(args[0])) {
    console.log(`skip ${fragment}: this build has no ${args[0]}`);
    const offered = await page.$(`nav a[data-command="${args[0]}"]`);
    check(offered === null, `${args[0]} is not offered where the build lacks it`);
    continue;
  }
  await open(fragment);
  const n = nativeRun(args, results || "filemoje.txt");
  const out = await text("out");
  check(n.status === 0 && out === n.out, `${fragment}: out is the native output`, difference(out, n.out));
  if (args[0] === "sweep") {
    const records = await text("records");
    check(records === n.records, `${fragment}: records is the native results file`, difference(records, n.records));
  }
  const count = await page.$$eval("#pictures .uplot", (e) => e.length);
  check(count >= wantedPictures[args[0]], `${fragment}: ${count} picture(s)`);
}

// The value line as a table under its column names.
{
  await open("#value&x=0.5&steps=25");
  const cells = await page.$$eval("#value-table th, #value-table td", (els) => els.map((e) => e.textContent));
  const line = nativeRun(["value", "0.5", "--steps", "25"]).out.trim().split(/\s+/);
  check(JSON.stringify(cells) === JSON.stringify(["x", "n", "S", "exp(x)-S", ...line]), "value: its line as a table with column names", cells.join(" "));
}

// A refused field: the command line's message beside it, in `message`, the
// earlier results left as they were, and nothing the user typed as markup.
for (const [fragment, field, typed, args, restore] of [
  ["#sweep", "from", "0.1x", ["sweep", "--from", "0.1x"], "-1"],
  ["#sweep", "by", "<img src=x onerror=alert(1)>", ["sweep", "--by", "<img src=x onerror=alert(1)>"], "0.1"],
  ["#sweep", "steps", "1000001", ["sweep", "--steps", "1000001"], "4"],
  ["#value&x=0.5", "x", "0.5.1", ["value", "0.5.1"], "0.5"],
]) {
  await open(fragment);
  const out = await text("out");
  const records = await text("records");
  const before = await runs();
  await page.fill(`#field-${field}`, typed);
  await settled(before);
  const n = nativeRun(args);
  const want = n.err.replace(/\n$/, "");
  check(n.status === 2 && (await text("message")) === want, `refused ${field}: message is the command line's`, `${await text("message")} against ${want}`);
  check((await page.getAttribute(`#field-${field}`, "aria-invalid")) === "true", `refused ${field}: the field is marked`);
  check((await text(`field-${field}-error`)) === want, `refused ${field}: its message beside it`);
  check((await text("out")) === out && (await text("records")) === records, `refused ${field}: the earlier results stay`);
  check((await page.$$("#message *, .error *, img:not([src^='data:'])")).length === 0, `refused ${field}: no markup from the typed text`);
  if (/see taylor-explore [\w-]+ --help/.test(want)) {
    await page.click("#show-help");
    check((await page.evaluate(() => document.getElementById("help-box").open)) && (await text("help")).startsWith(`taylor-explore ${args[0]} `),
      `refused ${field}: the help it points to opens on the page`);
    await page.evaluate(() => { document.getElementById("help-box").open = false; });
  }
  const again = await runs();
  await page.fill(`#field-${field}`, restore);
  await settled(again);
  const hash = await page.evaluate(() => location.hash);
  check(hash === fragment, `${field} back as it was gives the address before`, hash);
  check((await page.getAttribute(`#field-${field}`, "aria-invalid")) === "false", `${field}: a good value clears the mark`);
}

// Fields as a person types them: empty is the default (no option on the
// command line), blanks around a number go, lists take commas, and a list
// field shows its default.
{
  await open("#sweep&steps=7");
  let before = await runs();
  await page.fill("#field-steps", "");
  await settled(before);
  check((await commandLine()) === "taylor-explore sweep" && (await page.evaluate(() => location.hash)) === "#sweep", "an emptied field gives the default command line", await commandLine());
  before = await runs();
  await page.fill("#field-steps", " 7 ");
  await settled(before);
  check((await commandLine()) === "taylor-explore sweep --steps=7" && (await text("out")) === nativeRun(["sweep", "--steps", "7"]).out, "blanks around a number are trimmed", await commandLine());
  await open("#convergence");
  check((await page.inputValue("#field-at")) === "-1 -0.5 0.5 1", "Points x shows its default", await page.inputValue("#field-at"));
  before = await runs();
  await page.fill("#field-at", "-1,1");
  await settled(before);
  check((await commandLine()) === "taylor-explore convergence --at=-1 --at=1" && (await text("out")) === nativeRun(["convergence", "--at", "-1", "--at", "1"]).out,
    "a list typed with commas", await commandLine());
}

// The command line shown is the shell words of the run's arguments, for
// any argument, with "--" only where a value would read as an option.
for (const [fragment, words] of [
  ["#sweep&output=it's%20a%20%22file%22.txt", ["sweep", "--output=it's a \"file\".txt"]],
  ["#sweep&output=%24HOME%60x%60%5C*%3F~%0Aline%09tab", ["sweep", "--output=$HOME`x`\\*?~\nline\ttab"]],
  ["#sweep&output=%C3%BC%E2%80%AE.txt", ["sweep", "--output=\u00fc\u202e.txt"]],
  ["#value&x=-0.5", ["value", "-0.5"]],
  ["#value&x=-1e-3&steps=2", ["value", "--steps=2", "-1e-3"]],
  ["#value&x=-x", ["value", "--", "-x"]],
  ["#value&x=--steps", ["value", "--", "--steps"]],
]) {
  await open(fragment);
  const line = await commandLine();
  const got = shellWords(line);
  check(JSON.stringify(got) === JSON.stringify(["taylor-explore", ...words]), `${fragment}: the command line is its arguments as shell words`, `${line} -> ${JSON.stringify(got)}`);
  const n = nativeRun(words, words[1].startsWith("--output=") ? words[1].slice(9) : "filemoje.txt");
  const shown = (await text("message")) || (await text("out"));
  const want = n.err ? n.err.replace(/\n$/, "") : n.out;
  check(shown === want, `${fragment}: the page's run is the native one of those words`, `${shown.slice(0, 200)} against ${want.slice(0, 200)}`);
}

// A run that fails (status 1) shows its message as an error and leaves the
// page working; a note on results that are no numbers is a note.
{
  await open("#sweep&output=no/such/x.txt");
  const n = nativeRun(["sweep", "--output", "no/such/x.txt"]);
  check(n.status === 1 && (await text("message")) === n.err.replace(/\n$/, "") && (await page.getAttribute("#message", "class")) === "error" && (await state()) === "failed",
    "a run that ends with status 1 shows its message as an error", await text("message"));
  await open("#value&x=1");
  check((await text("out")) === nativeRun(["value", "1"]).out && (await text("message")) === "", "after a failed run the page runs again");
  await open("#value&x=710&steps=1000");
  const v = nativeRun(["value", "710", "--steps", "1000"]);
  check(v.status === 0 && (await text("message")) === v.err.replace(/\n$/, "") && (await page.getAttribute("#message", "class")) === "note", "the note on inf and nan is styled as a note");
}

// Broken addresses: a malformed escape and a NUL are refused fields with a
// message, on a fresh load and on navigation, never an exception.
{
  const errorsBefore = problems.length;
  for (const [fragment, field, word, fresh] of [
    ["#value&x=%", "x", "malformed", true],
    ["#%", null, "malformed", true],
    ["#value&x=%E0%A4%A", "x", "malformed", false],
    ["#%", null, "malformed", false],
    ["#value&x=0.5%002", "x", "NUL", false],
    ["#sweep&output=a%00b", "output", "NUL", false],
  ]) {
    if (fresh) await load(fragment);
    else {
      await open("#convergence");
      await open(fragment);
    }
    const title = await text("view-title");
    const wantTitle = field === null ? "The address" : field === "x" ? "Value" : "Sweep";
    check((await state()) === "refused" && (await text("message")).includes(word) && title === wantTitle,
      `${fragment} (${fresh ? "fresh load" : "navigation"}): refused with a message, in its own view`, `${await state()} ${title}: ${await text("message")}`);
    if (field) check((await page.getAttribute(`#field-${field}`, "aria-invalid")) === "true", `${fragment}: the field ${field} is marked`);
    check((await text("out")) === "", `${fragment}: nothing was run`);
  }
  check(problems.length === errorsBefore, "broken addresses: no exception", problems.slice(errorsBefore).join("\n     "));
}

// The slider: it sets the step count, runs, and the picture draws the new
// sum's numbers; the arrow keys step the number fields.
{
  await load("");
  let before = await runs();
  await page.fill("#field-steps-slider", "10");
  await settled(before);
  const n = nativeRun(["curves", "--steps", "10", "--from", "-4", "--to", "4", "--by", "0.05"]);
  const column = tableOf(n.out).map((r) => r[2]);
  const drawn = (await pictures()).find((p) => p.key === "curves");
  const s10 = drawn && drawn.series.find((s) => s.label === "S_10");
  check((await page.inputValue("#field-steps")) === "10" && (await commandLine()).includes("--steps=10"), "the slider sets the steps", await commandLine());
  check(s10 && JSON.stringify(s10.data) === JSON.stringify(column), "the slider's run is the one drawn", s10 ? `${s10.data.slice(0, 3)} against ${column.slice(0, 3)}` : "no S_10");
  before = await runs();
  await page.focus("#field-steps-slider");
  await page.keyboard.press("ArrowRight");
  await settled(before);
  check((await page.inputValue("#field-steps")) === "11", "the slider moves with the arrow keys", await page.inputValue("#field-steps"));
  await open("#value&x=0.5");
  before = await runs();
  await page.focus("#field-steps");
  await page.keyboard.press("ArrowUp");
  await settled(before);
  check((await page.inputValue("#field-steps")) === "5" && (await text("out")) === nativeRun(["value", "0.5", "--steps", "5"]).out, "ArrowUp in a number field adds one", await page.inputValue("#field-steps"));
  before = await runs();
  await page.focus("#field-x");
  await page.keyboard.press("ArrowDown");
  await settled(before);
  check((await page.inputValue("#field-x")) === "0.4", "ArrowDown steps a decimal in its last digit", await page.inputValue("#field-x"));
}

// Anatomy: a panel for each point, the bounds thin and dashed and drawn
// first, the error thick and last; exact zeros marked at the floor.
if (has("anatomy")) {
  await open("#anatomy&at=0&at=-1&max-steps=3");
  const all = await pictures();
  const panels = all.filter((p) => p.key.startsWith("anatomy-"));
  check(panels.length === 2, "anatomy: a panel for each point", `${panels.length}`);
  const lines = panels[0].series.filter((s) => s.width > 0);
  const labels = lines.map((s) => s.label);
  check(JSON.stringify(labels) === JSON.stringify(["truncation bound", "rounding bound", "|truncation|", "|rounding|", "|error|"]), "anatomy: the bounds first, the error last", labels.join(", "));
  const error = lines[lines.length - 1];
  check(lines.every((s) => s === error || s.width < error.width), "anatomy: the error is the thickest line");
  check(lines.slice(0, 2).every((s) => s.dash.length > 0 && s.width <= 1), "anatomy: the bounds are thin and dashed");
  check(new Set(lines.map((s) => JSON.stringify([s.dash, s.width]))).size === lines.length, "anatomy: each line its own dash or width (readable in grayscale)");
  const rows = tableOf(nativeRun(["anatomy", "--at", "0", "--max-steps", "3"]).out);
  const zeros = panels[0].series.find((s) => s.label === "|error|: exactly 0");
  const wanted = rows.map((r) => r[4] === 0);
  check(zeros && JSON.stringify(zeros.data.map((v) => v !== null)) === JSON.stringify(wanted), "anatomy: the exact zeros of the error are marked", zeros ? JSON.stringify(zeros.data) : "no marker");
  check(zeros && zeros.data.filter((v) => v !== null).every((v) => v < Math.min(...lines.flatMap((s) => s.data).filter((d) => d !== null))), "anatomy: the zeros' markers lie below every line");
}

// needed: the points with no step count are marked.
if (has("needed")) {
  await open("#needed&tolerance=1e-12&from=-10&to=-6&by=1");
  const rows = nativeRun(["needed", "--tolerance", "1e-12", "--from", "-10", "--to", "-6", "--by", "1"]).out.split("\n").filter((l) => l && !l.startsWith("#"));
  const drawn = (await pictures()).find((p) => p.key === "needed");
  const none = drawn && drawn.series.find((s) => s.label.startsWith("n: none"));
  check(none && JSON.stringify(none.data.map((v) => v !== null)) === JSON.stringify(rows.map((r) => r.endsWith(" none"))), "needed: its none points are marked", none ? JSON.stringify(none.data) : "no marker");
}

// The choices of the sum: the method's selector and the centre's slider
// change the command line and the numbers drawn; an empty centre is the
// default, with no --center.
const curves = described && described.find((e) => e.name === "curves");
if (curves && curves.options.some((o) => o.name === "--method") && curves.options.some((o) => o.name === "--center")) {
  const range = ["--steps", "30", "--from", "-20", "--to", "-10", "--by", "1"];
  const drawnSum = async () => (await pictures()).find((p) => p.key === "curves").series.find((s) => s.label === "S_30").data;
  const sums = (...more) => tableOf(nativeRun(["curves", ...range, ...more]).out).map((r) => r[2]);
  await open("#curves&steps=30&from=-20&to=-10&by=1");
  let before = await runs();
  await page.selectOption("#field-method", "reciprocal");
  await settled(before);
  const want = sums("--method", "reciprocal");
  check((await commandLine()).endsWith("--by=1 --method=reciprocal") && JSON.stringify(await drawnSum()) === JSON.stringify(want) &&
    JSON.stringify(want) !== JSON.stringify(sums()), "the method's selector changes the command line and the picture", await commandLine());
  before = await runs();
  await page.fill("#field-center-slider", "-15");
  await settled(before);
  check((await page.inputValue("#field-center")) === "-15" && (await commandLine()).endsWith("--method=reciprocal --center=-15") &&
    JSON.stringify(await drawnSum()) === JSON.stringify(sums("--method", "reciprocal", "--center", "-15")), "the centre's slider sets the centre and the picture", await commandLine());
  before = await runs();
  await page.fill("#field-center", "");
  await settled(before);
  check(!(await commandLine()).includes("--center") && JSON.stringify(await drawnSum()) === JSON.stringify(want), "an empty centre is the default: no --center", await commandLine());
}

// compare: a line for each method, each its column's decades in a style of
// its own, exact zeros marked, the same style for a method however few
// are asked for.
if (has("compare")) {
  await open("#compare&steps=8&from=-2&to=2&by=0.5");
  const n = nativeRun(["compare", "--steps", "8", "--from", "-2", "--to", "2", "--by", "0.5"]);
  const rows = tableOf(n.out);
  const methods = n.out.split("\n").find((l) => l.startsWith("# x ")).split(" ").slice(2);
  const drawn = (await pictures()).find((p) => p.key === "compare");
  const lines = drawn ? drawn.series.filter((s) => s.width > 0) : [];
  check(JSON.stringify(lines.map((s) => s.label)) === JSON.stringify(methods) && drawn.title.includes("8 steps, x from -2 to 2 by 0.5"),
    "compare: a line for each method, the run in its title", drawn ? `${drawn.title}: ${lines.map((s) => s.label)}` : "no picture");
  const decades = (i) => rows.map((r) => (r[i + 1] === 0 ? null : Math.log10(Math.abs(r[i + 1]))));
  check(lines.length > 0 && lines.every((s, i) => JSON.stringify(s.data) === JSON.stringify(decades(i))), "compare: each line draws its method's column");
  check(new Set(lines.map((s) => JSON.stringify(s.dash))).size === lines.length && new Set(lines.map((s) => s.colour)).size === lines.length,
    "compare: each method its own colour and dash", lines.map((s) => `${s.colour} ${s.dash}`).join("; "));
  const zeros = methods.map((m) => drawn.series.find((s) => s.label === `${m}: exactly 0`));
  check(zeros.every((z, i) => z && JSON.stringify(z.data.map((v) => v !== null)) === JSON.stringify(rows.map((r) => r[i + 1] === 0))),
    "compare: the exact zeros of each method are marked", zeros.map((z) => (z ? z.data.filter((v) => v !== null).length : "none")).join(" "));
  const styleOf = (p, m) => { const s = p.series.find((t) => t.label === m); return s && JSON.stringify([s.colour, s.dash, s.width]); };
  const before = await runs();
  await page.uncheck("#field-methods-horner");
  await settled(before);
  const fewer = (await pictures()).find((p) => p.key === "compare");
  const left = methods.filter((m) => m !== "horner");
  check((await commandLine()).endsWith(`--methods=${left.join(",")}`) && JSON.stringify(fewer.series.filter((s) => s.width > 0).map((s) => s.label)) === JSON.stringify(left) &&
    left.every((m) => styleOf(fewer, m) === styleOf(drawn, m)), "compare: a method unchecked leaves the list, the others keep their styles", await commandLine());
}

// A command the build describes as missing: the page says so, and why,
// rather than a view that cannot run.
{
  const lacking = await context.newPage();
  lacking.on("pageerror", (e) => problems.push(`page error where a command is missing: ${e.message}`));
  // The description as a build without curves would give it.
  await lacking.addInitScript(() => {
    const parse = JSON.parse;
    JSON.parse = function (...args) {
      const d = parse.apply(this, args);
      const c = d && d.program === "taylor-explore" && Array.isArray(d.commands) && d.commands.find((e) => e.name === "curves");
      if (c) Object.assign(c, { available: false, unavailable: "this build was told to leave it out" });
      return d;
    };
  });
  await lacking.goto(`${url}#curves`);
  await lacking.waitForFunction(() => document.body.dataset.state === "unavailable", null, { timeout: 60000 }).catch(() => {});
  const shown = await lacking.evaluate(() => ({ message: document.getElementById("message").textContent, tab: Boolean(document.querySelector('nav a[data-command="curves"]')),
    canvas: Boolean(document.querySelector("#pictures canvas")), title: document.getElementById("view-title").textContent }));
  check(shown.message === "This build of taylor-explore has no curves: this build was told to leave it out." && !shown.tab && !shown.canvas && shown.title === "Curves",
    "a command the build lacks: the page says so and why", JSON.stringify(shown));
  await lacking.close();
}

// The sweep's log |error| switch.
{
  await open("#sweep&steps=2");
  await page.check("#switch-sweep-log");
  await page.waitForFunction(() => window.taylorPictures().some((p) => p.key === "sweep-error" && p.series[0].label === "|exp(x) − S|"), null, { timeout: 5000 }).catch(() => {});
  const e = (await pictures()).find((p) => p.key === "sweep-error");
  const n = tableOf(nativeRun(["sweep", "--steps", "2"]).records).map((r) => (r[3] === 0 ? null : Math.log10(Math.abs(r[3]))));
  check(e && JSON.stringify(e.series[0].data) === JSON.stringify(n), "sweep: log |error| draws the error's decades", e ? e.series[0].label : "none");
  await page.uncheck("#switch-sweep-log");
}

// The address follows the fields, one history entry for each committed
// change (not each keystroke: Back skips the counts typed on the way), and
// the page follows the address.
{
  await open("#value&x=0.5");
  await page.click("#field-steps", { clickCount: 3 });
  // Slower than the typing pause, quicker than the commit's: one entry.
  await page.keyboard.type("125", { delay: 400 });
  await page.waitForFunction(() => location.hash === "#value&x=0.5&steps=125" && document.body.dataset.state !== "busy");
  await page.waitForTimeout(1300);
  const before = await runs();
  await page.fill("#field-steps", "25");
  await settled(before);
  await page.waitForTimeout(1300);
  check((await page.evaluate(() => location.hash)) === "#value&x=0.5&steps=25", "a field's change is in the address");
  let back = await runs();
  await page.goBack();
  await settled(back);
  check((await page.evaluate(() => location.hash)) === "#value&x=0.5&steps=125" && (await page.inputValue("#field-steps")) === "125", "back goes to the change before", await page.inputValue("#field-steps"));
  back = await runs();
  await page.goBack();
  await settled(back);
  const n = nativeRun(["value", "0.5"]);
  check((await page.evaluate(() => location.hash)) === "#value&x=0.5" && (await text("out")) === n.out && (await page.inputValue("#field-steps")) === "4",
    "typing made one entry: back again goes to the view before, its fields and its output", await page.evaluate(() => location.hash));
  const fwd = await runs();
  await page.goForward();
  await settled(fwd);
  check((await page.inputValue("#field-steps")) === "125", "forward comes back");
}

// A long output: all of it up to 600 lines, beyond that its first and last
// 200 lines with the count between; the download holds all of it.
if (has("convergence")) {
  for (const [max, lines] of [[597, 600], [598, 601]]) {
    await open(`#convergence&at=0.5&max-steps=${max}`);
    const n = nativeRun(["convergence", "--at", "0.5", "--max-steps", String(max)]);
    const all = n.out.split("\n");
    const out = await text("out");
    if (lines <= 600) check(out === n.out, `${lines} lines are shown whole`);
    else check(out.startsWith(all.slice(0, 200).join("\n") + "\n") && out.endsWith(all.slice(-201).join("\n")) && out.includes(`${lines - 400} more lines (${lines} in all)`),
      `${lines} lines: the first and last 200, and the count`, out.slice(0, 80));
  }
}
{
  await open("#sweep&by=0.0005");
  const n = nativeRun(["sweep", "--by", "0.0005"]);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#out-download")]);
  const got = readFileSync(await download.path(), "latin1");
  check(got === n.out, "long output: the download holds every byte", difference(got, n.out));
  check(/\(\d+\.\d (kB|MB)\)$/.test(await text("out-download")), "sizes in kB or MB", await text("out-download"));
  const [records] = await Promise.all([page.waitForEvent("download"), page.click("#records-download")]);
  check(records.suggestedFilename() === "filemoje.txt" && readFileSync(await records.path(), "latin1") === n.records, "long output: the results file downloads whole");
}
// An output longer than the page keeps (32 MB): the download runs the
// command again and holds every byte.
{
  await open("#sweep&by=0.000008");
  const n = nativeRun(["sweep", "--by", "0.000008"]);
  const [download] = await Promise.all([page.waitForEvent("download", { timeout: 60000 }).catch(() => null), page.click("#out-download")]);
  const got = download ? readFileSync(await download.path(), "latin1") : "";
  check(n.out.length > 32 * 1048576 && download && download.suggestedFilename() === "taylor-explore-sweep.txt" && got === n.out,
    "an output not kept: its download is made again, every byte",
    download ? `${got.length} bytes against ${n.out.length}` : `no download: ${await text("message")}`);
}

// The legend and the read-out by keyboard.
{
  await open("#convergence");
  await page.focus("#pictures .chart-legend .entry");
  await page.keyboard.press("Space");
  check((await page.getAttribute("#pictures .chart-legend .entry", "aria-pressed")) === "false", "a legend entry toggles its series by keyboard");
  await page.keyboard.press("Space");
  await page.focus("#pictures .chart > div[tabindex='0']");
  await page.keyboard.press("End");
  const read = await page.textContent("#pictures .readout");
  check(read.startsWith("n = 20: x = -1 "), "the arrow keys read the picture's values", read);
}

// Each picture exports as PNG and as SVG.
{
  await open("#convergence");
  const [png] = await Promise.all([page.waitForEvent("download"), page.click("#pictures .chart button:text('PNG')")]);
  const pngBytes = readFileSync(await png.path());
  check(png.suggestedFilename() === "convergence.png" && pngBytes.subarray(1, 4).toString() === "PNG", "a picture saves as PNG");
  const [svg] = await Promise.all([page.waitForEvent("download"), page.click("#pictures .chart button:text('SVG')")]);
  const svgText = readFileSync(await svg.path(), "utf8");
  check(svg.suggestedFilename() === "convergence.svg" && svgText.startsWith("<svg") && (svgText.match(/<path /g) || []).length === 4, "a picture saves as SVG, a path for each series", svgText.slice(0, 80));
}

// A million points: progress shown, then cancelled; the earlier results stay
// and the page goes on working.
{
  await open("#sweep");
  const out = await text("out");
  await page.evaluate(() => { location.hash = "#sweep&by=0.000002"; });
  await page.waitForSelector("#cancel:not([hidden])", { timeout: 30000 });
  await page.waitForFunction(() => document.getElementById("progress-text").textContent.includes("at the point"), null, { timeout: 60000 });
  const progress = await text("progress-text");
  const before = await runs();
  await page.click("#cancel");
  await settled(before);
  check((await state()) === "cancelled" && (await text("out")) === out, "a long sweep shows its progress and is cancelled", progress);
  await open("#value&x=1");
  check((await text("out")) === nativeRun(["value", "1"]).out, "after a cancel the page runs again");
}

// Phone width: nothing wider than the screen.
for (const fragment of ["#convergence", "#anatomy", ""]) {
  await page.setViewportSize({ width: 360, height: 740 });
  await open(fragment);
  const wide = await page.evaluate(() => document.documentElement.scrollWidth);
  check(wide <= 360, `phone width ${fragment || "first screen"}: no sideways scrolling`, `${wide} px wide`);
}
await page.setViewportSize({ width: 1100, height: 900 });

// Accessibility: axe-core finds no violation in any view.
{
  const axe = readFileSync(join(resolve(nodeModules), "axe-core", "axe.min.js"), "utf8");
  const views = ["", ...COMMANDS.filter((c) => has(c.name)).map((c) => `#${c.name}${Object.entries(c.examples || {}).map(([k, v]) => `&${k}=${v}`).join("")}`)];
  for (const fragment of views) {
    await load(fragment);
    const found = await page.evaluate(async (source) => {
      if (!window.axe) (0, eval)(source);
      const r = await window.axe.run(document, { resultTypes: ["violations"] });
      return r.violations.map((v) => `${v.id}: ${v.nodes.length} (${v.nodes[0].target})`);
    }, axe);
    check(found.length === 0, `${fragment || "first screen"}: axe finds no violation`, found.join("; "));
  }
}

if (screenshot) {
  await page.setViewportSize({ width: 1280, height: 900 });
  await open("#anatomy&at=-20&at=1&max-steps=80");
  await page.screenshot({ path: screenshot, fullPage: false });
  console.log(`screenshot: ${screenshot}`);
}

check(problems.length === 0, "no console errors or warnings", problems.join("\n     "));
check(foreign.length === 0, "no request outside the page", foreign.join(" "));
await context.close();
console.log(failures ? `${failures} check(s) failed` : "all checks passed");
process.exit(failures ? 1 : 0);
