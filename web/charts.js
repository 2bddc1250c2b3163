// The page's pictures: uPlot charts whose series differ in colour and in
// dash or marker (so that they read in grayscale), exact zeros and "none"
// marked at the frame's edge, zoom in x and y, a legend of buttons, a
// read-out, and buttons for PNG and SVG (picture-files.js).
"use strict";

/* global uPlot, savePng, saveSvg */

// Colours from the Okabe-Ito set (told apart by most colour-blind readers),
// each with a dash of its own.
const STYLES = [
  { colour: "#0072b2", dash: [], width: 2 },
  { colour: "#d55e00", dash: [8, 4], width: 2 },
  { colour: "#009e73", dash: [2, 3], width: 2 },
  { colour: "#cc79a7", dash: [10, 3, 2, 3], width: 2 },
  { colour: "#e69f00", dash: [4, 4], width: 2 },
  { colour: "#56b4e9", dash: [12, 4], width: 2 },
  { colour: "#000000", dash: [1, 4], width: 2 },
];
const style = (i) => STYLES[i % STYLES.length];
// Where the pictures thin their series: this many points a pixel column.
const POINTS_A_COLUMN = 4;
// Past this many series a legend costs more than a frame and no one reads
// it; of a crowd, this many are drawn (evenly spread, the first and the
// last among them), which keeps a redraw of the picture within a frame.
const MANY_SERIES = 64;
const CROWD_DRAWN = 200;
// Each point of a line marked where it has at most this many.
const MARKED_POINTS = 15;

// At most `n` of the items, evenly spread, the first and the last among them.
function spread(items, n) {
  if (items.length <= n) return items;
  const every = (items.length - 1) / (n - 1);
  return Array.from({ length: n }, (_, k) => items[Math.round(k * every)]);
}

// Each point's size on the log axis: log10 |v|, none for 0 or no number.
const decade = (v) => (Number.isFinite(v) && v !== 0 ? Math.log10(Math.abs(v)) : null);
const plain = (v) => (Number.isFinite(v) ? v : null);

// A log axis drawn as a linear one over the decades: the errors here span
// hundreds of them (down to the subnormals), more than uPlot's own log
// ticks are made for.
function decadeAxis(label) {
  return {
    label,
    size: 64,
    splits: (u, i, min, max) => {
      const lo = Math.ceil(min);
      const hi = Math.floor(max);
      const step = Math.max(1, Math.ceil((hi - lo) / 7));
      const out = [];
      for (let k = lo; k <= hi; k += step) out.push(k);
      return out;
    },
    values: (u, splits) => splits.map((k) => `1e${k}`),
  };
}

// The indices a thinned series keeps: in each of `buckets` runs of
// indices, the first, the last, and each series' least and greatest.
function thinned(n, ys, buckets) {
  if (n <= buckets * POINTS_A_COLUMN) return null;
  const keep = [];
  const size = n / buckets;
  for (let b = 0; b < buckets; b++) {
    const lo = Math.floor(b * size);
    const hi = Math.min(n, Math.floor((b + 1) * size));
    if (hi <= lo) continue;
    const picked = new Set([lo, hi - 1]);
    for (const y of ys) {
      let min = -1;
      let max = -1;
      for (let i = lo; i < hi; i++) {
        const v = y[i];
        if (v === null) continue;
        if (min < 0 || v < y[min]) min = i;
        if (max < 0 || v > y[max]) max = i;
      }
      if (min >= 0) picked.add(min);
      if (max >= 0) picked.add(max);
    }
    keep.push(...[...picked].sort((a, b2) => a - b2));
  }
  return keep;
}

// One picture: `plan` is {title, xLabel, yLabel, log, x, series, yClip,
// topLevel}; each series {label, values, style, zeros, nones} (zeros:
// mark its exact zeros at the floor; nones: mark where it is no number,
// "floor" or "top").
class Picture {
  constructor(parent, key) {
    this.key = key;
    this.box = document.createElement("figure");
    this.box.className = "chart";
    this.caption = document.createElement("figcaption");
    this.heading = document.createElement("h3");
    this.tools = document.createElement("div");
    this.tools.className = "tools";
    this.caption.append(this.heading, this.tools);
    this.legend = document.createElement("div");
    this.legend.className = "chart-legend";
    this.readout = document.createElement("p");
    this.readout.className = "readout";
    this.box.append(this.caption);
    this.plot = document.createElement("div");
    this.box.append(this.plot, this.legend, this.readout);
    parent.append(this.box);
    this.u = null;
    this.zoom = null;
    this.exports();
  }

  // The PNG and SVG buttons.
  exports() {
    for (const kind of ["PNG", "SVG"]) {
      const b = document.createElement("button");
      b.type = "button";
      b.className = "small";
      b.textContent = kind;
      b.setAttribute("aria-label", `Save this picture as ${kind}`);
      b.addEventListener("click", () => (kind === "PNG" ? savePng(this) : saveSvg(this)));
      this.tools.append(b);
    }
  }

  // The drawn series: the given ones, then a marker series for each that
  // has zeros or no-numbers to mark.
  build(plan, width) {
    const tf = plan.log ? decade : plain;
    let ys = plan.series.map((s) => Array.from(s.values, tf));
    let lo = Infinity;
    let hi = -Infinity;
    for (const y of ys) {
      for (const v of y) {
        if (v === null) continue;
        if (v < lo) lo = v;
        if (v > hi) hi = v;
      }
    }
    if (lo > hi) [lo, hi] = [0, 1];
    if (plan.yClip) [lo, hi] = [Math.max(lo, plan.yClip[0]), Math.min(hi, plan.yClip[1])];
    if (plan.log) [lo, hi] = [Math.floor(lo), Math.ceil(hi)];
    if (lo === hi) [lo, hi] = [lo - 1, hi + 1];
    const markers = [];
    // A crowd of series is not marked: its markers would be a crowd too.
    const marked = plan.series.length <= MANY_SERIES;
    const span = hi - lo;
    const floor = lo - (plan.log ? 0.5 : 0.04 * span);
    const top = plan.topLevel ?? hi + 0.04 * span;
    plan.series.forEach((s, i) => {
      const zeros = [];
      const nones = [];
      for (let k = 0; k < s.values.length; k++) {
        const v = s.values[k];
        if (!marked) break;
        if (s.zeros && v === 0) zeros.push(k);
        else if (s.nones && !Number.isFinite(v)) nones.push(k);
      }
      if (zeros.length) markers.push({ label: `${s.label}: exactly 0`, of: i, at: zeros, level: floor, hollow: false });
      if (nones.length) markers.push({ label: `${s.label}: ${s.noneWord || "none"}`, of: i, at: nones, level: s.nones === "top" ? top : floor, hollow: true });
    });
    for (const m of markers) {
      const col = new Array(plan.x.length).fill(null);
      for (const k of m.at) col[k] = m.level;
      ys.push(col);
    }
    let x = Array.from(plan.x);
    const keep = thinned(x.length, ys, Math.max(100, Math.round(width)));
    let index = null;
    if (keep) {
      x = keep.map((k) => x[k]);
      ys = ys.map((y) => keep.map((k) => y[k]));
      index = keep;
    }
    const range = [markers.some((m) => m.level === floor) ? (plan.log ? lo - 1 : floor - 0.04 * span) : lo,
      markers.some((m) => m.level === top) ? top + 0.04 * span : hi];
    return { x, ys, markers, range, index };
  }

  draw(given, width) {
    const all = given.series.length;
    const crowd = all > MANY_SERIES;
    const plan = crowd ? Object.assign({}, given, { series: spread(given.series, CROWD_DRAWN) }) : given;
    this.plan = plan;
    this.heading.textContent = plan.title;
    const b = this.build(plan, width);
    this.built = b;
    const signature = JSON.stringify([plan.log, plan.xLabel, plan.yLabel, plan.series.map((s) => s.label), b.markers.map((m) => m.label)]);
    const data = [b.x, ...b.ys];
    if (this.u && this.signature === signature) {
      this.zoom = null;
      this.u.setData(data);
      this.label();
      return;
    }
    if (this.u) this.u.destroy();
    this.signature = signature;
    this.zoom = null;
    const long = plan.x.length > MARKED_POINTS;
    const series = [{ label: plan.xLabel }];
    plan.series.forEach((s, i) => {
      const st = s.style || style(i);
      // A crowd is drawn in thin solid lines: dashes cost the canvas dearly.
      series.push({ label: s.label, stroke: st.colour, width: crowd ? 1 : st.width, dash: crowd ? [] : st.dash, spanGaps: false,
        points: { show: !crowd && (!long || Boolean(st.marker)), size: st.marker ? 6 : 4, fill: st.colour } });
    });
    for (const m of b.markers) {
      const st = plan.series[m.of].style || style(m.of);
      series.push({ label: m.label, stroke: st.colour, width: 0, paths: () => null,
        points: { show: true, size: m.hollow ? 9 : 7, width: 2, stroke: st.colour, fill: m.hollow ? "#ffffff" : st.colour } });
    }
    const height = Math.round(Math.min(300, Math.max(220, width * 0.45)));
    const opts = {
      width,
      height,
      legend: { show: false },
      cursor: { drag: { x: true, y: true, uni: 40, setScale: false } },
      scales: {
        x: { time: false, range: (u, min, max) => (this.zoom ? this.zoom.x : [min, max]) },
        y: { range: () => (this.zoom ? this.zoom.y : this.built.range) },
      },
      axes: [{ label: plan.xLabel }, plan.log ? decadeAxis(plan.yLabel) : { label: plan.yLabel, size: 64 }],
      series,
      hooks: {
        setSelect: [(u) => this.zoomTo(u)],
        setCursor: [(u) => this.read(u.cursor.idx)],
      },
    };
    const u = new uPlot(opts, data, this.plot);
    this.u = u;
    this.keys();
    u.root.addEventListener("dblclick", () => { this.zoom = null; }, true);
    u.over.addEventListener("dblclick", () => u.setData(u.data));
    this.label();
    if (crowd) {
      this.legend.textContent = `${all} series, too many to tell apart: ${plan.series.length} of them are drawn, ` +
        "evenly spread from the first to the last; the output below holds every one.";
    } else {
      this.renderLegend();
    }
  }

  // The read-out by keyboard: the arrow keys move the cursor from point to
  // point, Home and End to the ends.
  keys() {
    if (this.plot.tabIndex === 0) return;
    this.plot.tabIndex = 0;
    this.plot.setAttribute("role", "group");
    this.readout.id = `readout-${this.key}`;
    this.plot.setAttribute("aria-describedby", this.readout.id);
    this.plot.addEventListener("keydown", (e) => {
      const u = this.u;
      const n = u.data[0].length;
      if (!n) return;
      const at = u.cursor.idx ?? -1;
      const moves = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: n - 1 };
      if (!(e.key in moves)) return;
      e.preventDefault();
      const idx = Math.min(n - 1, Math.max(0, moves[e.key]));
      u.setCursor({ left: u.valToPos(u.data[0][idx], "x"), top: u.over.clientHeight / 2 });
    });
  }

  // The selection as the new x and y ranges.
  zoomTo(u) {
    const s = u.select;
    if (s.width < 2 && s.height < 2) return;
    this.zoom = {
      x: [u.posToVal(s.left, "x"), u.posToVal(s.left + s.width, "x")],
      y: [u.posToVal(s.top + s.height, "y"), u.posToVal(s.top, "y")],
    };
    u.setSelect({ left: 0, top: 0, width: 0, height: 0 }, false);
    u.setScale("x", { min: this.zoom.x[0], max: this.zoom.x[1] });
    u.setScale("y", { min: this.zoom.y[0], max: this.zoom.y[1] });
  }

  label() {
    const plan = this.plan;
    this.u.root.setAttribute("role", "img");
    this.u.root.setAttribute("aria-label", `${plan.title}: ${plan.series.map((s) => s.label).join(", ")} against ${plan.xLabel}; the numbers are in the output below`);
    this.plot.setAttribute("aria-label", `${plan.title}: the arrow keys read the values point by point`);
  }

  // The legend: a button for each drawn series, which hides or shows it.
  renderLegend() {
    this.legend.replaceChildren();
    this.u.series.forEach((s, i) => {
      if (i === 0) return;
      const b = document.createElement("button");
      b.type = "button";
      b.className = "entry";
      b.setAttribute("aria-pressed", "true");
      b.innerHTML = this.swatch(i);
      b.append(document.createTextNode(s.label));
      b.addEventListener("click", () => {
        const show = !this.u.series[i].show;
        this.u.setSeries(i, { show });
        b.setAttribute("aria-pressed", String(show));
      });
      this.legend.append(b);
    });
  }

  swatch(i) {
    const s = this.u.series[i];
    const dash = Array.isArray(s.dash) && s.dash.length ? ` stroke-dasharray="${s.dash.join(" ")}"` : "";
    const line = s.width > 0 ? `<line x1="1" y1="7" x2="27" y2="7" stroke="${s.stroke()}" stroke-width="${s.width}"${dash}/>` : "";
    const dot = s.width === 0 ? `<circle cx="14" cy="7" r="4" stroke="${s.points.stroke()}" stroke-width="2" fill="${s.points.fill()}"/>` : "";
    return `<svg width="28" height="14" aria-hidden="true" focusable="false">${line}${dot}</svg>`;
  }

  // The values at the cursor, as the output has them.
  read(idx) {
    if (idx === null || idx === undefined) {
      this.readout.textContent = "";
      return;
    }
    const k = this.built.index ? this.built.index[idx] : idx;
    const plan = this.plan;
    const show = (v) => (Number.isFinite(v) ? String(v) : v === undefined ? "–" : "none");
    this.readout.textContent = `${plan.xLabel} = ${show(plan.x[k])}: ` +
      plan.series.map((s) => `${s.label} ${show(s.values[k])}`).join(", ");
  }

  setWidth(width) {
    if (this.u) this.u.setSize({ width, height: this.u.height });
  }

  destroy() {
    if (this.u) this.u.destroy();
    this.box.remove();
  }

  // What the tests read: the drawn series, their styles and their data.
  describe() {
    return {
      key: this.key,
      title: this.plan.title,
      series: this.u.series.slice(1).map((s, i) => ({ label: s.label, width: s.width, dash: s.dash || [],
        colour: s.width > 0 ? s.stroke() : s.points.stroke(), data: Array.from(this.u.data[i + 1]) })),
      x: Array.from(this.u.data[0]),
    };
  }
}

// The pictures of one view, kept from run to run where their keys stay,
// so that a slider's run redraws rather than rebuilds.
class Pictures {
  constructor(parent) {
    this.parent = parent;
    this.all = new Map();
    this.used = null;
  }
  begin() {
    this.used = new Set();
    this.jobs = [];
    this.round = (this.round || 0) + 1;
  }
  // The picture of `key` at once (its frame and tools); its drawing waits
  // for end(), each in a task of its own, so that none holds the page.
  draw(key, plan, where) {
    this.used.add(key);
    let p = this.all.get(key);
    if (!p) {
      p = new Picture(where || this.parent, key);
      this.all.set(key, p);
    }
    this.jobs.push(() => p.draw(plan, this.width(p)));
    return p;
  }
  end(then) {
    for (const [key, p] of this.all) {
      if (!this.used.has(key)) {
        p.destroy();
        this.all.delete(key);
      }
    }
    const round = this.round;
    const jobs = this.jobs;
    const next = () => {
      // Drawn over by a later round: the run it drew for has still ended.
      if (round !== this.round) {
        if (then) then();
        return;
      }
      if (jobs.length === 0) {
        if (this.all.size && !performance.getEntriesByName("first-picture").length) performance.mark("first-picture");
        if (then) then();
        return;
      }
      jobs.shift()();
      setTimeout(next, 0);
    };
    setTimeout(next, 0);
  }
  clear() {
    this.begin();
    this.end();
  }
  width(p) {
    return Math.max(260, p.box.clientWidth - 8);
  }
  resize() {
    for (const p of this.all.values()) p.setWidth(this.width(p));
  }
  describe() {
    return [...this.all.values()].filter((p) => p.u).map((p) => p.describe());
  }
}
