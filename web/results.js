// The results of a run as texts: the output and the results file (whole,
// or their ends), their downloads with sizes, the value line as a table,
// and copying.
"use strict";

/* global $, view, showMessage, PROGRAM */

let downloads = [];
let outBlob = null;

// A size as people read it: bytes, kB or MB.
function size(bytes) {
  if (bytes < 1000) return `${bytes} bytes`;
  if (bytes < 1e6) return `${(bytes / 1e3).toFixed(1)} kB`;
  return `${(bytes / 1e6).toFixed(1)} MB`;
}

// A text in `pre`: whole, or its first and last lines with the count between.
function showText(pre, text) {
  if (text.omitted === 0) {
    pre.textContent = text.text;
  } else {
    pre.textContent = `${text.head}… ${text.omitted} more lines (${text.lines} in all): the download holds every one …\n${text.tail}`;
  }
}

// `link` as the download of `blob`, named `name`, with its size.
function offer(link, blob, name) {
  const url = URL.createObjectURL(blob);
  downloads.push(url);
  link.href = url;
  link.download = name;
  link.textContent = `Download ${name} (${size(blob.size)})`;
  link.hidden = false;
}

function clearResults() {
  for (const u of downloads) URL.revokeObjectURL(u);
  downloads = [];
  outBlob = null;
  for (const id of ["out", "records"]) $(id).textContent = "";
  for (const id of ["out-download", "records-download", "records-section", "value-section"]) $(id).hidden = true;
  showMessage("", "");
}

// The value line as a table, under the names of its columns.
function valueTable(text) {
  const columns = (view && view.entry.columns) || [];
  const cells = text.trim().split(/\s+/);
  const table = $("value-table");
  table.replaceChildren();
  const head = table.createTHead().insertRow();
  const row = table.createTBody().insertRow();
  columns.forEach((c, i) => {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = c;
    head.append(th);
    row.insertCell().textContent = cells[i] ?? "";
  });
  $("value-section").hidden = false;
}

// Copies `text`, saying so on `button`.
async function copy(text, button) {
  try {
    await navigator.clipboard.writeText(text);
  } catch (e) {
    const area = document.createElement("textarea");
    area.value = text;
    document.body.append(area);
    area.select();
    document.execCommand("copy");
    area.remove();
  }
  const was = button.textContent;
  button.textContent = "Copied";
  setTimeout(() => { button.textContent = was; }, 1500);
}
