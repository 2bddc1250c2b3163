// The explorer page: the views of the commands and their address, the
// worker that runs taylor-explore, the history of committed changes, and
// what a finished run shows (results.js the texts, views.js the pictures).
"use strict";

/* global COMMANDS, LANDING, parseHash, makeHash, argumentList, quote, fieldsOf,
   renderFields, setFields, readFields, effective, markField, refusedField, Pictures, drawView */

const $ = (id) => document.getElementById(id);
const PROGRAM = "taylor-explore";
// A run still going after this long shows its progress and a Cancel button.
const PROGRESS_AFTER_MS = 300;
const TYPING_PAUSE_MS = 250;
// A change is committed (a history entry of its own) after this pause.
const COMMIT_PAUSE_MS = 1000;
// A new request while a run younger than this goes on waits for it (a
// slider's runs follow one another); an older run is cancelled.
const QUEUE_WITHIN_MS = 1500;
const DESCRIBE_ID = -1;

let worker = null;
let available = null; // command name -> its help text, for the commands this build has
let described = null; // command name -> its description
const missing = {}; // command name -> why this build lacks it, where it says
let view = null; // {command, entry, fields}: the view whose fields are shown
let appliedHash = null;
let runId = 0;
let running = null; // {id, timer, args, command, began}
let pending = null;
let last = null; // the last finished run and its numbers, for the switches
const pictures = new Pictures($("pictures"));

const workerUrl = URL.createObjectURL(new Blob([$("worker-source").textContent], { type: "text/javascript" }));

// A fresh worker; the one before, if any, ends with whatever it was running.
function startWorker() {
  if (worker) worker.terminate();
  worker = new Worker(workerUrl);
  worker.onmessage = (e) => receive(e.data);
  worker.onerror = (e) => {
    e.preventDefault();
    showMessage(`The page's worker failed: ${e.message}`, "error");
    stopped();
  };
}

// ---- the views and the address ------------------------------------------

function renderNav() {
  const ul = $("commands");
  ul.replaceChildren();
  for (const c of COMMANDS) {
    if (!available[c.name]) continue;
    const li = document.createElement("li");
    const a = document.createElement("a");
    a.textContent = c.title;
    a.dataset.command = c.name;
    // A command whose positional argument has no default opens with an example.
    a.href = makeHash(c.name, new Map(Object.entries(c.examples || {}).map(([k, v]) => [k, [v]])));
    li.append(a);
    ul.append(li);
  }
}

function showView(command) {
  if (view && view.command === command) return;
  const entry = described[command.name];
  view = { command, entry, fields: fieldsOf(entry, command) };
  renderFields($("options"), $("quick"), view.fields, fieldsChanged, commit, $("switches"));
  pictures.clear();
  clearResults();
  last = null;
  $("view-title").textContent = command.title;
  $("look").textContent = command.look;
  $("help-name").textContent = `${PROGRAM} ${command.name} --help`;
  $("help").textContent = available[command.name];
  $("help-box").hidden = false;
  document.title = `${command.title}: ${PROGRAM}, e^x by its Taylor series`;
}

// A view without fields, words or help: for an address that names no
// command of this build.
function noView(title) {
  view = null;
  for (const id of ["options", "quick", "switches"]) $(id).replaceChildren();
  pictures.clear();
  clearResults();
  $("view-title").textContent = title;
  $("look").textContent = "";
  $("help-box").hidden = true;
}

// The address as the page's state: its view, its fields and its run. An
// empty address is the first screen: the curves with a slider.
function follow() {
  if (!described) return;
  const hash = location.hash;
  if (hash === appliedHash) return;
  appliedHash = hash;
  let { name, given, bad } = parseHash(hash);
  if (name === null && !bad) {
    name = LANDING.name;
    if (given.size === 0) given = new Map(LANDING.given.map(([k, v]) => [k, [v]]));
  }
  for (const a of $("commands").querySelectorAll("a")) {
    if (a.dataset.command === name) a.setAttribute("aria-current", "page");
    else a.removeAttribute("aria-current");
  }
  const command = COMMANDS.find((c) => c.name === name && available[c.name]);
  const lacking = COMMANDS.find((c) => c.name === name && !available[c.name]);
  if (lacking && !bad) {
    // A command of the page that this build lacks: it says so, and why.
    if (running) cancel(false);
    noView(lacking.title);
    $("command-line").textContent = "";
    const why = missing[lacking.name];
    showMessage(`This build of ${PROGRAM} has no ${lacking.name}${why ? `: ${why}` : ""}.`, "note");
    ended("unavailable");
    return;
  }
  if (!command) {
    // Not a command of this build: the command line says so.
    noView(name === null ? "The address" : name);
    if (bad) return refuse(`${PROGRAM}: ${bad.text}`, null);
    start(null, argumentList(name, [], given));
    return;
  }
  showView(command);
  setFields(view.fields, given);
  if (bad) {
    refuse(`${PROGRAM} ${command.name}: ${bad.text}`, bad.field);
    return;
  }
  start(command, argumentList(command.name, view.fields, given));
}

// A request the page itself refuses, as the command line refuses its own.
function refuse(text, field) {
  if (running) cancel(false);
  $("command-line").textContent = "";
  showMessage(text, "error");
  if (view) markField(view.fields, field, text);
  ended("refused");
}

// ---- typing and the history ----------------------------------------------

let typing = null;
let committing = null;
let entryOpen = false;

// The fields as the address: the first edit after a commit makes a history
// entry, later ones replace it until the change is committed.
function applyFields() {
  clearTimeout(typing);
  typing = null;
  if (!view) return;
  const given = readFields(view.fields);
  // Options of the address that have no field stay as they were.
  for (const [k, vs] of parseHash(location.hash).given) {
    if (!view.fields.some((f) => f.name === k)) given.set(k, vs);
  }
  const hash = makeHash(view.command.name, given);
  if (hash !== location.hash) {
    if (entryOpen) history.replaceState(null, "", hash);
    else history.pushState(null, "", hash);
    entryOpen = true;
  }
  clearTimeout(committing);
  committing = setTimeout(commit, COMMIT_PAUSE_MS);
  follow();
}

function fieldsChanged(live) {
  clearTimeout(typing);
  if (live) applyFields();
  else typing = setTimeout(applyFields, TYPING_PAUSE_MS);
}

function commit() {
  if (typing) applyFields();
  clearTimeout(committing);
  entryOpen = false;
}

// ---- the runs ------------------------------------------------------------

function numberOf(name) {
  const v = effective(view.fields, readFields(view.fields), name);
  return v ? Number(v[0]) : NaN;
}

// What the worker may count the run's progress against.
function expected(command) {
  if (!command) return undefined;
  // By the options the command has: a range of points, or steps at points.
  const has = (name) => view.fields.some((f) => f.name === name);
  if (has("from") && has("to")) {
    const from = numberOf("from");
    const to = numberOf("to");
    return Number.isFinite(from) && Number.isFinite(to) && to > from ? { from, to } : undefined;
  }
  if (has("at") && has("max-steps")) {
    const at = effective(view.fields, readFields(view.fields), "at") || [];
    return { rows: at.length * (numberOf("max-steps") + 1) };
  }
  return undefined;
}

function resultsName(command, args) {
  if (!command || !command.results) return null;
  const flag = `--${command.results}=`;
  const given = args.filter((a) => a.startsWith(flag)).pop();
  return given !== undefined ? given.slice(flag.length) : view.fields.find((f) => f.name === command.results).def;
}

function start(command, args) {
  $("command-line").textContent = [PROGRAM, ...args].map(quote).join(" ");
  if (running) {
    if (Date.now() - running.began < QUEUE_WITHIN_MS) {
      pending = { command, args };
      return;
    }
    cancel(false);
  }
  pending = null;
  const id = ++runId;
  running = { id, command, args, results: resultsName(command, args), began: Date.now() };
  running.timer = setTimeout(() => {
    $("progress").hidden = false;
    $("progress").removeAttribute("value");
    $("progress-text").textContent = "Working…";
    $("cancel").hidden = false;
  }, PROGRESS_AFTER_MS);
  document.body.dataset.state = "busy";
  const width = Math.round(($("pictures").clientWidth || 1000) * (window.devicePixelRatio || 1));
  worker.postMessage({ type: "run", id, args, results: running.results, width, expect: expected(command) });
}

// For tests and scripts: the state of the last run, and how many have ended.
function ended(state) {
  document.body.dataset.state = state;
  document.body.dataset.runs = String(Number(document.body.dataset.runs || 0) + 1);
  if (pending) {
    const p = pending;
    pending = null;
    start(p.command, p.args);
  }
}

function stopped() {
  if (running) clearTimeout(running.timer);
  running = null;
  $("progress").hidden = true;
  $("cancel").hidden = true;
  $("progress-text").textContent = "";
}

function cancel(say) {
  if (!running) return;
  startWorker();
  stopped();
  pending = null;
  if (say) {
    $("progress-text").textContent = "Cancelled; what is shown is from the run before.";
    ended("cancelled");
  }
}

// The description of the commands, as the explorer gives it: the fields
// of every view come from it.
async function describe(msg) {
  let entries = null;
  try {
    if (msg.status === 0 && msg.outBlob) entries = JSON.parse(await msg.outBlob.text()).commands;
  } catch (e) {
    entries = null;
  }
  $("loading").hidden = true;
  if (!Array.isArray(entries)) {
    showMessage(`This build's ${PROGRAM} cannot describe its options (${PROGRAM} --describe): ${msg.err || "no description"}`, "error");
    return;
  }
  described = {};
  for (const c of COMMANDS) {
    const entry = entries.find((e) => e.name === c.name);
    if (available[c.name] && entry && entry.available !== false) described[c.name] = entry;
    else {
      available[c.name] = null;
      if (entry && entry.unavailable) missing[c.name] = entry.unavailable;
    }
  }
  renderNav();
  follow();
}

function receive(msg) {
  if (msg.type === "ready") {
    available = msg.commands;
    worker.postMessage({ type: "run", id: DESCRIBE_ID, args: ["--describe"], results: null });
    return;
  }
  if (msg.id === DESCRIBE_ID) {
    if (msg.type !== "progress") describe(msg);
    return;
  }
  if (!running || msg.id !== running.id) return;
  if (msg.type === "progress") {
    showProgress(msg);
    return;
  }
  const run = running;
  stopped();
  if (msg.type === "failed") {
    startWorker();
    showMessage(`The run failed inside the page: ${msg.reason}`, "error");
    ended("failed");
    return;
  }
  const text = msg.err.replace(/\n$/, "");
  if (msg.status === 2) {
    // Refused: the fields are marked and the earlier results stay.
    showMessage(text, "error");
    if (view) markField(view.fields, refusedField(view.fields, text), text);
    ended("refused");
    return;
  }
  if (view) markField(view.fields, null, "");
  showResults(run, msg, () => ended(msg.status === 0 ? "done" : "failed"));
  // A run that ends well may still have a note (on results that are no numbers).
  showMessage(text, msg.status === 0 ? "note" : "error");
}

function showProgress(msg) {
  const c = running.command;
  let fraction = typeof msg.fraction === "number" ? msg.fraction : null;
  if (fraction === null && msg.at !== null && msg.at !== undefined) {
    const from = numberOf("from");
    const to = numberOf("to");
    const at = Number(msg.at);
    if (Number.isFinite(at) && to > from) fraction = (at - from) / (to - from);
  }
  if (fraction !== null) $("progress").value = Math.min(1, Math.max(0, fraction));
  const parts = [];
  if (msg.phase === "pictures") parts.push("preparing the pictures");
  else if (msg.at !== null && msg.at !== undefined) parts.push(`at the point ${msg.at}`);
  if (typeof msg.count === "number" && msg.count > 0) parts.push(`${msg.count} rows`);
  parts.push(`${size(msg.bytes)} of output so far`);
  $("progress-text").textContent = `${c ? c.title : "Run"}: ${parts.join(", ")}`;
}

// A message of the run; one that points to the command's help offers it.
function showMessage(text, kind) {
  $("message").textContent = text;
  $("message").className = text ? kind : "";
  $("show-help").hidden = !(view && /see taylor-explore [\w-]+ --help/.test(text));
}

// The texts at once, the pictures after them, each in a task of its own;
// `then` when they are drawn.
function showResults(run, msg, then) {
  clearResults();
  const name = run.args[0];
  showText($("out"), msg.out);
  const again = (stream, text) => ({ args: run.args, results: run.results, stream, size: text.size });
  offer($("out-download"), msg.outBlob, `${PROGRAM}-${name}.txt`, again("out", msg.out));
  outBlob = msg.outBlob;
  if (name === "value" && msg.out.omitted === 0 && msg.out.text.trim() !== "") valueTable(msg.out.text);
  if (msg.records) {
    const file = run.results.split("/").pop() || run.results;
    $("records-title").textContent = `Results file ${file}`;
    $("records-section").hidden = false;
    showText($("records"), msg.records);
    offer($("records-download"), msg.recordsBlob, file, again("records", msg.records));
  }
  last = run.command && msg.numbers ? { run, numbers: msg.numbers } : null;
  drawLast(then);
}

function drawLast(then) {
  pictures.begin();
  if (last && view && last.run.command === view.command) {
    const given = new Map();
    // The run's own values: its address (not the fields, typed on since).
    const args = parseHash(appliedHash || "").given;
    for (const f of view.fields) if (args.has(f.name)) given.set(f.name, args.get(f.name));
    if (appliedHash === "" || appliedHash === null) for (const [k, v] of LANDING.given) given.set(k, [v]);
    const p = (n) => (effective(view.fields, given, n) || [""]).join(" ");
    for (const kind of last.run.command.charts) drawView(kind, last.numbers, p, pictures, $("pictures"), () => drawLast());
  }
  pictures.end(then);
  const panels = $("pictures").querySelector(".panels");
  if (panels && panels.children.length === 0) panels.remove();
}

// For the tests: what the pictures draw.
window.taylorPictures = () => pictures.describe();

window.addEventListener("resize", () => pictures.resize());
window.addEventListener("hashchange", () => { entryOpen = false; follow(); });
window.addEventListener("popstate", () => { entryOpen = false; follow(); });
$("cancel").addEventListener("click", () => cancel(true));
$("show-help").addEventListener("click", () => {
  $("help-box").open = true;
  $("help-box").scrollIntoView({ block: "nearest" });
  $("help-name").focus();
});
$("copy-line").addEventListener("click", (e) => copy($("command-line").textContent, e.target));
// The whole output where it is small enough to copy, else what is shown.
const COPIED_WHOLE_BELOW = 8e6;
$("copy-out").addEventListener("click", async (e) => {
  const whole = outBlob && outBlob.size < COPIED_WHOLE_BELOW;
  copy(whole ? await outBlob.text() : $("out").textContent, e.target);
});
document.addEventListener("keydown", (e) => {
  if (e.key === "Escape" && running) cancel(true);
});

startWorker();
worker.postMessage({ type: "probe" });
