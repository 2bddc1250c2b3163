// The explorer's commands as the page shows them: their options with the
// command line's names and defaults, the file a command writes, and what
// its pictures draw. An option appears only where the command's own help
// names it, and a command only where the build has it.
"use strict";

const FORM = {
  name: "form",
  label: "Form of the sum",
  kind: "choice",
  choices: ["program", "textbook"],
  def: "program",
  help: "program: closed by the term of degree n+1; textbook: the partial sum",
};
const points = (max) => [
  { name: "at", label: "Points x", kind: "list", repeat: true, def: "-1 -0.5 0.5 1",
    help: "one or more points, separated by spaces" },
  { name: "max-steps", label: "Largest step count N", kind: "int", def: "20",
    help: `0 to ${max}` },
  FORM,
];
// The options of a command at one point, its step count at most max.
const atPoint = (max) => [
  { name: "x", positional: true, label: "Point x", kind: "number", example: "0.5" },
  { name: "steps", label: "Steps n", kind: "int", def: "4", help: `0 to ${max}` },
  FORM,
];
const range = [
  { name: "from", label: "First point A", kind: "number", def: "-1" },
  { name: "to", label: "Last point B", kind: "number", def: "1" },
  { name: "by", label: "Increment H", kind: "number", def: "0.1", help: "above 0" },
];

const COMMANDS = [
  {
    name: "sweep",
    title: "Sweep",
    summary: "The traced sweep of taylor: the trace of every point, and one record a point in the results file.",
    options: [
      { name: "steps", label: "Steps n", kind: "int", def: "4", help: "0 to 1000000" },
      ...range,
      { name: "output", label: "Results file", kind: "file", def: "filemoje.txt",
        help: "the name the download gets" },
    ],
    results: "output",
    // Where a long sweep has got to: the point of the last block written.
    progress: /Badany punkt: ([^,\n]+),/g,
    charts: ["sweep"],
  },
  {
    name: "value",
    title: "Value",
    summary: "One line: x, n, the sum S and exp(x) − S, with 17 significant digits.",
    options: atPoint(1000000),
    charts: [],
  },
  {
    name: "convergence",
    title: "Convergence",
    summary: "The sum for 0 to N steps at each point, with its error and the error in units in the last place of exp(x).",
    options: points(1000000),
    charts: ["convergence"],
  },
  {
    name: "anatomy",
    title: "Anatomy",
    summary: "The error of each sum against the exact value, split into truncation and rounding, beside their bounds.",
    options: points(1000),
    charts: ["anatomy"],
  },
  {
    name: "terms",
    title: "Terms",
    summary: "Each term and the running sum, in the order the sum adds them.",
    options: atPoint(1000),
    charts: ["terms"],
  },
  {
    name: "needed",
    title: "Steps needed",
    summary: "At each point the fewest steps whose sum is within the tolerance of exp(x).",
    options: [
      { name: "tolerance", label: "Tolerance T", kind: "number", example: "1e-10" },
      ...range,
      FORM,
      { name: "max-steps", label: "Largest step count N", kind: "int", def: "1000", help: "0 to 1000" },
    ],
    charts: ["needed"],
  },
  {
    name: "curves",
    title: "Curves",
    summary: "exp(x) beside the sums of several step counts over a range.",
    options: [
      { name: "steps", label: "Step counts", kind: "list", def: "1,2,4,8",
        help: "separated by commas" },
      ...range,
      FORM,
    ],
    charts: ["curves"],
  },
  {
    name: "float-trace",
    title: "Float trace",
    summary: "The 14-step single-precision run at 0.785, traced step by step.",
    options: [],
    charts: [],
  },
  {
    name: "float-sum",
    title: "Float sum",
    summary: "The 14-step single-precision run at an integer x.",
    options: [
      { name: "x", positional: true, label: "Integer point x", kind: "int", example: "2" },
    ],
    charts: [],
  },
];

// The argument list of a view: the command, each option given (a repeated
// one once for each of its values), then the positional ones; a value that
// begins with "-" and is no number goes after "--", so that it stays a value.
function argumentList(command, given) {
  const args = [command.name];
  const known = new Set(command.options.map((o) => o.name));
  const positional = [];
  for (const o of command.options) {
    if (!given.has(o.name)) continue;
    for (const v of given.get(o.name)) {
      if (o.positional) positional.push(v);
      else args.push(`--${o.name}=${v}`);
    }
  }
  for (const [k, vs] of given) {
    if (!known.has(k)) for (const v of vs) args.push(`--${k}=${v}`);
  }
  if (positional.some((v) => /^-(?![\d.])/.test(v))) args.push("--");
  return args.concat(positional);
}

// The values of a repeated option as typed in its field: split at blanks
// (and at commas, which no number holds).
function splitList(text) {
  return text.trim() === "" ? [] : text.trim().split(/[\s,]+/);
}

if (typeof module !== "undefined") module.exports = { COMMANDS, argumentList, splitList };
