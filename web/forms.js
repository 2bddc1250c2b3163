// The fields of a view: made from the command's own description of its
// options, read as a person types them (empty means the default, blanks
// trimmed, lists with blanks or commas), arrow keys in the number fields
// and a slider beside each step count.
"use strict";

/* global LABELS, splitList */

// The option names whose field gets a slider: the step counts.
const SLIDERS = new Set(["steps", "max-steps"]);
// A slider runs to the option's largest value, or to this much where that
// is too many to drag through one at a time.
const SLIDER_SPAN = 100;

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
      slider: !positional && SLIDERS.has(name) && (o.kind === "integer" || o.kind === "integer-list"),
    });
  };
  if (entry.positional) add(entry.positional, true);
  for (const o of entry.options || []) if (o.name !== "--help") add(o, false);
  return fields;
}

const fieldId = (f) => `field-${f.name}`;
const isNumber = (f) => f.kind === "integer" || f.kind === "real";
const isList = (f) => f.repeats || f.kind === "integer-list";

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
    return joined === f.def ? null : [joined];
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
    if (f.min !== null && n < BigInt(f.min)) n = BigInt(f.min);
    if (f.max !== null && n > BigInt(f.max)) n = BigInt(f.max);
    next = String(n);
  } else if (f.kind === "real" && /^[+-]?\d*\.\d+$/.test(t)) {
    const places = t.split(".")[1].length;
    const scale = 10 ** places;
    const n = (Math.round(Number(t) * scale) + (up ? 1 : -1)) / scale;
    next = n.toFixed(places);
  }
  return next;
}

// The slider's values for a field's text: the count it shows (the last
// of a list) and its range.
function sliderValue(f, text) {
  const values = splitList(text);
  const last = values.length ? Number(values[values.length - 1]) : Number(f.def);
  return Number.isFinite(last) ? last : 0;
}
function sliderMax(f) {
  const fallback = Math.max(SLIDER_SPAN, 2 * Number(String(f.def || "0").split(",").pop()));
  return f.max === null ? fallback : Math.min(f.max, fallback);
}
// A field's text with the slider's count in it: the count, or the list with
// its last count replaced.
function withSlider(f, text, n) {
  if (f.kind !== "integer-list") return String(n);
  const values = splitList(text);
  if (values.length === 0) values.push(...String(f.def || "").split(",").filter((v) => v !== ""));
  values[Math.max(0, values.length - 1)] = String(n);
  return values.join(",");
}

// The fields of a command in `form`, those with a slider in `quick` (by
// the picture); `changed(live)` hears of every edit (live while a slider
// moves), `committed()` of a finished one.
function renderFields(form, quick, fields, changed, committed) {
  form.replaceChildren();
  quick.replaceChildren();
  for (const f of fields) {
    const div = document.createElement("div");
    div.className = f.slider ? "field with-slider" : "field";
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
      slider.min = String(f.min ?? 0);
      slider.max = String(sliderMax(f));
      slider.setAttribute("aria-label", `${f.label} (slider)`);
      slider.addEventListener("input", () => {
        input.value = withSlider(f, input.value, Number(slider.value));
        changed(true);
      });
      slider.addEventListener("change", committed);
      input.addEventListener("input", () => { slider.value = String(sliderValue(f, input.value)); });
      row.append(slider);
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
    (f.slider ? quick : form).append(div);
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
    if (slider) {
      // A count typed beyond the slider's span widens it, within the range.
      const n = sliderValue(f, el.value);
      slider.max = String(Math.max(sliderMax(f), Math.min(n, f.max ?? n)));
      slider.value = String(n);
    }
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
