// The page in headless Chromium, opened from file:// with every request
// outside the page refused: its texts against the native taylor-explore's
// bytes, a refused field, a cancelled long sweep, the address, no console
// errors, and a screenshot for the README.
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
check(firstPicture !== null, "the default view draws its pictures");

// The default view is the default sweep: taylor's own bytes.
{
  const n = nativeRun(["sweep"]);
  const out = await text("out");
  const records = await text("records");
  check(out === n.out, "default view: out is the native sweep's output", difference(out, n.out));
  check(records === n.records, "default view: records is the native filemoje.txt", difference(records, n.records));
  check((await page.getAttribute("#records-download", "download")) === "filemoje.txt", "the results file downloads as filemoje.txt");
}

// The page's defaults are the command line's: the command with every
// default given equals the command with none.
for (const c of COMMANDS) {
  if (!has(c.name)) continue;
  const help = nativeRun([c.name, "--help"]).out;
  const args = [c.name];
  const positional = [];
  for (const o of c.options) {
    const value = o.def !== undefined ? o.def : o.example;
    if (!o.positional && !help.includes(`--${o.name}`)) continue;
    if (o.positional) positional.push(value);
    else if (o.repeat) for (const v of value.split(" ")) args.push(`--${o.name}=${v}`);
    else args.push(`--${o.name}=${value}`);
  }
  const bare = [c.name, ...c.options.filter((o) => o.def === undefined && !o.positional && help.includes(`--${o.name}`)).map((o) => `--${o.name}=${o.example}`), ...positional];
  const a = nativeRun(args.concat(positional));
  const b = nativeRun(bare);
  check(a.status === 0 && a.out === b.out && a.records === b.records, `${c.name}: the page's defaults are the command's`, `${args.join(" ")}: status ${a.status} ${a.err}`);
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
  const pictures = await page.$$eval("#pictures .uplot", (e) => e.length);
  const wanted = COMMANDS.find((c) => c.name === args[0]).charts.length;
  check(pictures >= wanted, `${fragment}: ${pictures} picture(s)`);
}

// A refused field: the command line's message beside it, in `message`, the
// earlier results left as they were, and nothing the user typed as markup.
for (const [fragment, field, typed, args, restore] of [
  ["", "from", "0.1x", ["sweep", "--from", "0.1x"], "-1"],
  ["", "by", "<img src=x onerror=alert(1)>", ["sweep", "--by", "<img src=x onerror=alert(1)>"], "0.1"],
  ["", "steps", "1000001", ["sweep", "--steps", "1000001"], "4"],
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
  const again = await runs();
  await page.fill(`#field-${field}`, restore);
  await settled(again);
  const hash = await page.evaluate(() => location.hash);
  check(hash === fragment || (fragment === "" && hash === "#sweep"), `${field} back as it was gives the address before`, hash);
  check((await page.getAttribute(`#field-${field}`, "aria-invalid")) === "false", `${field}: a good value clears the mark`);
}

// The address follows the fields, and the page follows the address: a
// changed field is a new history entry, and back goes to the view before.
{
  await open("#value&x=0.5");
  const before = await runs();
  await page.fill("#field-steps", "25");
  await settled(before);
  check((await page.evaluate(() => location.hash)) === "#value&x=0.5&steps=25", "a field's change is in the address");
  const back = await runs();
  await page.goBack();
  await settled(back);
  const n = nativeRun(["value", "0.5"]);
  check((await text("out")) === n.out && (await page.inputValue("#field-steps")) === "4", "back goes to the view before, its fields and its output");
  const fwd = await runs();
  await page.goForward();
  await settled(fwd);
  check((await page.inputValue("#field-steps")) === "25", "forward comes back");
}

// A long output: the first and last lines with the count between, and the
// download with all of it.
{
  await open("#sweep&by=0.0005");
  const n = nativeRun(["sweep", "--by", "0.0005"]);
  const out = await text("out");
  const lines = n.out.split("\n");
  const head = lines.slice(0, 200).join("\n") + "\n";
  const tail = lines.slice(-201).join("\n");
  check(out.startsWith(head) && out.endsWith(tail) && out.includes(`(${lines.length - 1} in all)`), "long output: its first and last lines, and the count");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#out-download")]);
  const got = readFileSync(await download.path(), "latin1");
  check(got === n.out, "long output: the download holds every byte", difference(got, n.out));
  const [records] = await Promise.all([page.waitForEvent("download"), page.click("#records-download")]);
  check(records.suggestedFilename() === "filemoje.txt" && readFileSync(await records.path(), "latin1") === n.records, "long output: the results file downloads whole");
}

// A million points: progress shown, then cancelled; the earlier results stay
// and the page goes on working.
{
  await open("");
  const out = await text("out");
  await page.evaluate(() => { location.hash = "#sweep&by=0.000002"; });
  await page.waitForSelector("#cancel:not([hidden])", { timeout: 30000 });
  await page.waitForFunction(() => document.getElementById("progress-text").textContent.includes("at the point"), null, { timeout: 60000 });
  const progress = await text("progress-text");
  const before = await runs();
  await page.click("#cancel");
  await settled(before);
  check((await page.evaluate(() => document.body.dataset.state)) === "cancelled" && (await text("out")) === out, "a long sweep shows its progress and is cancelled", progress);
  await open("#value&x=1");
  check((await text("out")) === nativeRun(["value", "1"]).out, "after a cancel the page runs again");
}

// Phone width: nothing wider than the screen.
{
  await page.setViewportSize({ width: 360, height: 740 });
  await open("#convergence");
  const wide = await page.evaluate(() => document.documentElement.scrollWidth);
  check(wide <= 360, "phone width: no sideways scrolling", `${wide} px wide`);
  await page.setViewportSize({ width: 1100, height: 900 });
}

if (screenshot) {
  await page.setViewportSize({ width: 1000, height: 1280 });
  await open("#sweep&steps=2&from=-3&to=3&by=0.25");
  await page.screenshot({ path: screenshot, fullPage: false });
  console.log(`screenshot: ${screenshot}`);
}

check(problems.length === 0, "no console errors or warnings", problems.join("\n     "));
check(foreign.length === 0, "no request outside the page", foreign.join(" "));
await context.close();
console.log(failures ? `${failures} check(s) failed` : "all checks passed");
process.exit(failures ? 1 : 0);
