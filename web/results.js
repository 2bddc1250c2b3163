// The results of a run as texts: the output and the results file (whole,
// or their ends), their downloads with sizes, the value line as a table,
// and copying.
"use strict";

/* global $, view, showMessage, PROGRAM, workerUrl */

let downloads = [];
let outBlob = null;
// A worker of its own makes the downloads of texts too long to keep, by
// running their command again; each request answered by its id.
let saver = null;
let saves = 0;
const saving = new Map();
// A download made again is let go this long after it starts: the browser
// holds its own reference while it saves it.
const MADE_HELD_MS = 60000;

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

// `link` as the download of `blob`, named `name`, with its size; without
// a blob, of the text `again` names ({args, results, stream, size}), made
// again when the link is used.
function offer(link, blob, name, again) {
  link.download = name;
  link.hidden = false;
  link.onclick = null;
  if (blob) {
    const url = URL.createObjectURL(blob);
    downloads.push(url);
    link.href = url;
    link.textContent = `Download ${name} (${size(blob.size)})`;
    return;
  }
  link.href = "#";
  link.textContent = `Download ${name} (${size(again.size)})`;
  link.onclick = (e) => {
    e.preventDefault();
    makeAgain(link, name, again);
  };
}

// The run again in the saver, its text then downloaded through `link`.
function makeAgain(link, name, again) {
  if (link.dataset.making) return;
  link.dataset.making = "true";
  link.textContent = `Making ${name} (${size(again.size)})…`;
  if (!saver) {
    saver = new Worker(workerUrl);
    saver.onmessage = (e) => {
      const done = saving.get(e.data.id);
      saving.delete(e.data.id);
      if (done) done(e.data);
    };
  }
  const id = ++saves;
  saving.set(id, (m) => {
    delete link.dataset.making;
    if (!m.blob || m.blob.size !== again.size) {
      link.textContent = `Download ${name} (${size(again.size)})`;
      showMessage(`${name} could not be made again for its download (status ${m.status})`, "error");
      return;
    }
    const url = URL.createObjectURL(m.blob);
    downloads.push(url);
    link.onclick = null;
    link.href = url;
    link.textContent = `Download ${name} (${size(again.size)})`;
    link.click();
    setTimeout(() => {
      if (link.href !== url) return;
      URL.revokeObjectURL(url);
      offer(link, null, name, again);
    }, MADE_HELD_MS);
  });
  saver.postMessage({ type: "save", id, args: again.args, results: again.results, stream: again.stream });
}

function clearResults() {
  for (const u of downloads) URL.revokeObjectURL(u);
  downloads = [];
  // A download still being made is for results no longer shown.
  if (saving.size > 0) {
    saver.terminate();
    saver = null;
    saving.clear();
  }
  for (const id of ["out-download", "records-download"]) {
    $(id).onclick = null;
    delete $(id).dataset.making;
  }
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
