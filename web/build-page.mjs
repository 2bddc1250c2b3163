// Makes taylor.html: the page's markup with its style, its script, the
// chart library and the worker (the wasm module inside it) inlined, so that
// the one file needs nothing else.
// Usage: node build-page.mjs SOURCE_DIR MODULE_JS UPLOT_DIR VERSION OUTPUT
import { readFileSync, writeFileSync, renameSync } from "node:fs";
import { join } from "node:path";

const [source, moduleJs, uplot, version, output] = process.argv.slice(2);
if (!output) {
  console.error("usage: node build-page.mjs SOURCE_DIR MODULE_JS UPLOT_DIR VERSION OUTPUT");
  process.exit(2);
}
const read = (path) => readFileSync(path, "utf8");

// Text that may stand inside a <script> or <style> element: its end tag,
// or a comment opening, written so that the parser passes over it.
function inline(text, tag) {
  return text.replace(new RegExp(`</(${tag})`, "gi"), "<\\/$1").replace(/<!--/g, "<\\!--");
}

// The page's script, in the order its parts use one another.
const SCRIPTS = ["commands.js", "address.js", "forms.js", "charts.js", "picture-files.js", "views.js", "results.js", "page.js"];

const parts = {
  STYLE: inline(read(join(uplot, "dist/uPlot.min.css")) + read(join(source, "page.css")), "style"),
  WORKER: inline([read(join(source, "commands.js")), read(moduleJs), read(join(source, "worker.js"))].join("\n;\n"), "script"),
  UPLOT: inline(read(join(uplot, "dist/uPlot.iife.min.js")), "script"),
  SCRIPT: inline(SCRIPTS.map((f) => read(join(source, f))).join("\n;\n"), "script"),
};

let page = read(join(source, "page.html"));
for (const [name, text] of Object.entries(parts)) {
  const mark = `/*@${name}@*/`;
  if (!page.includes(mark)) throw new Error(`page.html has no ${mark}`);
  // A function, so that "$" patterns in the text stay as they are.
  page = page.replace(mark, () => text);
}
page = page.replace("@VERSION@", version);
const uplotVersion = JSON.parse(read(join(uplot, "package.json"))).version;
page = page.replace("</body>", `<!-- uPlot ${uplotVersion} (MIT licence, Leon Sorokin) is inlined above. -->\n</body>`);

// Written whole or not at all.
writeFileSync(`${output}.part`, page);
renameSync(`${output}.part`, output);
