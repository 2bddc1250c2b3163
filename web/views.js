// What each view draws from its run's numbers: the series, their styles,
// the markers and the titles that name the run's parameters.
"use strict";

/* global STYLES, view */

// The switches of the pictures, kept from run to run.
const switches = { sweepLog: false, convergence: "absolute" };

// Anatomy's lines: the bounds thin, dashed and drawn first, the error
// thick and last, so that nothing covers it.
const ANATOMY = [
  { column: "truncation_bound", label: "truncation bound", style: { colour: "#e69f00", dash: [6, 4], width: 1 }, nones: "floor", noneWord: "no bound" },
  { column: "rounding_bound", label: "rounding bound", style: { colour: "#56b4e9", dash: [2, 3], width: 1 }, nones: "floor", noneWord: "no bound" },
  { column: "truncation", label: "|truncation|", style: { colour: "#d55e00", dash: [8, 3], width: 2 }, zeros: true },
  { column: "rounding", label: "|rounding|", style: { colour: "#009e73", dash: [10, 3, 2, 3], width: 2 }, zeros: true },
  { column: "error", label: "|error|", style: { colour: "#000000", dash: [], width: 3.5 }, zeros: true },
];

function col(n, block, name) {
  const i = n.columns.indexOf(name);
  return i < 0 ? null : n.blocks[block][i];
}

// A switch in a picture's tools: a checkbox or a select, made once.
function addSwitch(picture, id, make) {
  if (picture.tools.querySelector(`[data-switch="${id}"]`)) return;
  const el = make();
  el.dataset.switch = id;
  picture.tools.prepend(el);
}

function checkbox(id, text, checked, onChange) {
  const label = document.createElement("label");
  const box = document.createElement("input");
  box.type = "checkbox";
  box.id = id;
  box.checked = checked;
  box.addEventListener("change", () => onChange(box.checked));
  label.append(box, ` ${text}`);
  return label;
}

function chooser(id, text, options, value, onChange) {
  const label = document.createElement("label");
  label.htmlFor = id;
  label.textContent = `${text} `;
  const select = document.createElement("select");
  select.id = id;
  for (const [v, t] of options) {
    const o = document.createElement("option");
    o.value = v;
    o.textContent = t;
    select.append(o);
  }
  select.value = value;
  select.addEventListener("change", () => onChange(select.value));
  const wrap = document.createElement("span");
  wrap.append(label, select);
  return wrap;
}

// How the run summed, in words, for the titles: the form, the method, the
// type and the centre, those of them that the command has.
function how(p) {
  const parts = [];
  if (p("form")) parts.push(`${p("form")} form`);
  if (p("method")) parts.push(`${p("method")} sum`);
  if (p("type")) parts.push(`in ${p("type")}`);
  if (p("center")) parts.push(`about ${p("center")}`);
  return parts.join(", ");
}

// Each method's style, the same whichever are drawn: by its place among
// the choices the command describes. The first is the thickest, so that
// lines on top of one another show as one inside the other.
function methodStyle(name, columns) {
  const f = view && view.fields.find((g) => g.name === "methods");
  const order = f && f.choices ? f.choices : columns;
  const i = Math.max(0, order.indexOf(name));
  const st = STYLES[i % STYLES.length];
  return Object.assign({}, st, { width: Math.max(1.25, 3.5 - 0.375 * i) });
}

// The pictures of a finished run. `p(name)` gives an option's value as the
// run had it (given or default); `redraw` draws them again after a switch.
function drawView(kind, n, p, pictures, area, redraw) {
  const summed = how(p);
  const range = () => `x from ${p("from")} to ${p("to")} by ${p("by")}`;
  if (kind === "compare") {
    if (!n.blocks || n.blocks.length === 0) return;
    const methods = n.columns.slice(1);
    pictures.draw("compare", {
      title: `|relative error| of each method, ${p("steps")} steps, ${range()}, ${summed}`,
      xLabel: "x", yLabel: "|exp(x) − S| / exp(x)", log: true, x: col(n, 0, "x"),
      series: methods.map((m) => ({ label: m, values: col(n, 0, m), zeros: true, nones: "top", noneWord: "inf or nan",
        style: methodStyle(m, methods) })),
    });
    return;
  }
  if (kind === "sweep") {
    const x = n.x;
    pictures.draw("sweep-sum", {
      title: `S with ${p("steps")} steps beside exp(x), ${range()}`, xLabel: "x", yLabel: "value",
      x, series: [{ label: "S", values: n.s }, { label: "exp(x)", values: n.exp }],
    });
    const e = pictures.draw("sweep-error", {
      title: `${switches.sweepLog ? "|exp(x) − S|" : "exp(x) − S"} with ${p("steps")} steps, ${range()}`,
      xLabel: "x", yLabel: switches.sweepLog ? "|exp(x) − S|" : "exp(x) − S", log: switches.sweepLog,
      x, series: [{ label: switches.sweepLog ? "|exp(x) − S|" : "exp(x) − S", values: n.err, zeros: switches.sweepLog, style: STYLES[1] }],
    });
    addSwitch(e, "sweep-log", () => checkbox("switch-sweep-log", "log |error|", switches.sweepLog, (v) => { switches.sweepLog = v; redraw(); }));
    return;
  }
  if (!n.blocks || n.blocks.length === 0) return;
  if (kind === "convergence") {
    const mode = switches.convergence;
    const series = n.blocks.map((_, b) => {
      const err = col(n, b, "exp(x)-S");
      const s = col(n, b, "S");
      let values = err;
      if (mode === "relative") values = err.map((v, k) => v / (s[k] + v));
      if (mode === "ulps") values = col(n, b, "ulp");
      return { label: `x = ${col(n, b, "x")[0]}`, values, zeros: true };
    });
    const what = { absolute: "|exp(x) − S|", relative: "|exp(x) − S| / exp(x)", ulps: "|exp(x) − S| in ulps of exp(x)" }[mode];
    const c = pictures.draw("convergence", {
      title: `${what} for n = 0 to ${p("max-steps")} steps, ${summed}`, xLabel: "n", yLabel: what, log: true,
      x: col(n, 0, "n"), series,
    });
    addSwitch(c, "convergence-mode", () => chooser("switch-convergence", "Error:", [["absolute", "absolute"], ["relative", "relative"], ["ulps", "in ulps"]],
      switches.convergence, (v) => { switches.convergence = v; redraw(); }));
    return;
  }
  if (kind === "anatomy") {
    let panels = area.querySelector(".panels");
    if (!panels) {
      panels = document.createElement("div");
      panels.className = "panels";
      area.append(panels);
    }
    panels.classList.toggle("single", n.blocks.length === 1);
    n.blocks.forEach((_, b) => {
      const x = col(n, b, "x")[0];
      const series = ANATOMY.filter((a) => n.columns.includes(a.column)).map((a) => Object.assign({}, a, { values: col(n, b, a.column) }));
      pictures.draw(`anatomy-${b}`, {
        title: `x = ${x}: the error and its parts, n = 0 to ${p("max-steps")}, ${summed}`, xLabel: "n", yLabel: "size", log: true,
        x: col(n, b, "n"), series,
      }, panels);
    });
    return;
  }
  if (kind === "terms") {
    pictures.draw("terms", {
      title: `The size of each term at x = ${p("x")}, ${p("steps")} steps, ${summed}`, xLabel: "i", yLabel: "|t|", log: true,
      x: col(n, 0, "i"), series: [{ label: "|t|", values: col(n, 0, "t"), zeros: true, style: Object.assign({}, STYLES[0], { marker: true }) }],
    });
  } else if (kind === "needed") {
    pictures.draw("needed", {
      title: `Steps needed for a relative error of ${p("tolerance")}, ${range()}, N = ${p("max-steps")}, ${summed}`,
      xLabel: "x", yLabel: "n", x: col(n, 0, "x"), topLevel: Number(p("max-steps")),
      series: [{ label: "n", values: col(n, 0, "n"), nones: "top", noneWord: `none up to N = ${p("max-steps")}`, style: Object.assign({}, STYLES[0], { marker: true }) }],
    });
  } else if (kind === "curves") {
    const x = col(n, 0, "x");
    const exp = col(n, 0, "exp");
    const sums = n.columns.slice(2);
    let lo = Infinity;
    let hi = -Infinity;
    for (const v of exp) if (Number.isFinite(v)) { lo = Math.min(lo, v); hi = Math.max(hi, v); }
    const pad = 0.3 * (hi - lo || 1);
    const sumSeries = sums.map((c, i) => ({ label: c, values: col(n, 0, c), style: STYLES[(i + 1) % STYLES.length] }));
    pictures.draw("curves", {
      title: `exp(x) and the sums ${sums.join(", ")}, ${range()}, ${summed}`, xLabel: "x", yLabel: "value",
      x, yClip: [lo - pad, hi + pad], series: [{ label: "exp", values: exp, style: { colour: "#000000", dash: [], width: 3 } }].concat(sumSeries),
    });
    pictures.draw("curves-error", {
      title: `|exp(x) − S| for ${sums.join(", ")}, ${range()}, ${summed}`, xLabel: "x", yLabel: "|exp(x) − S|", log: true,
      x, series: sumSeries.map((s) => ({ label: `|exp − ${s.label}|`, values: s.values.map((v, k) => exp[k] - v), zeros: true, style: s.style })),
    });
  }
}
