// The fields of a view: made from the command's own description of its
// options, read as a person types them (empty means the default, blanks
// trimmed, lists with blanks or commas), arrow keys in the number fields
// and a slider beside each step count.
"use strict";

/* global LABELS, splitList */

// The option names whose field gets a slider: the step counts, and the
// centre of the series (a real number, in steps of CENTRE_STEP).
const SLIDERS = new Set(["steps", "max-steps", "center"]);
// A slider runs to the option's largest value, or to this much where that
// is too many to drag through one at a time.
const SLIDER_SPAN = 100;
// A real's slider spans the option's range where it is this narrow, else
// this much either side of 0 (the field beside it takes any value): the
// span where a series of e^x about a point shows something.
const TEACHING_SPAN = 30;
// A real's slider moves by this much.
const CENTRE_STEP = 0.5;

// A command of the description as the page's fields: positional first,
// then the options in the command's order.
function fieldsOf(entry, words) {
  const labels = Object.assign({}, LABELS, (words && words.labels) || {});
  const fields = [];
  const add = (o, positional) => {
    const name = positional ? o.name.toLowerCase() : o.name.replace(/^--/, "");
    fields.push({
      name,
      positional,
      flag: positional ? o.name : o.name,
      kind: o.kind,
      min: o.min ?? null,
      max: o.max ?? null,
      def: o.default ?? null,
      defs: o.defaults ?? null,
      repeats: Boolean(o.repeats),
      required: Boolean(o.required),
      choices: o.choices ?? null,
      help: o.help || "",
      label: labels[name] || name,
      slider: !positional && SLIDERS.has(name) && ["integer", "integer-list", "real"].includes(o.kind),
    });
    const f = fields[fields.length - 1];
    // The switches of the sum and the sliders stand by the picture.
    f.quick = f.slider || isChoice(f);
  };
  if (entry.positional) add(entry.positional, true);
  for (const o of entry.options || []) if (o.name !== "--help") add(o, false);
  return fields;
}

const fieldId = (f) => `field-${f.name}`;
const isNumber = (f) => f.kind === "integer" || f.kind === "real";
const isList = (f) => f.repeats || f.kind.endsWith("-list");
const isChoice = (f) => f.kind === "choice" || f.kind === "choice-list";

// The text a field shows for its values, or for its default.
function fieldText(f, values) {
  const list = values || (f.repeats ? f.defs : f.def !== null ? [f.def] : null);
  if (!list) return "";
  return f.repeats ? list.join(" ") : list[0];
}

// What a field gives: its values, or null where it leaves the command's
// default (left empty, or the default as it stands).
function fieldGiven(f, text) {
  if (isList(f)) {
    const values = splitList(text);
    if (values.length === 0) return null;
    if (f.repeats) return values.join(" ") === (f.defs || []).join(" ") ? null : values;
    const joined = values.join(",");
    return joined === String(f.def) ? null : [joined];
  }
  const value = f.kind === "file" || f.kind === "text" || f.kind === "choice" ? text : text.trim();
  if (value === "" || value === f.def) return null;
  return [value];
}

// The next value of a number as the arrow keys give it: one in its last
// written digit (10 times or a tenth for a power of ten written 1eK),
// within the option's range.
function stepped(f, text, up) {
  const t = text.trim();
  let next = null;
  const power = t.match(/^1e([+-]?\d+)$/i);
  if (power) {
    next = `1e${Number(power[1]) + (up ? 1 : -1)}`;
  } else if (/^[+-]?\d+$/.test(t) || (t === "" && f.def !== null && /^-?\d+$/.test(f.def))) {
    const base = t === "" ? BigInt(f.def) : BigInt(t);
    let n = base + (up ? 1n : -1n);
    if (f.min !== null && Number(n) < f.min) n = BigInt(Math.ceil(f.min));
    if (f.max !== null && Number(n) > f.max) n = BigInt(Math.floor(f.max));
    next = String(n);
  } else if (f.kind === "real" && /^[+-]?\d*\.\d+$/.test(t)) {
    const places = t.split(".")[1].length;
    const scale = 10 ** places;
    const n = (Math.round(Number(t) * scale) + (up ? 1 : -1)) / scale;
    next = n.toFixed(places);
  }
  return next;
}

// The slider's values for a field's text: the number it shows (the last
// of a list) and its range.
function sliderValue(f, text) {
  const values = splitList(text);
  const last = values.length ? Number(values[values.length - 1]) : Number(String(f.def ?? "0").split(",").pop());
  return Number.isFinite(last) ? last : 0;
}
function sliderRange(f) {
  if (f.kind === "real") {
    const narrow = f.min !== null && f.max !== null && f.max - f.min <= 2 * TEACHING_SPAN;
    return narrow ? [f.min, f.max] : [Math.max(f.min ?? -TEACHING_SPAN, -TEACHING_SPAN), Math.min(f.max ?? TEACHING_SPAN, TEACHING_SPAN)];
  }
  const fallback = Math.max(SLIDER_SPAN, 2 * Number(String(f.def || "0").split(",").pop()));
  return [f.min ?? 0, f.max === null ? fallback : Math.min(f.max, fallback)];
}
// The slider's span for a value typed in the field: its own span, widened
// to take the value, within the option's range.
function setSlider(f, slider, text) {
  const n = sliderValue(f, text);
  const [lo, hi] = sliderRange(f);
  // A real's bounds stay on its steps, which count from the least.
  const step = f.kind === "real" ? CENTRE_STEP : 1;
  slider.min = String(Math.min(lo, Math.floor(Math.max(n, f.min ?? n) / step) * step));
  slider.max = String(Math.max(hi, Math.ceil(Math.min(n, f.max ?? n) / step) * step));
  slider.value = String(n);
}
// A field's text with the slider's number in it: the number, or the list
// with its last number replaced.
function withSlider(f, text, n) {
  if (f.kind !== "integer-list") return String(n);
  const values = splitList(text);
  if (values.length === 0) values.push(...String(f.def || "").split(",").filter((v) => v !== ""));
  values[Math.max(0, values.length - 1)] = String(n);
  return values.join(",");
}

// The boxes of a list of choices, each adding its choice to the field's
// list or taking it out, then `changed()`; the last one checked stays (an
// empty list would mean the default, all of them).
function choiceBoxes(f, input, changed) {
  const group = document.createElement("span");
  group.className = "choices";
  group.setAttribute("role", "group");
  group.setAttribute("aria-label", `${f.label}: each one`);
  const chosen = () => {
    const values = splitList(input.value);
    return values.length ? values : String(f.def || "").split(",").filter((v) => v !== "");
  };
  for (const c of f.choices) {
    const label = document.createElement("label");
    const box = document.createElement("input");
    box.type = "checkbox";
    box.id = `${fieldId(f)}-${c}`;
    box.dataset.choice = c;
    box.addEventListener("change", () => {
      let values = chosen().filter((v) => v !== c);
      if (box.checked) values.push(c);
      if (values.length === 0) {
        box.checked = true;
        return;
      }
      // The described order where every choice is in it, so that all of
      // them is the default again.
      if (values.length === f.choices.length) values = f.choices.slice();
      input.value = values.join(",");
      changed();
    });
    label.append(box, ` ${c}`);
    group.append(label);
  }
  const sync = () => {
    const values = new Set(chosen());
    for (const box of group.querySelectorAll("input")) box.checked = values.has(box.dataset.choice);
  };
  input.addEventListener("input", sync);
  sync();
  return { group, sync };
}

// The boxes of each list of choices, set again from its field's text.
const syncs = new Map();

// The fields of a command in `form`, those with a slider in `quick` (by
// the picture), the choices of the sum in `switches` (beside it);
// `changed(live)` hears of every edit (live while a slider
// moves), `committed()` of a finished one.
function renderFields(form, quick, fields, changed, committed, switches = quick) {
  form.replaceChildren();
  quick.replaceChildren();
  switches.replaceChildren();
  syncs.clear();
  for (const f of fields) {
    const div = document.createElement("div");
    div.className = f.slider ? "field with-slider" : f.kind === "choice-list" ? "field with-boxes" : f.kind === "choice" ? "field choice" : "field";
    const label = document.createElement("label");
    label.htmlFor = fieldId(f);
    label.textContent = f.label;
    const flag = document.createElement("code");
    flag.textContent = ` ${f.flag}`;
    label.append(flag);
    let input;
    if (f.kind === "choice") {
      input = document.createElement("select");
      for (const c of f.choices) {
        const opt = document.createElement("option");
        opt.value = c;
        opt.textContent = c;
        input.append(opt);
      }
    } else {
      input = document.createElement("input");
      input.type = "text";
      input.inputMode = isNumber(f) && !f.repeats ? "decimal" : "text";
      input.spellcheck = false;
    }
    input.id = fieldId(f);
    input.name = f.name;
    input.value = fieldText(f, null);
    if (f.positional) input.dataset.positional = "1";
    const hint = document.createElement("span");
    hint.className = "hint";
    hint.id = `${fieldId(f)}-hint`;
    const parts = [f.help.replace(/^(.)/, (c) => c.toUpperCase())];
    if (isList(f)) parts.push(f.repeats ? "separate them with blanks or commas" : "");
    if (!f.required && f.kind !== "choice") parts.push("empty for the default");
    // Beside the picture, a choice's help is read out, not shown.
    if (f.quick && !f.slider) hint.classList.add("unseen");
    hint.textContent = parts.filter((p) => p).join("; ") + ".";
    const error = document.createElement("span");
    error.className = "error";
    error.id = `${fieldId(f)}-error`;
    input.setAttribute("aria-describedby", `${hint.id} ${error.id}`);
    input.addEventListener(f.kind === "choice" ? "change" : "input", () => changed(false));
    input.addEventListener("change", committed);
    const row = document.createElement("div");
    row.className = "inputs";
    row.append(input);
    if (f.slider) {
      const slider = document.createElement("input");
      slider.type = "range";
      slider.id = `${fieldId(f)}-slider`;
      if (f.kind === "real") slider.step = String(CENTRE_STEP);
      setSlider(f, slider, input.value);
      slider.setAttribute("aria-label", `${f.label} (slider)`);
      slider.addEventListener("input", () => {
        input.value = withSlider(f, input.value, Number(slider.value));
        changed(true);
      });
      slider.addEventListener("change", committed);
      input.addEventListener("input", () => { slider.value = String(sliderValue(f, input.value)); });
      row.append(slider);
    }
    if (f.kind === "choice-list") {
      const boxes = choiceBoxes(f, input, () => { changed(true); committed(); });
      syncs.set(f.name, boxes.sync);
      row.classList.add("wraps");
      row.append(boxes.group);
    }
    if (isNumber(f) && !f.repeats) {
      input.addEventListener("keydown", (e) => {
        if (e.key !== "ArrowUp" && e.key !== "ArrowDown") return;
        const next = stepped(f, input.value, e.key === "ArrowUp");
        if (next === null) return;
        e.preventDefault();
        input.value = next;
        input.dispatchEvent(new Event("input"));
      });
    }
    div.append(label, row, hint, error);
    (f.slider ? quick : f.quick ? switches : form).append(div);
  }
}

// Sets the fields to the given values, leaving a field alone whose text
// already gives them (so that typing is not disturbed).
function setFields(fields, given) {
  for (const f of fields) {
    const el = document.getElementById(fieldId(f));
    const values = given.get(f.name) || null;
    if (JSON.stringify(fieldGiven(f, el.value)) !== JSON.stringify(values)) el.value = fieldText(f, values);
    const slider = document.getElementById(`${fieldId(f)}-slider`);
    if (slider) setSlider(f, slider, el.value);
    if (syncs.has(f.name)) syncs.get(f.name)();
  }
}

// The given values of all fields.
function readFields(fields) {
  const given = new Map();
  for (const f of fields) {
    const values = fieldGiven(f, document.getElementById(fieldId(f)).value);
    if (values) given.set(f.name, values);
  }
  return given;
}

// The value a field stands for: given, or the default.
function effective(fields, given, name) {
  const f = fields.find((g) => g.name === name);
  if (given.has(name)) return given.get(name);
  if (!f) return null;
  return f.repeats ? f.defs : f.def !== null ? [f.def] : null;
}

// Marks the one field a refusal names (none for null), its message beside it.
function markField(fields, name, text) {
  for (const f of fields) {
    const el = document.getElementById(fieldId(f));
    const bad = el.name === name;
    el.setAttribute("aria-invalid", bad ? "true" : "false");
    document.getElementById(`${el.id}-error`).textContent = bad ? text : "";
  }
}

// The field a refusal names: the first option of the view that its
// message names, or the positional argument by its upper-case name.
function refusedField(fields, text) {
  const body = text.replace(/^taylor-explore: /, "");
  for (const m of body.matchAll(/--([a-z][\w-]*)/g)) {
    if (fields.some((f) => !f.positional && f.name === m[1])) return m[1];
  }
  const p = fields.find((f) => f.positional && new RegExp(`\\b${f.flag}\\b`).test(body));
  return p ? p.name : null;
}

if (typeof module !== "undefined") module.exports = { fieldsOf, fieldGiven, stepped, withSlider };
