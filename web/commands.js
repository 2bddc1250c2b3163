// The explorer's commands as the page shows them: the page's own words for
// each view (its title, what to look for, the labels of its fields) and
// what its pictures draw. The options themselves, with their ranges and
// defaults, are the command's own: the page reads them from
// `taylor-explore --describe`.
"use strict";

// Labels of the options, by name; a view may give its own.
const LABELS = {
  steps: "Steps n",
  "max-steps": "Largest step count N",
  from: "First point A",
  to: "Last point B",
  by: "Increment H",
  output: "Results file",
  at: "Points x",
  form: "Form of the sum",
  tolerance: "Tolerance T",
  x: "Point x",
  method: "Method",
  methods: "Methods",
  type: "Type",
  center: "Centre a",
};

const COMMANDS = [
  {
    name: "sweep",
    title: "Sweep",
    look: "The traced sweep of taylor: every point's trace, and one record for each point in the results file. " +
      "With few steps the error grows quickly away from 0, and faster on the right; switch on log |error| to see " +
      "where it reaches the rounding floor near 1e-16.",
    // Where a long sweep has got to: the point of the last block written.
    progress: /Badany punkt: ([^,\n]+),/g,
    results: "output",
    charts: ["sweep"],
  },
  {
    name: "value",
    title: "Value",
    look: "One line: the point, the steps, the sum S and its error exp(x) − S, with 17 significant digits. " +
      "Raise the steps and watch the error shrink until it stops at the last digits: the rounding floor.",
    examples: { x: "0.5" },
    charts: [],
  },
  {
    name: "convergence",
    title: "Convergence",
    look: "The error at each step count, for each point. It falls steeply, then stops at a floor; at negative x " +
      "the floor is far above 1e-16, because large terms of alternating sign cancel. " +
      "Switch to relative error or ulps to compare points of different size.",
    charts: ["convergence"],
  },
  {
    name: "anatomy",
    title: "Anatomy",
    look: "Each point's error against the exact value, split into truncation (the terms left out) and rounding " +
      "(the double arithmetic), each below its bound (the thin dashed lines). The thick line is the error: it follows " +
      "the truncation until the rounding takes over. At x = -20 give it 80 steps: the truncation vanishes, but the " +
      "rounding of terms near 4e7 leaves an error of about 2e-8, nine times e^-20 itself.",
    charts: ["anatomy"],
  },
  {
    name: "terms",
    title: "Terms",
    look: "Each term x^i/i! and the running sum, in the order the sum adds them. The terms grow while i is below |x|, " +
      "then fall: the largest term sets how much rounding the sum can hold.",
    examples: { x: "0.5" },
    charts: ["terms"],
  },
  {
    name: "needed",
    title: "Steps needed",
    look: "The fewest steps whose sum is within the tolerance of exp(x), at each point. More are needed far from 0; " +
      "where no count up to N reaches the tolerance the table says none (marked at the top), which at negative x " +
      "is the cancellation, not too few steps.",
    examples: { tolerance: "1e-10" },
    charts: ["needed"],
  },
  {
    name: "curves",
    title: "Curves",
    look: "exp(x) beside the sums of a few step counts, and below them the size of each sum's error. " +
      "The sums hug exp(x) near 0 and leave it further out; more steps widen the range where they agree. " +
      "In the program's form 1 step is already the parabola 1 + x²/2 (the last term is of degree n+1). " +
      "Move the centre a, and the sums hug exp(x) about a instead.",
    labels: { steps: "Step counts" },
    charts: ["curves"],
  },
  {
    name: "compare",
    title: "Compare methods",
    look: "The exact relative error of each way of summing, over x, on a log scale. At negative x the forward sum fails, " +
      "and every other sum of the same terms with it: the terms of alternating sign grow large and cancel. " +
      "The reciprocal 1/S(−x) cures that wherever the sum at −x is good, and the reduced argument works everywhere, " +
      "even with few steps. Choose float and every floor moves up, from near 1e-16 to near 1e-7.",
    // A range where the cures part.
    examples: { from: "-30", to: "30", by: "0.05" },
    charts: ["compare"],
  },
  {
    name: "float-trace",
    title: "Float trace",
    look: "The 14-step single-precision run at 0.785, traced step by step: the same sum in float, whose floor is near 1e-7.",
    charts: [],
  },
  {
    name: "float-sum",
    title: "Float sum",
    look: "The 14-step single-precision run at an integer x: compare its digits with the double sum of value.",
    labels: { x: "Integer point x" },
    examples: { x: "2" },
    charts: [],
  },
];

// What the page opens on: the curves from -4 to 4, where the sums part
// from exp(x), with the step count on a slider.
const LANDING = { name: "curves", given: [["steps", "3"], ["from", "-4"], ["to", "4"], ["by", "0.05"]] };

if (typeof module !== "undefined") module.exports = { COMMANDS, LABELS, LANDING };
