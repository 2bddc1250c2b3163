// The explorer page: the views of the commands, their fields and the
// address, the worker that runs taylor-explore, and the pictures drawn
// with uPlot from the numbers the worker read out of the output.
"use strict";

/* global uPlot, COMMANDS, argumentList, splitList */

const $ = (id) => document.getElementById(id);
const PROGRAM = "taylor-explore";
// A run still going after this long shows its progress and a Cancel button.
const PROGRESS_AFTER_MS = 300;
const TYPING_PAUSE_MS = 250;
const MANY_SERIES = 64;
const COLOURS = ["#0b5cad", "#c2410c", "#15803d", "#7e22ce", "#b91c1c", "#0e7490", "#a16207", "#be185d"];

let worker = null;
let available = null; // command name -> its help text, for the commands this build has
let shown = null; // the command whose fields are on the page
let appliedHash = null;
let runId = 0;
let running = null; // {id, timer, args, command}
let charts = [];
let downloads = [];

function workerSource() {
  const blob = new Blob([$("worker-source").textContent], { type: "text/javascript" });
  return URL.createObjectURL(blob);
}
const workerUrl = workerSource();

// A fresh worker; the one before, if any, ends with whatever it was running.
function startWorker() {
  if (worker) worker.terminate();
  worker = new Worker(workerUrl);
  worker.onmessage = (e) => receive(e.data);
  worker.onerror = (e) => {
    e.preventDefault();
    showMessage(`The page's worker failed: ${e.message}`);
    stopped();
  };
}

// ---- the address -------------------------------------------------------

// "#name&key=value&key=value" as the command and its given options, each
// with its values in order.
function parseHash(hash) {
  const parts = hash.replace(/^#/, "").split("&").filter((p) => p !== "");
  const given = new Map();
  let name = "sweep";
  if (parts.length && !parts[0].includes("=")) name = decodeURIComponent(parts.shift());
  for (const p of parts) {
    const at = p.indexOf("=");
    const key = decodeURIComponent(at < 0 ? p : p.slice(0, at));
    const value = at < 0 ? "" : decodeURIComponent(p.slice(at + 1));
    if (!given.has(key)) given.set(key, []);
    given.get(key).push(value);
  }
  return { name, given };
}

function makeHash(name, given) {
  const enc = (s) => encodeURIComponent(s).replace(/%2C/g, ",");
  let hash = `#${enc(name)}`;
  for (const [k, vs] of given) for (const v of vs) hash += `&${enc(k)}=${enc(v)}`;
  return hash;
}

// ---- the fields --------------------------------------------------------

function optionsOf(command) {
  const help = available[command.name] || "";
  // An option is offered where the command's help names it; the
  // positional ones always.
  return command.options.filter((o) => o.positional || help.includes(`--${o.name}`));
}

function fieldId(o) {
  return `field-${o.name}`;
}

function renderForm(command) {
  const form = $("options");
  form.replaceChildren();
  for (const o of optionsOf(command)) {
    const div = document.createElement("div");
    div.className = "field";
    const label = document.createElement("label");
    label.htmlFor = fieldId(o);
    label.textContent = o.label;
    const flag = document.createElement("code");
    flag.textContent = o.positional ? ` ${o.name.toUpperCase()}` : ` --${o.name}`;
    label.append(flag);
    let input;
    if (o.kind === "choice") {
      input = document.createElement("select");
      for (const c of o.choices) {
        const opt = document.createElement("option");
        opt.value = c;
        opt.textContent = c;
        input.append(opt);
      }
    } else {
      input = document.createElement("input");
      input.type = "text";
      input.inputMode = o.kind === "file" ? "text" : "decimal";
      input.spellcheck = false;
    }
    input.id = fieldId(o);
    input.name = o.name;
    const hint = document.createElement("span");
    hint.className = "hint";
    hint.id = `${fieldId(o)}-hint`;
    const parts = [];
    if (o.def !== undefined) parts.push(`default ${o.def}`);
    else if (!o.positional) parts.push("no default");
    if (o.help) parts.push(o.help);
    hint.textContent = parts.join("; ");
    const error = document.createElement("span");
    error.className = "error";
    error.id = `${fieldId(o)}-error`;
    input.setAttribute("aria-describedby", `${hint.id} ${error.id}`);
    input.addEventListener(o.kind === "choice" ? "change" : "input", fieldsChanged);
    div.append(label, input, hint, error);
    form.append(div);
  }
  shown = command;
}

// What a field gives: its values, or null where it leaves the command's
// default (or has nothing, for an option without one).
function fieldGiven(o) {
  const text = $(fieldId(o)).value;
  if (o.repeat) {
    const values = splitList(text);
    if (values.length === 0 || values.join(" ") === o.def) return null;
    return values;
  }
  if (text === o.def || (text === "" && o.def === undefined)) return null;
  return [text];
}

function fieldText(o, values) {
  if (values) return o.repeat ? values.join(" ") : values[0];
  return o.def !== undefined ? o.def : "";
}

function setFields(command, given) {
  for (const o of optionsOf(command)) {
    const values = given.get(o.name) || null;
    if (JSON.stringify(fieldGiven(o)) !== JSON.stringify(values)) {
      $(fieldId(o)).value = fieldText(o, values);
    }
  }
}

let typing = null;
function fieldsChanged() {
  clearTimeout(typing);
  typing = setTimeout(() => {
    const given = new Map();
    for (const o of optionsOf(shown)) {
      const values = fieldGiven(o);
      if (values) given.set(o.name, values);
    }
    // Options of the address that have no field stay as they were.
    for (const [k, vs] of parseHash(location.hash).given) {
      if (!shown.options.some((o) => o.name === k)) given.set(k, vs);
    }
    const hash = makeHash(shown.name, given);
    if (hash !== location.hash) history.pushState(null, "", hash);
    follow();
  }, TYPING_PAUSE_MS);
}

function markField(name, text) {
  for (const el of $("options").querySelectorAll("input, select")) {
    const bad = el.name === name;
    el.setAttribute("aria-invalid", bad ? "true" : "false");
    $(`${el.id}-error`).textContent = bad ? text : "";
  }
}

// ---- the views ---------------------------------------------------------

function renderNav() {
  const ul = $("commands");
  ul.replaceChildren();
  for (const c of COMMANDS) {
    if (!available[c.name]) continue;
    const li = document.createElement("li");
    const a = document.createElement("a");
    a.textContent = c.title;
    a.dataset.command = c.name;
    // A command without a default for its positional argument opens with
    // an example of it.
    const given = new Map();
    for (const o of c.options) if (o.example !== undefined) given.set(o.name, [o.example]);
    a.href = c.name === "sweep" && given.size === 0 ? "#" : makeHash(c.name, given);
    li.append(a);
    ul.append(li);
  }
}

// The address as the page's state: its view, its fields and its run.
function follow() {
  if (!available) return;
  const hash = location.hash;
  if (hash === appliedHash) return;
  appliedHash = hash;
  const { name, given } = parseHash(hash);
  const command = COMMANDS.find((c) => c.name === name && available[c.name]);
  for (const a of $("commands").querySelectorAll("a")) {
    if (a.dataset.command === name) a.setAttribute("aria-current", "page");
    else a.removeAttribute("aria-current");
  }
  if (command) {
    if (shown !== command) {
      renderForm(command);
      clearResults();
    }
    setFields(command, given);
    $("view-title").textContent = command.title;
    $("summary").textContent = command.summary;
    start(command, argumentList(command, given));
  } else {
    // Not a command of this build: the command line says so.
    $("options").replaceChildren();
    shown = null;
    clearResults();
    $("view-title").textContent = name;
    $("summary").textContent = "";
    start(null, argumentList({ name, options: [] }, given));
  }
}

function quote(arg) {
  return /^[\w@%+=:,./-]+$/.test(arg) ? arg : `'${arg.replace(/'/g, "'\\''")}'`;
}

function resultsName(command, args) {
  if (!command || !command.results) return null;
  const flag = `--${command.results}=`;
  const given = args.filter((a) => a.startsWith(flag)).pop();
  return given !== undefined ? given.slice(flag.length) : command.options.find((o) => o.name === command.results).def;
}

function start(command, args) {
  if (running) cancel(false);
  $("command-line").textContent = [PROGRAM, ...args].map(quote).join(" ");
  const id = ++runId;
  running = { id, command, args, results: resultsName(command, args) };
  running.timer = setTimeout(() => {
    $("progress").hidden = false;
    $("progress").removeAttribute("value");
    $("progress-text").textContent = "Working…";
    $("cancel").hidden = false;
  }, PROGRESS_AFTER_MS);
  document.body.dataset.state = "busy";
  worker.postMessage({ type: "run", id, args, results: running.results });
}

// For tests and scripts: the state of the last run, and how many have ended.
function ended(state) {
  document.body.dataset.state = state;
  document.body.dataset.runs = String(Number(document.body.dataset.runs || 0) + 1);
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
  if (say) {
    $("progress-text").textContent = "Cancelled; what is shown is from the run before.";
    ended("cancelled");
  }
}

function receive(msg) {
  if (msg.type === "ready") {
    available = msg.commands;
    renderNav();
    follow();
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
    showMessage(`The run failed inside the page: ${msg.reason}`);
    ended("failed");
    return;
  }
  const text = msg.err.replace(/\n$/, "");
  if (msg.status === 2) {
    // Refused: the fields are marked and the earlier results stay.
    showMessage(text);
    markField(run.command ? refusedField(run.command, text) : null, text);
    ended("refused");
    return;
  }
  markField(null, "");
  showMessage(text);
  showResults(run, msg, () => ended("done"));
}

// The field a refusal names: the first option of the view that its
// message names, or the positional argument named by its upper-case name.
function refusedField(command, text) {
  const body = text.replace(/^taylor-explore: /, "");
  for (const m of body.matchAll(/--([a-z][\w-]*)/g)) {
    if (command.options.some((o) => !o.positional && o.name === m[1])) return m[1];
  }
  const p = command.options.find((o) => o.positional && new RegExp(`\\b${o.name.toUpperCase()}\\b`).test(body));
  return p ? p.name : null;
}

function showProgress(msg) {
  const c = running.command;
  const from = Number($(fieldId({ name: "from" }))?.value);
  const to = Number($(fieldId({ name: "to" }))?.value);
  const at = Number(msg.at);
  // For the bar only; the point itself is the trace's own text.
  if (msg.at !== null && Number.isFinite(at) && to > from) {
    $("progress").value = Math.min(1, Math.max(0, (at - from) / (to - from)));
  }
  const mb = (msg.bytes / 1048576).toFixed(0);
  $("progress-text").textContent = msg.at !== null
    ? `${c.title}: at the point ${msg.at}, ${mb} MB of output so far`
    : `${mb} MB of output so far`;
}

function showMessage(text) {
  $("message").textContent = text;
}

// ---- the results -------------------------------------------------------

function showText(pre, view) {
  if (view.omitted === 0) {
    pre.textContent = view.text;
  } else {
    pre.textContent = `${view.head}… ${view.omitted} more lines (${view.lines} in all): the download holds every one …\n${view.tail}`;
  }
}

function offer(link, blob, name) {
  const url = URL.createObjectURL(blob);
  downloads.push(url);
  link.href = url;
  link.download = name;
  link.textContent = `Download ${name} (${blob.size} bytes)`;
  link.hidden = false;
}

function clearResults() {
  for (const u of downloads) URL.revokeObjectURL(u);
  downloads = [];
  for (const c of charts) c.destroy();
  charts = [];
  $("pictures").replaceChildren();
  $("out").textContent = "";
  $("records").textContent = "";
  $("out-download").hidden = true;
  $("records-download").hidden = true;
  $("records-section").hidden = true;
  showMessage("");
}

function showResults(run, msg, then) {
  const message = $("message").textContent;
  clearResults();
  showMessage(message);
  const name = run.args[0];
  showText($("out"), msg.out);
  offer($("out-download"), msg.outBlob, `${PROGRAM}-${name}.txt`);
  if (msg.records) {
    const file = run.results.split("/").pop() || run.results;
    $("records-title").textContent = `Results file ${file}`;
    $("records-section").hidden = false;
    showText($("records"), msg.records);
    offer($("records-download"), msg.recordsBlob, file);
  }
  // The pictures in a task of their own, after the texts are laid out.
  setTimeout(() => {
    // A run begun since has cleared the results for its own.
    if (!running && run.command && msg.numbers) {
      for (const kind of run.command.charts) drawPictures(kind, msg.numbers);
    }
    then();
  }, 0);
}

// ---- the pictures ------------------------------------------------------

// The size of each value, none where it is 0 or no number: what a log
// axis shows.
function magnitudes(column) {
  return Array.from(column, (v) => (Number.isFinite(v) && v !== 0 ? Math.abs(v) : null));
}
function values(column) {
  return Array.from(column, (v) => (Number.isFinite(v) ? v : null));
}

// A log axis drawn as a linear one over the decades: the errors here span
// hundreds of them (down to the subnormals), more than uPlot's own log
// ticks are made for. The legend shows each value as the output has it.
function decadeAxis(label) {
  return {
    label,
    size: 70,
    splits: (u, i, min, max) => {
      const lo = Math.ceil(min);
      const hi = Math.floor(max);
      const step = Math.max(1, Math.ceil((hi - lo) / 8));
      const out = [];
      for (let k = lo; k <= hi; k += step) out.push(k);
      return out;
    },
    values: (u, splits) => splits.map((k) => `1e${k}`),
  };
}
function decades(column) {
  return column.map((v) => (v === null ? null : Math.log10(v)));
}

// The width of a picture: the pictures' column, but never too narrow to read.
function chartWidth() {
  return Math.max(280, $("pictures").clientWidth - 8);
}

function chart(title, xLabel, yLabel, log, series, data, extra) {
  const box = document.createElement("figure");
  box.className = "chart";
  const caption = document.createElement("figcaption");
  const h = document.createElement("h3");
  h.textContent = title;
  caption.append(h);
  box.append(caption);
  if (extra) caption.append(extra);
  $("pictures").append(box);
  const width = chartWidth();
  let raw = data;
  const shown = (d) => (log ? [d[0]].concat(d.slice(1).map(decades)) : d);
  // Past this many series a legend and point marks cost the page more
  // than a frame, and no one reads them.
  const many = series.length > MANY_SERIES;
  const opts = {
    width,
    legend: { show: !many },
    height: Math.round(Math.min(320, Math.max(200, width * 0.4))),
    scales: {
      x: { time: false },
      y: log ? { range: (u, min, max) => (min === max ? [Math.floor(min) - 1, Math.ceil(max) + 1] : [Math.floor(min), Math.ceil(max)]) } : {},
    },
    axes: [{ label: xLabel }, log ? decadeAxis(yLabel) : { label: yLabel, size: 70 }],
    series: [{ label: xLabel }].concat(series.map((s, i) => ({
      label: s, stroke: COLOURS[i % COLOURS.length], width: 1.5, spanGaps: false,
      show: i < MANY_SERIES,
      points: { show: data[0].length <= 60 && !many },
      value: (u, v, si, idx) => {
        const r = idx === null || idx === undefined ? null : raw[si][idx];
        return r === null || r === undefined ? "–" : String(r);
      },
    }))),
  };
  const u = new uPlot(opts, shown(data), box);
  // Many series come in over several tasks, so that none holds the page.
  const more = (from) => {
    if (from >= series.length || !charts.includes(u)) return;
    u.batch(() => {
      for (let i = from; i < Math.min(series.length, from + MANY_SERIES * 4); i++) u.setSeries(i + 1, { show: true });
    });
    setTimeout(() => more(from + MANY_SERIES * 4), 0);
  };
  if (many) setTimeout(() => more(MANY_SERIES), 0);
  u.root.setAttribute("role", "img");
  u.root.setAttribute("aria-label", `${title}: ${series.join(", ")} against ${xLabel}; the numbers are in the output below`);
  charts.push(u);
  if (charts.length === 1 && !performance.getEntriesByName("first-picture").length) {
    performance.mark("first-picture");
  }
  return {
    setData: (d) => {
      raw = d;
      u.setData(shown(d));
    },
  };
}

function column(table, block, name) {
  const i = table.columns.indexOf(name);
  return i < 0 ? null : table.blocks[block][i];
}

function drawPictures(kind, n) {
  if (kind === "sweep") {
    const x = values(n.x);
    chart("The sum S beside exp(x)", "x", "value", false, ["S", "exp(x)"], [x, values(n.s), values(n.exp)]);
    chart("The error exp(x) − S", "x", "error", false, ["exp(x) − S"], [x, values(n.err)]);
    return;
  }
  if (!n.blocks || n.blocks.length === 0) return;
  if (kind === "convergence") {
    const series = n.blocks.map((_, b) => `x = ${column(n, b, "x")[0]}`);
    const data = [values(column(n, 0, "n"))].concat(n.blocks.map((_, b) => magnitudes(column(n, b, "exp(x)-S"))));
    chart("|exp(x) − S| against the step count", "n", "|exp(x) − S|", true, series, data);
  } else if (kind === "anatomy") {
    const names = ["error", "truncation", "rounding", "truncation_bound", "rounding_bound"].filter((c) => n.columns.includes(c));
    const pick = document.createElement("label");
    pick.textContent = "Point ";
    const select = document.createElement("select");
    n.blocks.forEach((_, b) => {
      const o = document.createElement("option");
      o.value = String(b);
      o.textContent = `x = ${column(n, b, "x")[0]}`;
      select.append(o);
    });
    pick.append(select);
    const dataOf = (b) => [values(column(n, b, "n"))].concat(names.map((c) => magnitudes(column(n, b, c))));
    const u = chart("The error and its parts against the step count (sizes)", "n", "size", true, names, dataOf(0), pick);
    select.addEventListener("change", () => u.setData(dataOf(Number(select.value))));
  } else if (kind === "terms") {
    chart("The size of each term", "i", "|t|", true, ["|t|"], [values(column(n, 0, "i")), magnitudes(column(n, 0, "t"))]);
  } else if (kind === "needed") {
    chart("Steps needed", "x", "n", false, ["n"], [values(column(n, 0, "x")), values(column(n, 0, "n"))]);
  } else if (kind === "curves") {
    const names = n.columns.slice(1);
    chart("exp(x) and the sums", "x", "value", false, names, [values(column(n, 0, "x"))].concat(names.map((c) => values(column(n, 0, c)))));
  }
}

window.addEventListener("resize", () => {
  const width = chartWidth();
  for (const c of charts) c.setSize({ width, height: c.height });
});
window.addEventListener("hashchange", follow);
window.addEventListener("popstate", follow);
$("cancel").addEventListener("click", () => cancel(true));
document.addEventListener("keydown", (e) => {
  if (e.key === "Escape" && running) cancel(true);
});

startWorker();
worker.postMessage({ type: "probe" });
