// The page's address and command line: "#name&key=value" read and written,
// the argument list a view's fields make, and that list as shell words.
"use strict";

// The page's address, "#name&key=value&key=value": the command and its
// given options, each with its values in order. A part that cannot be
// decoded (a malformed escape, a NUL the command line could not hold)
// is not thrown: it comes back as `bad`, the field it belongs to and why.
function parseHash(hash) {
  const parts = hash.replace(/^#/, "").split("&").filter((p) => p !== "");
  const given = new Map();
  let name = null;
  let bad = null;
  const decode = (text, field) => {
    let value;
    try {
      value = decodeURIComponent(text);
    } catch (e) {
      if (!bad) bad = { field, text: `the address holds a malformed escape (a "%" not followed by two hexadecimal digits of UTF-8) in "${text}"` };
      return null;
    }
    if (value.includes("\0") && !bad) {
      bad = { field, text: `a value cannot hold the NUL character, which no command line can pass (the address has %00 in "${text}")` };
      return null;
    }
    return value;
  };
  if (parts.length && !parts[0].includes("=")) name = decode(parts.shift(), null);
  for (const p of parts) {
    const at = p.indexOf("=");
    const rawKey = at < 0 ? p : p.slice(0, at);
    const key = decode(rawKey, null);
    if (key === null) continue;
    const value = at < 0 ? "" : decode(p.slice(at + 1), key);
    if (value === null) continue;
    if (!given.has(key)) given.set(key, []);
    given.get(key).push(value);
  }
  return { name, given, bad };
}

function makeHash(name, given) {
  const enc = (s) => encodeURIComponent(s).replace(/%2C/g, ",");
  let hash = `#${enc(name)}`;
  for (const [k, vs] of given) for (const v of vs) hash += `&${enc(k)}=${enc(v)}`;
  return hash;
}

// A value the command line would take for an option, not for a value: a
// "-" followed by anything but a digit or a point.
const looksLikeOption = (v) => /^-(?![\d.])/.test(v);

// The argument list of a view: the command, each option given (a repeated
// one once for each of its values) as --name=value, which holds any value,
// then the positional ones, after "--" only where one of them would
// otherwise read as an option.
function argumentList(name, fields, given) {
  const args = [name];
  const positional = [];
  const known = new Set();
  for (const f of fields) {
    known.add(f.name);
    if (!given.has(f.name)) continue;
    for (const v of given.get(f.name)) {
      if (f.positional) positional.push(v);
      else args.push(`--${f.name}=${v}`);
    }
  }
  for (const [k, vs] of given) {
    if (!known.has(k)) for (const v of vs) args.push(`--${k}=${v}`);
  }
  if (positional.some(looksLikeOption)) args.push("--");
  return args.concat(positional);
}

// One argument as a POSIX shell word: bare where it holds nothing the shell
// reads, else in single quotes (a quote inside closed, escaped, reopened).
function quote(arg) {
  return /^[\w@%+=:,./-]+$/.test(arg) ? arg : `'${arg.replace(/'/g, "'\\''")}'`;
}

// The values of a list as typed: split at blanks and commas (no number
// holds either), nothing for a field left empty.
function splitList(text) {
  return text.trim() === "" ? [] : text.trim().split(/[\s,]+/).filter((v) => v !== "");
}

if (typeof module !== "undefined") module.exports = { parseHash, makeHash, argumentList, quote, splitList };
