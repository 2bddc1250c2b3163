// The page's Web Worker: runs taylor-explore's own main, compiled to wasm,
// for an argument list, and hands back its standard output, standard error,
// results file and exit status as the command line would leave them, with
// the numbers of its tables read for the pictures.
"use strict";

/* global TaylorExplore, COMMANDS */

const CHUNK = 1 << 20;
// Text views show this many lines at each end of a longer output.
const SHOWN = 200;
const decoder = new TextDecoder();

let explorer = null;
let out = null;
let err = null;
let progressOf = null;

// Bytes as a stream writes them, in chunks; `onChunk` hears of each full one.
class Sink {
  constructor(onChunk) {
    this.chunks = [];
    this.cur = new Uint8Array(CHUNK);
    this.n = 0;
    this.onChunk = onChunk;
  }
  put(byte) {
    this.cur[this.n++] = byte;
    this.endFullChunk();
  }
  // A whole write at a time, as the C library hands its buffer over.
  write(bytes) {
    let at = 0;
    while (at < bytes.length) {
      const n = Math.min(CHUNK - this.n, bytes.length - at);
      this.cur.set(bytes.subarray(at, at + n), this.n);
      this.n += n;
      at += n;
      this.endFullChunk();
    }
  }
  // A chunk that is full goes to the list, and a new one begins.
  endFullChunk() {
    if (this.n === CHUNK) {
      this.chunks.push(this.cur);
      if (this.onChunk) this.onChunk(this.cur);
      this.cur = new Uint8Array(CHUNK);
      this.n = 0;
    }
  }
  bytes() {
    return this.chunks.concat([this.cur.subarray(0, this.n)]);
  }
}

function total(parts) {
  return parts.reduce((s, p) => s + p.length, 0);
}

// One Uint8Array from parts; for the smaller texts only.
function join(parts) {
  const all = new Uint8Array(total(parts));
  let at = 0;
  for (const p of parts) {
    all.set(p, at);
    at += p.length;
  }
  return all;
}

// The text view of an output: all of it, or its first and last SHOWN lines
// with the count of those between (the file's lines end in LF).
function view(parts) {
  let lines = 0;
  for (const p of parts) for (let i = p.indexOf(10); i >= 0; i = p.indexOf(10, i + 1)) lines++;
  const size = total(parts);
  if (lines <= 3 * SHOWN) return { text: decoder.decode(join(parts)), lines, size, omitted: 0 };
  // The first SHOWN lines.
  let head = "";
  {
    let seen = 0;
    const pieces = [];
    outer: for (const p of parts) {
      for (let i = 0; i < p.length; i++) {
        if (p[i] === 10 && ++seen === SHOWN) {
          pieces.push(p.subarray(0, i + 1));
          break outer;
        }
      }
      pieces.push(p);
    }
    head = decoder.decode(join(pieces));
  }
  // The last SHOWN lines: after the (SHOWN+1)th newline from the end, the
  // last byte being a newline itself.
  let tail = "";
  {
    let seen = 0;
    const pieces = [];
    outer: for (let k = parts.length - 1; k >= 0; k--) {
      const p = parts[k];
      for (let i = p.length - 1; i >= 0; i--) {
        if (p[i] === 10 && ++seen === SHOWN + 1) {
          pieces.unshift(p.subarray(i + 1));
          break outer;
        }
      }
      pieces.unshift(p);
    }
    tail = decoder.decode(join(pieces));
  }
  return { head, tail, lines, size, omitted: lines - 2 * SHOWN };
}

// Each line of the parts, decoded, as a callback; only for the lines that
// begin with `prefix` when one is given. A line may span parts.
function eachLine(parts, prefix, f) {
  const want = prefix ? new TextEncoder().encode(prefix) : null;
  const text = (bytes) =>
    // Short lines are ASCII numbers and words, quicker this way than decoded.
    bytes.length < 256 ? String.fromCharCode.apply(null, bytes) : decoder.decode(bytes);
  const wanted = (bytes) => {
    if (!want) return true;
    if (bytes.length < want.length) return false;
    for (let j = 0; j < want.length; j++) if (bytes[j] !== want[j]) return false;
    return true;
  };
  let carry = null;
  for (const p of parts) {
    let start = 0;
    for (;;) {
      const end = p.indexOf(10, start);
      if (end < 0) break;
      let line = p.subarray(start, end);
      if (carry) {
        line = join([carry, line]);
        carry = null;
      }
      if (wanted(line)) f(text(line));
      start = end + 1;
    }
    if (start < p.length) carry = carry ? join([carry, p.subarray(start)]) : p.slice(start);
  }
  if (carry && carry.length && wanted(carry)) f(text(carry));
}

// A table with a "#" line naming its columns, blocks parted by blank lines:
// each block's columns as numbers, NaN where a field is a word.
function table(parts) {
  let columns = null;
  const blocks = [];
  let block = null;
  let blanks = 0;
  eachLine(parts, null, (line) => {
    if (line.startsWith("#")) {
      columns = line.slice(1).trim().split(/\s+/);
      return;
    }
    if (line.trim() === "") {
      blanks++;
      return;
    }
    if (!columns) return;
    if (!block || blanks > 0) {
      block = columns.map(() => []);
      blocks.push(block);
    }
    blanks = 0;
    const fields = line.trim().split(/\s+/);
    columns.forEach((_, i) => block[i].push(i < fields.length ? Number(fields[i]) : NaN));
  });
  if (!columns) return null;
  return { columns, blocks: blocks.map((b) => b.map((c) => Float64Array.from(c))) };
}

// The sweep's numbers: x, S and exp(x) - S from its records, exp(x) as the
// trace prints it.
function sweepNumbers(outParts, recordParts) {
  const x = [];
  const s = [];
  const e = [];
  const ex = [];
  eachLine(recordParts, null, (line) => {
    const f = line.split(" ");
    x.push(Number(f[0]));
    s.push(Number(f[1]));
    e.push(Number(f[3]));
  });
  const marker = "Wynik klasy math: ";
  eachLine(outParts, "Wynik: ", (line) => {
    const at = line.indexOf(marker);
    ex.push(at < 0 ? NaN : Number(line.slice(at + marker.length)));
  });
  return { x: Float64Array.from(x), s: Float64Array.from(s), err: Float64Array.from(e),
    exp: Float64Array.from(ex.length === x.length ? ex : x.map(() => NaN)) };
}

function start() {
  return TaylorExplore({
    noInitialRun: true,
    stdin: () => null,
    stdout: (b) => out.put(b & 255),
    stderr: (b) => err.put(b & 255),
    print: () => {},
    printErr: () => {},
  }).then((m) => {
    explorer = m;
    explorer.FS.mkdir("/run");
    // Standard output takes each write whole, not byte by byte: a long
    // sweep writes hundreds of megabytes.
    const stream = explorer.FS.getStream(1);
    stream.stream_ops = Object.assign({}, stream.stream_ops, {
      write: (s, buffer, offset, length) => {
        out.write(new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length));
        return length;
      },
    });
  });
}

// Removes everything under `dir`.
function clear(FS, dir) {
  for (const name of FS.readdir(dir)) {
    if (name === "." || name === "..") continue;
    const path = `${dir}/${name}`;
    if (FS.isDir(FS.stat(path).mode)) {
      clear(FS, path);
      FS.rmdir(path);
    } else {
      FS.unlink(path);
    }
  }
}

// One run of taylor-explore with `args` in an empty folder of its own.
function run(args, onChunk) {
  out = new Sink(onChunk);
  err = new Sink(null);
  const FS = explorer.FS;
  clear(FS, "/run");
  FS.chdir("/run");
  let status;
  try {
    status = explorer.callMain(args.slice());
  } finally {
    explorer._fflush(0);
  }
  return status;
}

function readFile(name) {
  try {
    return [explorer.FS.readFile(name)];
  } catch (e) {
    return null;
  }
}

function handle(msg) {
  if (msg.type === "probe") {
    // Which commands this build has, and the help of each.
    const found = {};
    for (const c of COMMANDS) {
      const status = run([c.name, "--help"]);
      found[c.name] = status === 0 ? decoder.decode(join(out.bytes())) : null;
    }
    postMessage({ type: "ready", commands: found });
    return;
  }
  if (msg.type !== "run") return;
  const command = COMMANDS.find((c) => c.name === msg.args[0]);
  let last = 0;
  const onChunk = command && command.progress ? (chunk) => {
    const now = Date.now();
    if (now - last < 100) return;
    last = now;
    // The last match in the chunk's end tells how far the run has got.
    const text = decoder.decode(chunk.subarray(Math.max(0, chunk.length - 4096)));
    let where = null;
    for (const m of text.matchAll(command.progress)) where = m[1];
    postMessage({ type: "progress", id: msg.id, bytes: total(out.chunks) , at: where });
  } : null;
  const status = run(msg.args, onChunk);
  const outParts = out.bytes();
  const errText = decoder.decode(join(err.bytes()));
  const reply = { type: "done", id: msg.id, status, err: errText };
  if (status !== 2) {
    reply.out = view(outParts);
    reply.outBlob = new Blob(outParts, { type: "text/plain" });
    if (msg.results) {
      const recordParts = readFile(msg.results);
      if (recordParts) {
        reply.records = view(recordParts);
        reply.recordsBlob = new Blob(recordParts, { type: "text/plain" });
        if (command && command.charts.includes("sweep")) {
          reply.numbers = sweepNumbers(outParts, recordParts);
        }
      }
    }
    if (!reply.numbers && command && command.charts.length) reply.numbers = table(outParts);
  }
  postMessage(reply);
}

onmessage = (e) => {
  ready.then(() => {
    try {
      handle(e.data);
    } catch (x) {
      // The module is gone (out of memory, say): the page starts another.
      postMessage({ type: "failed", id: e.data.id, reason: String(x && x.message ? x.message : x) });
    }
  });
};

const ready = start();
