// The page's speed and memory beside the same code under node, in one run:
// each request timed in headless Chromium (from the address's change to the
// run's end, pictures drawn) and as the node build of taylor-explore writing
// to files, with the peak memory of the page's renderer (the page and its
// workers), of all Chromium's processes, and of each kind of process (the
// Blobs live in the browser's own), and the page's longest main-thread task.
// A measurement, not a test: it prints, and fails only where a run fails.
// Usage: node bench-page.mjs PAGE NODE_EXPLORE_JS NODE_MODULES SCRATCH [REQUEST...]
// A REQUEST is an argument list as the page's address gives it, such as
// "sweep --by=0.000002"; without any, the standard set below.
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [pageFile, nodeExplore, nodeModules, scratch, ...given] = process.argv.slice(2);
if (!scratch) {
  console.error("usage: node bench-page.mjs PAGE NODE_EXPLORE_JS NODE_MODULES SCRATCH [REQUEST...]");
  process.exit(2);
}
const require = createRequire(join(resolve(nodeModules), "noop.js"));
const { chromium } = require("playwright-core");

const REQUESTS = given.length ? given : [
  "sweep --by=0.000002",
  "sweep --to=0.9999998 --by=0.0000002",
  `curves --steps=${Array.from({ length: 2000 }, (_, i) => i + 1).join(",")}`,
  `convergence ${Array.from({ length: 30 }, (_, i) => `--at=${(i - 15) / 3}`).join(" ")} --max-steps=1000000`,
];
const TIMES = Number(process.env.BENCH_TIMES || 3);
// The runs whose memory is sampled, each of its own.
const MEMORY_TIMES = Number(process.env.BENCH_MEMORY_TIMES || 1);

// The address of a request: "#command&option=value...".
function fragment(request) {
  const [name, ...args] = request.split(" ");
  return `#${name}${args.map((a) => `&${encodeURIComponent(a.replace(/^--/, "").split("=")[0])}=${encodeURIComponent(a.split("=").slice(1).join("="))}`).join("")}`;
}

function nodeRun(request) {
  const dir = join(scratch, "node");
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const started = process.hrtime.bigint();
  const r = spawnSync("sh", ["-c", `exec node "$0" "$@" >out.txt 2>err.txt`, resolve(nodeExplore), ...request.split(" ")], { cwd: dir });
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  if (r.status !== 0) throw new Error(`node ${request}: status ${r.status}`);
  return seconds;
}

// The processes descending from `pid`: the kind of each (the page's renderer
// runs the page and its workers; the browser holds the Blobs), and its proportional
// share of resident memory
// (shared pages split among their users, so that the sum is what they use).
function processes(pid) {
  const children = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(name));
    } catch { /* gone */ }
  }
  const out = [];
  const walk = (p) => {
    try {
      const rollup = readFileSync(`/proc/${p}/smaps_rollup`, "utf8");
      const cmd = readFileSync(`/proc/${p}/cmdline`, "utf8");
      const type = /--type=([\w-]+)/.exec(cmd);
      // The browser's own user interface has a renderer of its own.
      const kind = cmd.includes("--top-chrome-webui") ? "ui-renderer" : type ? type[1] : "browser";
      out.push({ pid: p, type: kind, pss: Number(/^Pss:\s+(\d+)/m.exec(rollup)[1]) * 1024 });
    } catch { /* gone */ }
    for (const c of children.get(p) || []) walk(c);
  };
  walk(pid);
  return out;
}

// The peaks of the page's and of all Chromium's memory, sampled every
// SAMPLE_MS until `stop` is called.
const SAMPLE_MS = 100;
function sampler(pid) {
  const peak = { total: 0, types: {} };
  const take = () => {
    const all = processes(pid);
    // The page's renderer is the largest of the others: the rest are
    // spare ones, started ahead for pages to come.
    const renderers = all.filter((p) => p.type === "renderer").sort((a, b) => b.pss - a.pss);
    if (renderers.length) renderers[0].type = "page";
    for (const p of renderers.slice(1)) p.type = "spare-renderer";
    const now = {};
    for (const p of all) now[p.type] = (now[p.type] || 0) + p.pss;
    for (const [t, v] of Object.entries(now)) peak.types[t] = Math.max(peak.types[t] || 0, v);
    peak.total = Math.max(peak.total, all.reduce((s, p) => s + p.pss, 0));
  };
  const timer = setInterval(take, SAMPLE_MS);
  return () => {
    clearInterval(timer);
    take();
    return peak;
  };
}

function browserPid(profile) {
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const cmd = readFileSync(`/proc/${name}/cmdline`, "utf8");
      if (cmd.includes(profile) && !cmd.includes("--type=")) return Number(name);
    } catch { /* gone */ }
  }
  return null;
}

// One request in a fresh browser, so that the peaks are its own.
// Memory is sampled in a run of its own: reading a process's memory map
// stalls it, which the timed runs must not suffer.
async function pageRun(request, sampled) {
  const profile = join(resolve(scratch), `profile-${process.pid}`);
  rmSync(profile, { recursive: true, force: true });
  mkdirSync(profile, { recursive: true });
  const flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: flags, headless: true,
    viewport: { width: 1280, height: 900 },
  });
  await context.addInitScript(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.longTasks.push({ start: e.startTime, duration: e.duration });
    }).observe({ type: "longtask", buffered: true });
    // The worker's own account of its time, beside the page's.
    const Base = window.Worker;
    window.Worker = class extends Base {
      constructor(...args) {
        super(...args);
        this.addEventListener("message", (e) => { if (e.data.type === "done") window.workerTiming = e.data.timing; });
      }
    };
  });
  const page = context.pages()[0] || (await context.newPage());
  await page.goto(pathToFileURL(resolve(pageFile)).href);
  await page.waitForFunction(() => Number(document.body.dataset.runs || 0) >= 1 && document.body.dataset.state !== "busy", null, { timeout: 120000 });
  const stop = sampled ? sampler(browserPid(profile)) : () => ({});
  const result = await page.evaluate((f) => new Promise((done) => {
    const before = Number(document.body.dataset.runs);
    const started = performance.now();
    const watch = () => {
      if (Number(document.body.dataset.runs) > before && document.body.dataset.state !== "busy") {
        // The pictures are drawn in the frame after the run's end.
        requestAnimationFrame(() => setTimeout(() => done({
          seconds: (performance.now() - started) / 1000,
          state: document.body.dataset.state,
          message: document.getElementById("message").textContent,
          timing: window.workerTiming,
          longest: Math.max(0, ...window.longTasks.filter((t) => t.start >= started).map((t) => t.duration)),
        }), 0));
      } else {
        setTimeout(watch, 20);
      }
    };
    location.hash = f;
    watch();
  }), fragment(request));
  Object.assign(result, stop());
  await context.close();
  rmSync(profile, { recursive: true, force: true });
  if (result.state !== "done") throw new Error(`page ${request}: ${result.state}: ${result.message}`);
  return result;
}

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mb = (b) => `${(b / 1048576).toFixed(0)} MB`;
const cpu = /model name\s*:\s*(.*)/.exec(readFileSync("/proc/cpuinfo", "utf8"));
console.log(`machine: ${cpu ? cpu[1] : "unknown"}; ${TIMES} timed runs and ${MEMORY_TIMES} sampled each, medians (and ranges)`);
rmSync(scratch, { recursive: true, force: true });
mkdirSync(scratch, { recursive: true });
for (const request of REQUESTS) {
  const node = [];
  const page = [];
  for (let i = 0; i < TIMES; i++) {
    node.push(nodeRun(request));
    page.push(await pageRun(request, false));
  }
  const memory = [];
  for (let i = 0; i < MEMORY_TIMES; i++) memory.push(await pageRun(request, true));
  const shown = request.length > 60 ? `${request.slice(0, 57)}...` : request;
  const p = median(page.map((r) => r.seconds));
  const n = median(node);
  const ratios = page.map((r, i) => r.seconds / node[i]);
  // A median with its range, where there is more than one.
  const spread = (xs, f) => (xs.length > 1 ? `${f(median(xs))} (${f(Math.min(...xs))} to ${f(Math.max(...xs))})` : f(xs[0]));
  const types = [...new Set(memory.flatMap((m) => Object.keys(m.types)))];
  console.log(`${shown}\n  node ${spread(node, (x) => `${x.toFixed(2)} s`)}, page ${spread(page.map((r) => r.seconds), (x) => `${x.toFixed(2)} s`)}; ` +
    `the page ${(p / n).toFixed(2)} x node (each run beside its node run: ${spread(ratios, (x) => x.toFixed(2))}); ` +
    `longest main-thread task ${Math.max(...page.map((r) => r.longest)).toFixed(0)} ms`);
  console.log(`  peak memory (PSS): the page's renderer (the page and its workers) ${spread(memory.map((m) => m.types.page || 0), mb)}, ` +
    `all Chromium ${spread(memory.map((m) => m.total), mb)}; by process: ` +
    `${types.map((t) => `${t} ${spread(memory.map((m) => m.types[t] || 0), mb)}`).join(", ")}`);
  const t = page.map((r) => r.timing).filter(Boolean);
  if (t.length) {
    const ms = (k) => `${median(t.map((x) => x[k])).toFixed(0)} ms`;
    console.log(`  in the worker: the run ${ms("run")}, then the numbers and texts ${ms("reading")}`);
  }
}
