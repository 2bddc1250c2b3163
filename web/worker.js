// The page's Web Worker: runs taylor-explore's own main, compiled to wasm,
// for an argument list, and hands back its standard output, standard error,
// results file and exit status as the command line would leave them. The
// numbers of its tables are read as the program writes them and thinned
// for the pictures on the way, so that no run keeps more than a few
// points a pixel column, and the texts leave as Blob chunks; a text too
// long to keep leaves as its ends, and a "save" makes it again whole.
"use strict";

/* global TaylorExplore, COMMANDS */

// The texts go to Blobs in pieces of this size, kept out of the worker.
const CHUNK = 1 << 20;
// The reading's pace assumed by the run, in bytes a second, and the most
// it may fall behind. The reading workers take the sweep's trace at 300 to
// 600 MB/s here, faster than the run writes it; a slower guess would send
// most of a long trace the slow way, as Blobs, which costs the run.
const READING_RATE = 300e6;
const BACKLOG = 64 << 20;
// Text views show this many lines at each end of a longer output, and at
// most this many bytes there: a page lays out a long text slowly.
const SHOWN = 200;
const VIEW_BYTES = 16 << 10;
const PROGRESS_EVERY_MS = 100;
// A text of more bytes than this is not kept: the page shows its ends,
// and its download runs the command again. Chromium holds Blobs in its
// memory up to 2 GB and only then writes them to disk.
const KEEP = 32 << 20;
// A picture's width when the page names none, in pixels.
const DEFAULT_WIDTH = 1200;
// The bounds of a Linux command line: one argument with its NUL, and all.
const MAX_ARGUMENT = 131072;
const MAX_ARGUMENTS = 2097152;
const PROGRAM = "taylor-explore";
const decoder = new TextDecoder();
const encoder = new TextEncoder();

let explorer = null;
let out = null;
let err = null;
let records = null;
let resultsPath = null;

// ---- texts -------------------------------------------------------------

// Bytes as a stream writes them, never held whole: each full chunk becomes
// a Blob at once, or is handed to `onChunk`, whose it then is (the reading
// makes it a Blob); `onWrite` hears of every write. Only a text of at most
// `keep` bytes is kept; of a longer one, only its ends, for its view: its
// download runs the command again.
class Sink {
  // Its lines are counted here unless `countLines` is false (the reading
  // counts them then).
  constructor(onChunk, onWrite, countLines = true, keep = Infinity) {
    this.onChunk = onChunk;
    this.countLines = countLines;
    this.keep = Math.max(keep, 3 * VIEW_BYTES);
    this.blobs = [];
    this.cur = new Uint8Array(1 << 16);
    this.n = 0;
    this.size = 0;
    this.lines = 0;
    this.onWrite = onWrite;
    this.head = new Uint8Array(VIEW_BYTES);
    this.headSize = 0;
    this.tail = new Uint8Array(0);
  }
  get kept() {
    return this.size <= this.keep;
  }
  write(bytes) {
    if (this.headSize < VIEW_BYTES) {
      const n = Math.min(VIEW_BYTES - this.headSize, bytes.length);
      this.head.set(bytes.subarray(0, n), this.headSize);
      this.headSize += n;
    }
    this.size += bytes.length;
    if (this.countLines) this.lines += newlines(bytes);
    let at = 0;
    while (at < bytes.length) {
      if (this.n === this.cur.length) {
        // A Blob copies what it is made of, so the buffer is used again.
        if (this.cur.length < CHUNK) {
          const bigger = new Uint8Array(Math.min(CHUNK, this.cur.length * 4));
          bigger.set(this.cur);
          this.cur = bigger;
        } else {
          this.endChunk();
        }
      }
      const n = Math.min(this.cur.length - this.n, bytes.length - at);
      this.cur.set(bytes.subarray(at, at + n), this.n);
      this.n += n;
      at += n;
    }
    if (this.onWrite) this.onWrite(bytes);
  }
  endChunk() {
    const chunk = this.cur.subarray(0, this.n);
    // The last VIEW_BYTES + 1 bytes so far: the tail's view, and the
    // newline before it.
    const want = VIEW_BYTES + 1;
    if (chunk.length >= want) {
      this.tail = chunk.slice(chunk.length - want);
    } else {
      const t = new Uint8Array(Math.min(want, this.tail.length + chunk.length));
      const from = this.tail.length - (t.length - chunk.length);
      t.set(this.tail.subarray(from));
      t.set(chunk, this.tail.length - from);
      this.tail = t;
    }
    if (!this.kept) this.blobs = [];
    if (this.onChunk) {
      this.onChunk(chunk, this.kept);
      this.cur = new Uint8Array(CHUNK);
    } else if (this.kept) {
      this.blobs.push(new Blob([chunk]));
    }
    this.n = 0;
  }
  // The last chunk out; the text's Blob chunks are `blobs`, or the reading's.
  end() {
    if (this.n > 0 || (this.size === 0 && !this.ended)) this.endChunk();
    this.ended = true;
    this.cur = null;
  }
  // The whole text as Blob chunks (null where it was not kept), and its view.
  finish(blobs) {
    this.end();
    if (!this.kept) return { chunks: null, view: view(this.head.subarray(0, this.headSize), this.tail, this.lines, this.size) };
    const chunks = blobs || this.blobs;
    if (this.lines <= 3 * SHOWN && this.size <= 3 * VIEW_BYTES) {
      return { chunks, view: { text: decoder.decode(bytesOf(new Blob(chunks))), lines: this.lines, size: this.size, omitted: 0 } };
    }
    return { chunks, view: view(this.head.subarray(0, this.headSize), this.tail, this.lines, this.size) };
  }
}

// The first and last SHOWN lines of a text with the count of those between
// (the lines end in LF), from its first bytes (at most VIEW_BYTES) and its
// last (at most VIEW_BYTES + 1); each end cut after its last whole line
// there (or inside its one long line), as a page lays out a long text slowly.
function view(first, last, lines, size) {
  let headLines = 0;
  let headEnd = first.length;
  for (let i = first.indexOf(10); i >= 0; i = first.indexOf(10, i + 1)) {
    headLines++;
    headEnd = i + 1;
    if (headLines === SHOWN) break;
  }
  if (headLines === 0) headEnd = first.length;
  // After the (SHOWN+1)th newline from the end, the last byte a newline.
  let tailLines = 0;
  let tailStart = -1;
  for (let i = last.lastIndexOf(10, last.length - 2); i >= 0; i = i > 0 ? last.lastIndexOf(10, i - 1) : -1) {
    tailLines++;
    tailStart = i + 1;
    if (tailLines === SHOWN) break;
  }
  if (tailStart < 0) tailStart = Math.max(0, last.length - VIEW_BYTES);
  return { head: decoder.decode(first.subarray(0, headEnd)), tail: decoder.decode(last.subarray(tailStart)),
    lines, size, omitted: Math.max(0, lines - headLines - tailLines) };
}

// ---- numbers -----------------------------------------------------------

// The reading of the numbers, self-contained: it runs in a worker of its own
// beside the run (its text is that worker's source), or here where a worker
// cannot start another.
function reading() {
  "use strict";
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();
  // The most numbers one run keeps for its pictures (32 MB of doubles).
  const NUMBER_BUDGET = 1 << 22;
  const PROGRESS_EVERY_MS = 100;
  // The trace's values go to the file's reader this many at a time.
  const EXP_BATCH = 1 << 14;
  const bytesOf = (blob) => new Uint8Array(new FileReaderSync().readAsArrayBuffer(blob));

  // The count of LF bytes, four at a time: a byte of x = w ^ LFs is zero
  // exactly where w has an LF, and y marks each zero byte of x with its top
  // bit. The marks add up in the four byte lanes of `lanes`, 255 words at
  // most (so that no lane carries into the next), then the lanes are summed.
  const LANE_WORDS = 255;
  function newlines(bytes) {
    let n = 0;
    let i = 0;
    const lead = Math.min(bytes.length, (4 - ((bytes.byteOffset) & 3)) & 3);
    for (; i < lead; i++) if (bytes[i] === 10) n++;
    const words = (bytes.length - i) >> 2;
    if (words > 0) {
      const w = new Uint32Array(bytes.buffer, bytes.byteOffset + i, words);
      for (let k = 0; k < words;) {
        const stop = Math.min(words, k + LANE_WORDS);
        let lanes = 0;
        for (; k < stop; k++) {
          const x = w[k] ^ 0x0a0a0a0a;
          const y = ~((((x & 0x7f7f7f7f) + 0x7f7f7f7f) | x) | 0x7f7f7f7f);
          lanes = (lanes + ((y >>> 7) & 0x01010101)) | 0;
        }
        n += (lanes & 255) + ((lanes >>> 8) & 255) + ((lanes >>> 16) & 255) + (lanes >>> 24);
      }
      i += words << 2;
    }
    for (; i < bytes.length; i++) if (bytes[i] === 10) n++;
    return n;
  }

  function join(parts) {
    let size = 0;
    for (const p of parts) size += p.length;
    const all = new Uint8Array(size);
    let at = 0;
    for (const p of parts) {
      all.set(p, at);
      at += p.length;
    }
    return all;
  }
  
  
  // The powers of ten a double holds, each the double nearest to it.
  const POW10 = [];
  for (let k = 0; k <= 308; k++) POW10.push(Number(`1e${k}`));
  // Within this many decades of 1 a close reading cannot fall off a double's
  // range, even with 17 digits.
  const CLOSE_RANGE = 280;
  
  // The number in bytes[s, e): exactly as Number() reads its text where
  // `exact` is asked for, else within a few units in the last place (a
  // thinned picture's extremes, which no eye tells apart); quickly where the
  // digits fit a double's integers. A word (nan, none) is NaN, inf infinite.
  function number(bytes, s, e, exact) {
    let i = s;
    let negative = false;
    if (bytes[i] === 45) { negative = true; i++; } else if (bytes[i] === 43) i++;
    let m = 0;
    let digits = 0;
    let scale = 0;
    let any = false;
    while (i < e && bytes[i] >= 48 && bytes[i] <= 57) {
      if (m !== 0 || bytes[i] !== 48) digits++;
      m = m * 10 + (bytes[i] - 48);
      i++;
      any = true;
    }
    if (i < e && bytes[i] === 46) {
      i++;
      while (i < e && bytes[i] >= 48 && bytes[i] <= 57) {
        if (m !== 0 || bytes[i] !== 48) digits++;
        m = m * 10 + (bytes[i] - 48);
        scale--;
        i++;
        any = true;
      }
    }
    if (!any) {
      if (e - i === 3 && bytes[i] === 105 && bytes[i + 1] === 110 && bytes[i + 2] === 102) return negative ? -Infinity : Infinity;
      return NaN;
    }
    if (i < e && (bytes[i] === 101 || bytes[i] === 69)) {
      i++;
      let en = false;
      if (bytes[i] === 45) { en = true; i++; } else if (bytes[i] === 43) i++;
      let x = 0;
      const from = i;
      while (i < e && bytes[i] >= 48 && bytes[i] <= 57) { x = x * 10 + (bytes[i] - 48); i++; }
      if (i === from) return NaN;
      scale += en ? -x : x;
    }
    if (i !== e) return NaN;
    let v;
    // One rounding of exact operands: the nearest double, as Number() gives.
    if (digits <= 15 && scale >= -22 && scale <= 22) v = scale < 0 ? m / POW10[-scale] : m * POW10[scale];
    else if (!exact && scale >= -CLOSE_RANGE && scale <= CLOSE_RANGE) v = scale < 0 ? m / POW10[-scale] : m * POW10[scale];
    else v = Number(String.fromCharCode.apply(null, bytes.subarray(negative ? s + 1 : s, e)));
    return negative ? -v : v;
  }
  
  // The fields of one line, split at blanks, as numbers into `row` (the
  // field `skip` left unread); the count.
  function fields(bytes, s, e, row, exact, skip = -1) {
    let k = 0;
    let i = s;
    while (i < e) {
      while (i < e && (bytes[i] === 32 || bytes[i] === 9 || bytes[i] === 13)) i++;
      if (i >= e) break;
      const f = i;
      while (i < e && bytes[i] !== 32 && bytes[i] !== 9 && bytes[i] !== 13) i++;
      if (k < row.length && k !== skip) row[k] = number(bytes, f, i, exact);
      k++;
    }
    return k;
  }
  
  // Rows of k numbers, one column the picture's axis, kept whole up to
  // 2 `buckets` rows and then in buckets of equal counts of consecutive rows,
  // a power of two: each bucket keeps its first and last rows and, for every
  // other column, its least and greatest value (both at the bucket's middle)
  // and whether it held a NaN. With between `buckets` and 2 `buckets` buckets,
  // a picture `buckets` pixels wide shows all that a line through every row
  // would. The axis is `axis`, or else the first column that rises
  // throughout the rows kept whole (x, or n at one point).
  class Thinned {
    constructor(k, buckets, axis) {
      this.k = k;
      this.limit = Math.max(8, buckets);
      this.axis = axis;
      this.rows = 0;
      this.raw = [];
      this.size = 1;
      this.b = [];
      this.open = null;
    }
    add(row) {
      this.rows++;
      if (this.raw) {
        this.raw.push(Float64Array.from(row));
        if (this.raw.length > 2 * this.limit) this.toBuckets();
        return;
      }
      const k = this.k;
      const axis = this.axis;
      let o = this.open;
      if (!o) {
        o = this.open = { n: 0, first: Float64Array.from(row), last: new Float64Array(k),
          min: Float64Array.from(row), max: Float64Array.from(row), nan: new Uint8Array(k), mid: row[axis] };
      }
      if (o.n === this.size >> 1) o.mid = row[axis];
      for (let c = 0; c < k; c++) {
        const v = row[c];
        if (v !== v) o.nan[c] = 1;
        else {
          if (!(o.min[c] <= v)) o.min[c] = v;
          if (!(o.max[c] >= v)) o.max[c] = v;
        }
      }
      o.last.set(row);
      if (++o.n === this.size) {
        this.b.push(o);
        this.open = null;
        if (this.b.length >= 2 * this.limit) this.halve();
      }
    }
    toBuckets() {
      const raw = this.raw;
      if (this.axis === undefined || this.axis === null) this.axis = rising(raw, this.k);
      this.raw = null;
      this.size = 2;
      this.rows -= raw.length;
      for (const r of raw) this.add(r);
    }
    // Pairs of buckets become one, as if each had been twice as large.
    halve() {
      const b = [];
      for (let i = 0; i + 1 < this.b.length; i += 2) {
        const p = this.b[i];
        const q = this.b[i + 1];
        for (let c = 0; c < this.k; c++) {
          if (!(p.min[c] <= q.min[c])) p.min[c] = q.min[c];
          if (!(p.max[c] >= q.max[c])) p.max[c] = q.max[c];
          p.nan[c] |= q.nan[c];
        }
        p.mid = q.first[this.axis];
        p.last = q.last;
        p.n += q.n;
        b.push(p);
      }
      this.b = b;
      this.size *= 2;
    }
    // The kept rows as columns, in the order of the rows.
    columns() {
      const rows = [];
      const k = this.k;
      const axis = this.axis;
      const put = (o) => {
        rows.push(o.first);
        if (o.n > 2) {
          const lo = new Float64Array(k);
          const hi = new Float64Array(k);
          let nan = false;
          for (let c = 0; c < k; c++) {
            const some = o.min[c] <= o.max[c];
            lo[c] = some ? o.min[c] : NaN;
            hi[c] = some ? o.max[c] : NaN;
            if (o.nan[c]) nan = true;
          }
          lo[axis] = hi[axis] = o.mid;
          rows.push(lo);
          // A NaN inside the bucket stays a gap (or a marker) in the picture.
          if (nan) {
            const gap = Float64Array.from(hi);
            for (let c = 0; c < k; c++) if (o.nan[c]) gap[c] = NaN;
            rows.push(gap);
          }
          rows.push(hi);
        }
        if (o.n > 1) rows.push(o.last);
      };
      if (this.raw) for (const r of this.raw) rows.push(r);
      else {
        for (const o of this.b) put(o);
        if (this.open) put(this.open);
      }
      const cols = [];
      for (let c = 0; c < k; c++) {
        const col = new Float64Array(rows.length);
        for (let r = 0; r < rows.length; r++) col[r] = rows[r][c];
        cols.push(col);
      }
      return cols;
    }
    get thinned() {
      return !this.raw;
    }
  }
  
  // The first column that rises from row to row, else the first.
  function rising(rows, k) {
    for (let c = 0; c < k; c++) {
      let up = true;
      for (let r = 1; r < rows.length && up; r++) up = rows[r][c] > rows[r - 1][c];
      if (up) return c;
    }
    return 0;
  }
  
  // The lines of a stream, whole, as (bytes, start, end), though a write may
  // end inside one.
  function lineReader(onLine) {
    let carry = null;
    return (bytes) => {
      let start = 0;
      let end = bytes.indexOf(10);
      if (carry && end >= 0) {
        const line = join([carry, bytes.subarray(0, end)]);
        carry = null;
        onLine(line, 0, line.length);
        start = end + 1;
        end = bytes.indexOf(10, start);
      }
      while (end >= 0) {
        onLine(bytes, start, end);
        start = end + 1;
        end = bytes.indexOf(10, start);
      }
      if (start < bytes.length) carry = carry ? join([carry, bytes.subarray(start)]) : bytes.slice(start);
    };
  }
  
  // A table with a "#" line naming its columns, blocks parted by blank lines.
  // Its first "#" line, "# taylor-explore ...", is the call that wrote it.
  const CALL = "# taylor-explore ";
  function tableReader(buckets, progress) {
    let columns = null;
    let row = null;
    const blocks = [];
    let block = null;
    let blank = false;
    const read = lineReader((bytes, s, e) => {
      if (s < e && bytes[s] === 35) {
        const text = decoder.decode(bytes.subarray(s, e));
        if (text.startsWith(CALL)) return;
        columns = text.slice(1).trim().split(/\s+/);
        row = new Float64Array(columns.length);
        return;
      }
      let only = true;
      for (let i = s; i < e; i++) if (bytes[i] !== 32 && bytes[i] !== 13) { only = false; break; }
      if (only) { blank = true; return; }
      if (!columns) return;
      if (!block || blank) {
        block = new Thinned(columns.length, Math.max(8, Math.floor(Math.min(buckets, NUMBER_BUDGET / (8 * columns.length * (blocks.length + 1))))));
        blocks.push(block);
      }
      blank = false;
      row.fill(NaN);
      fields(bytes, s, e, row, !block.thinned);
      block.add(row);
      progress.count++;
      progress.x = row[0];
    });
    read.result = () => columns && {
      columns,
      blocks: blocks.map((b) => b.columns()),
      rows: blocks.map((b) => b.rows),
      thinned: blocks.some((b) => b.thinned),
    };
    return read;
  }
  
  // First-in first-out rows of numbers, for the two streams of the sweep.
  class Queue {
    constructor(width) {
      this.width = width;
      this.a = new Float64Array(width * 1024);
      this.head = 0;
      this.tail = 0;
    }
    get length() {
      return (this.tail - this.head) / this.width;
    }
    push(values) {
      if (this.tail + this.width > this.a.length) {
        const live = this.a.subarray(this.head, this.tail);
        const a = 2 * live.length > this.a.length ? new Float64Array(this.a.length * 2) : this.a;
        a.set(live.slice());
        this.a = a;
        this.tail -= this.head;
        this.head = 0;
      }
      for (let i = 0; i < this.width; i++) this.a[this.tail++] = values[i];
    }
    shift(into) {
      for (let i = 0; i < this.width; i++) into[i] = this.a[this.head++];
    }
  }
  
  // The sweep: x, S and exp(x) - S from the results file, exp(x) from the
  // trace's result lines, the n-th of each being one point.
  // With `onExp`, the trace's values go there in batches instead (the
  // trace and the file then read in two workers, the file's taking them by
  // `exp`).
  function sweepReader(buckets, progress, onExp) {
    const points = new Thinned(4, buckets, 0);
    const fromFile = new Queue(3);
    const fromTrace = new Queue(1);
    const row = new Float64Array(4);
    const rec = new Float64Array(4);
    const one = new Float64Array(1);
    const match = () => {
      while (fromFile.length && fromTrace.length) {
        fromFile.shift(rec);
        fromTrace.shift(one);
        row[0] = rec[0]; row[1] = rec[1]; row[2] = one[0]; row[3] = rec[2];
        points.add(row);
      }
    };
    const RESULT = encoder.encode("Wynik: ");
    const MATH = encoder.encode(", Wynik klasy math: ");
    // Where MATH has its "m", the one letter of the trace that no other line
    // holds (the numbers are digits, signs, points, "e", "inf" or "nan").
    const M = MATH.indexOf(109);
    // Only the result lines matter: the reader goes from one "m" to the next,
    // the last line of a chunk, cut by its end, carried over.
    let carry = null;
    const resultLine = (bytes, s, e) => {
      for (let j = 0; j < RESULT.length; j++) if (bytes[s + j] !== RESULT[j]) return;
      const at = bytes.indexOf(44, s + RESULT.length);
      found(at < 0 || at >= e ? NaN : number(bytes, at + MATH.length, e, true));
    };
    const found = (v) => {
      if (onExp) {
        batch[inBatch++] = v;
        if (inBatch === batch.length) flushExp();
      } else {
        one[0] = v;
        fromTrace.push(one);
      }
    };
    let batch = new Float64Array(EXP_BATCH);
    let inBatch = 0;
    const flushExp = () => {
      onExp(batch.subarray(0, inBatch));
      batch = new Float64Array(EXP_BATCH);
      inBatch = 0;
    };
    const trace = (bytes) => {
      let from = 0;
      const last = bytes.lastIndexOf(10);
      if (last < 0) {
        carry = carry ? join([carry, bytes]) : bytes.slice();
        return;
      }
      if (carry) {
        const end = bytes.indexOf(10);
        const line = join([carry, bytes.subarray(0, end)]);
        carry = null;
        resultLine(line, 0, line.length);
        from = end + 1;
      }
      for (let m = bytes.indexOf(109, from); m >= 0 && m < last; m = bytes.indexOf(109, from)) {
        // "math: " is the end of MATH, and only it has an "m".
        const s = m - M;
        const is = s >= from && bytes[m + 4] === 58 && bytes[m - 2] === 121;
        // The line's end, at `last` at the latest.
        let end = Math.min(s + MATH.length, last);
        while (bytes[end] !== 10) end++;
        if (is) found(number(bytes, s + MATH.length, end, true));
        from = end + 1;
      }
      if (last + 1 < bytes.length) carry = bytes.slice(last + 1);
      match();
    };
    const file = lineReader((bytes, s, e) => {
      // x, S, x again, exp(x) - S: the second x is not read.
      fields(bytes, s, e, rec, true, 2);
      const keep = rec[3];
      rec[2] = keep;
      fromFile.push(rec);
      progress.count++;
      progress.x = rec[0];
      progress.at = [bytes, s];
      match();
    });
    return {
      trace,
      file,
      flushExp,
      exp: (values) => {
        for (let i = 0; i < values.length; i++) {
          one[0] = values[i];
          fromTrace.push(one);
        }
        match();
      },
      result: () => {
        // A trace not written (its console failed) leaves exp(x) unknown.
        while (fromFile.length) {
          fromFile.shift(rec);
          row[0] = rec[0]; row[1] = rec[1]; row[2] = NaN; row[3] = rec[2];
          points.add(row);
        }
        const [x, s, exp, error] = points.columns();
        return { x, s, exp, err: error, rows: points.rows, thinned: points.thinned };
      },
    };
  }
  
  
  // One run's reading: its texts' chunks in, its numbers out.
  // `kind`: "table", "sweep" (both streams here), or "trace" and "records"
  // (the sweep's two streams in two readers, the trace's values handed over
  // by `onExp`).
  function reader(kind, buckets, onProgress, onExp) {
    const progress = { count: 0, x: null, at: null };
    const r = kind === "table" ? tableReader(buckets, progress) : sweepReader(buckets, progress, onExp);
    let last = Date.now();
    return {
      blobs: { out: [], records: [] },
      lines: 0,
      exp: (values) => r.exp(values),
      flushExp: () => r.flushExp(),
      out(bytes) {
        if (kind !== "table") {
          this.lines += newlines(bytes);
          r.trace(bytes);
        } else {
          r(bytes);
        }
      },
      records: (bytes) => r.file(bytes),
      result: () => r.result(),
      // Reports its count at most every PROGRESS_EVERY_MS.
      tick: () => {
        const now = Date.now();
        if (onProgress && now - last >= PROGRESS_EVERY_MS) {
          last = now;
          onProgress(progress.count);
        }
      },
    };
  }

  // As a worker: "begin", then the "out" and "records" chunks in order
  // (bytes, or Blobs), then "end", answered by the numbers and the texts'
  // Blob chunks.
  function serve() {
    let r = null;
    // The file's reader ends once both its file and the trace's values have.
    let ending = false;
    let traceDone = false;
    const finish = () => {
      const numbers = r.result();
      const { blobs, lines } = r;
      r = null;
      postMessage({ type: "numbers", numbers, blobs, lines }, transferable(numbers));
    };
    onmessage = (e) => {
      const m = e.data;
      if (m.type === "begin") {
        const port = m.port;
        ending = false;
        traceDone = false;
        if (m.kind === "trace") {
          r = reader(m.kind, m.buckets, null, (values) => port.postMessage({ exp: values }, [values.buffer]));
          r.port = port;
        } else {
          r = reader(m.kind, m.buckets, (count) => postMessage({ type: "progress", count }));
          if (port) {
            port.onmessage = (p) => {
              if (p.data.exp) r.exp(p.data.exp);
              else {
                traceDone = true;
                if (ending) finish();
              }
            };
          }
        }
      } else if (m.type === "out" || m.type === "records") {
        // A text too long to keep keeps none of its chunks.
        r[m.type](m.bytes || bytesOf(m.blob));
        if (m.keep) r.blobs[m.type].push(m.blob || new Blob([m.bytes]));
        else r.blobs[m.type] = null;
        r.tick();
      } else if (m.type === "end") {
        if (r.port) {
          r.flushExp();
          r.port.postMessage({ end: true });
          const { blobs, lines } = r;
          r = null;
          postMessage({ type: "numbers", numbers: null, blobs, lines });
        } else if (m.waitTrace && !traceDone) {
          ending = true;
        } else {
          finish();
        }
      }
    };
  }

  // The buffers of a reading's arrays, to be moved rather than copied.
  function transferable(n) {
    if (!n) return [];
    return (n.blocks ? n.blocks.flat() : [n.x, n.s, n.exp, n.err]).map((a) => a.buffer);
  }

  return { reader, serve, join, bytesOf, transferable, newlines };
}

const { join, bytesOf, transferable, newlines } = reading();

// ---- the module --------------------------------------------------------

function start() {
  return TaylorExplore({
    noInitialRun: true,
    stdin: () => null,
    stdout: (b) => out.write(Uint8Array.of(b & 255)),
    stderr: (b) => err.write(Uint8Array.of(b & 255)),
    print: () => {},
    printErr: () => {},
  }).then((m) => {
    explorer = m;
    const FS = explorer.FS;
    FS.mkdir("/run");
    // Standard output takes each write whole, not byte by byte: a long
    // sweep writes hundreds of megabytes.
    const stream = FS.getStream(1);
    stream.stream_ops = Object.assign({}, stream.stream_ops, {
      write: (s, buffer, offset, length) => {
        out.write(new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length));
        return length;
      },
    });
    // The results file goes the same way, past the in-memory file system:
    // it can be larger than the worker could hold.
    const open = FS.open;
    FS.open = function (path, flags, mode, fdStart, fdEnd) {
      const s = open.call(FS, path, flags, mode, fdStart, fdEnd);
      if (records && resultsPath && s.path === resultsPath && FS.isFile(s.node.mode) && s.flags & 3) {
        s.stream_ops = Object.assign({}, s.stream_ops, {
          write: (st, buffer, offset, length) => {
            records.write(new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length));
            return length;
          },
        });
      }
      return s;
    };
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

// The path the file system gives a file opened by `name` in /run.
function absolute(name) {
  const parts = [];
  for (const p of (name.startsWith("/") ? name : `/run/${name}`).split("/")) {
    if (p === "" || p === ".") continue;
    if (p === "..") parts.pop();
    else parts.push(p);
  }
  return `/${parts.join("/")}`;
}

// Why the command line could not hold `args`, or null.
function refusal(args) {
  let all = PROGRAM.length + 1;
  for (const a of args) {
    if (a.includes("\0")) return `${PROGRAM}: an argument holds a NUL character, which no command line can hold`;
    const n = encoder.encode(a).length + 1;
    all += n;
    if (n > MAX_ARGUMENT || all > MAX_ARGUMENTS) {
      let size = PROGRAM.length + 1;
      for (const b of args) size += encoder.encode(b).length + 1;
      return `${PROGRAM}: the argument list is too long (${size} bytes; a command line holds at most ${MAX_ARGUMENTS}, and one argument at most ${MAX_ARGUMENT})`;
    }
  }
  return null;
}

// main(argc, argv) with argv on the heap, freed after the run: the
// toolchain's own callMain leaves its copy on the stack for good.
function callMain(args) {
  const m = explorer;
  const all = [PROGRAM, ...args];
  const strings = all.map((a) => {
    const n = m.lengthBytesUTF8(a) + 1;
    const p = m._malloc(n);
    m.stringToUTF8(a, p, n);
    return p;
  });
  const argv = m._malloc(4 * (all.length + 1));
  try {
    strings.forEach((p, i) => m.setValue(argv + 4 * i, p, "i32"));
    m.setValue(argv + 4 * all.length, 0, "i32");
    try {
      return m._main(all.length, argv);
    } catch (e) {
      // exit() ends main by a throw of its status.
      if (e && e.name === "ExitStatus") return e.status;
      throw e;
    }
  } finally {
    for (const p of strings) m._free(p);
    m._free(argv);
  }
}

// One run of taylor-explore with `args` in an empty folder of its own.
function run(args, results, sinks) {
  ({ out, err, records } = sinks);
  const FS = explorer.FS;
  clear(FS, "/run");
  FS.chdir("/run");
  resultsPath = results ? absolute(results) : null;
  try {
    return callMain(args);
  } finally {
    explorer._fflush(0);
  }
}

// The whole text of a short output, such as a command's help.
function shortText(sink) {
  const { view } = sink.finish();
  return view.text !== undefined ? view.text : `${view.head}${view.tail}`;
}

// The reading of the numbers: in a worker of its own where one can start,
// so that it goes on beside the run; else here, as the texts come.
const readingWorkers = [];
// The i-th reading worker, started once; null where a worker cannot start one.
function readingWorker(i) {
  if (readingWorkers[i] === undefined) {
    try {
      readingWorkers[i] = new Worker(URL.createObjectURL(new Blob([`(${reading.toString()})().serve();`], { type: "text/javascript" })));
    } catch (e) {
      readingWorkers[i] = null;
    }
  }
  return readingWorkers[i];
}

// One reading worker's side of a run: chunks of its stream sent, and its
// answer to "end". The chunks move without a copy while it can be keeping
// up; past that they go as Blobs, which it reads back, so that a reading
// slower than the run never holds more than BACKLOG bytes here.
function remote(w, type, begin, onProgress) {
  w.postMessage(begin, begin.port ? [begin.port] : []);
  const began = performance.now();
  let sent = 0;
  return {
    send: (bytes, keep) => {
      sent += bytes.length;
      const read = ((performance.now() - began) / 1000) * READING_RATE;
      if (sent - read > BACKLOG) w.postMessage({ type, blob: new Blob([bytes]), keep });
      else w.postMessage({ type, bytes, keep }, [bytes.buffer]);
    },
    end: (waitTrace) => new Promise((resolve, reject) => {
      w.onmessage = (e) => {
        if (e.data.type === "progress") onProgress(e.data.count);
        else resolve(e.data);
      };
      w.onerror = (e) => reject(new Error(e.message));
      w.postMessage({ type: "end", waitTrace });
    }),
  };
}

// The reading of the numbers: in workers of their own where they can start,
// so that it goes on beside the run (the sweep's trace and results file each
// in one); else here, as the texts come.
function startReading(kind, buckets, onProgress) {
  const first = readingWorker(0);
  const second = kind === "sweep" && first ? readingWorker(1) : null;
  if (!first || (kind === "sweep" && !second)) {
    const r = reading().reader(kind, buckets, onProgress);
    const take = (stream) => (bytes, keep) => {
      r[stream](bytes);
      if (keep) r.blobs[stream].push(new Blob([bytes]));
      else r.blobs[stream] = null;
    };
    return {
      out: take("out"),
      records: take("records"),
      end: () => Promise.resolve({ numbers: r.result(), blobs: r.blobs, lines: r.lines }),
    };
  }
  if (kind !== "sweep") {
    const one = remote(first, "out", { type: "begin", kind, buckets }, onProgress);
    return { out: one.send, records: null, end: () => one.end(false) };
  }
  const { port1, port2 } = new MessageChannel();
  const trace = remote(first, "out", { type: "begin", kind: "trace", buckets, port: port1 }, () => {});
  const file = remote(second, "records", { type: "begin", kind: "records", buckets, port: port2 }, onProgress);
  return {
    out: trace.send,
    records: file.send,
    end: async () => {
      const [t, f] = await Promise.all([trace.end(false), file.end(true)]);
      return { numbers: f.numbers, blobs: { out: t.blobs.out, records: f.blobs.records }, lines: t.lines };
    },
  };
}

// The first field of the last whole line in `bytes`, or null.
function lastFirstField(bytes) {
  const end = bytes.lastIndexOf(10);
  if (end <= 0) return null;
  const start = bytes.lastIndexOf(10, end - 1) + 1;
  let e = start;
  while (e < end && bytes[e] !== 32) e++;
  return e > start ? String.fromCharCode.apply(null, bytes.subarray(start, e)) : null;
}

async function handle(msg) {
  if (msg.type === "probe") {
    // Which commands this build has, and the help of each.
    const found = {};
    for (const c of COMMANDS) {
      const sinks = { out: new Sink(), err: new Sink(), records: null };
      const status = run([c.name, "--help"], null, sinks);
      found[c.name] = status === 0 ? shortText(sinks.out) : null;
    }
    // A worker started from a worker begins only once its starter is idle:
    // both reading workers start now, not under the first run that needs them.
    readingWorker(0);
    readingWorker(1);
    postMessage({ type: "ready", commands: found, protocol: 2 });
    return;
  }
  if (msg.type === "save") {
    save(msg);
    return;
  }
  if (msg.type !== "run") return;
  const refused = refusal(msg.args);
  if (refused) {
    postMessage({ type: "done", id: msg.id, status: 2, err: `${refused}\n` });
    return;
  }
  const command = COMMANDS.find((c) => c.name === msg.args[0]);
  const buckets = Math.max(8, Math.floor(Number(msg.width) || DEFAULT_WIDTH));
  const expect = msg.expect || null;
  const kind = !command || !command.charts.length ? null : command.charts.includes("sweep") ? (msg.results ? "sweep" : null) : "table";
  // Progress: the rows so far (the records' lines, or the output's), and the
  // first field of the last of them.
  const progress = { phase: "run", rows: 0, at: null };
  let last = Date.now();
  const report = () => {
    const x = progress.at === null ? null : Number(progress.at);
    let fraction = null;
    if (expect && expect.rows > 0) fraction = progress.rows / expect.rows;
    else if (expect && Number.isFinite(x) && expect.to !== expect.from) fraction = (x - expect.from) / (expect.to - expect.from);
    if (fraction !== null) fraction = Math.min(1, Math.max(0, fraction));
    postMessage({ type: "progress", id: msg.id, phase: progress.phase, count: progress.rows, bytes: out.size,
      at: kind === "sweep" ? progress.at : null, x: Number.isFinite(x) ? x : null, fraction });
  };
  // A write may be a short piece of a line, so the field is looked for in
  // each, and the last found kept.
  const counted = (sink) => (bytes) => {
    progress.rows = sink.lines;
    const f = lastFirstField(bytes);
    if (f !== null && f !== "#") progress.at = f;
    const now = Date.now();
    if (now - last < PROGRESS_EVERY_MS) return;
    last = now;
    report();
  };
  const reader = kind ? startReading(kind, buckets, (count) => {
    progress.rows = count;
    report();
  }) : null;
  const keep = msg.keep === undefined ? KEEP : Number(msg.keep);
  const sinks = { err: new Sink() };
  sinks.out = new Sink(reader && reader.out, null, kind !== "sweep", keep);
  sinks.records = msg.results ? new Sink(kind === "sweep" ? reader.records : null, null, true, keep) : null;
  const rowsOf = kind === "sweep" ? sinks.records : sinks.out;
  if (rowsOf) rowsOf.onWrite = counted(rowsOf);
  else sinks.out.onWrite = counted(sinks.out);
  // Where the time goes, for the benchmark.
  const timing = { run: 0, reading: 0 };
  const began = performance.now();
  const status = run(msg.args, msg.results, sinks);
  const ran = performance.now();
  timing.run = ran - began;
  progress.phase = "pictures";
  report();
  const reply = { type: "done", id: msg.id, status, err: shortText(sinks.err) };
  let transfer = [];
  sinks.out.end();
  if (sinks.records) sinks.records.end();
  const read = reader ? await reader.end() : null;
  if (status !== 2) {
    if (kind === "sweep") sinks.out.lines = read.lines;
    // A text too long to keep has its view and its size: its download is
    // made by a "save" of the same run.
    const o = sinks.out.finish(read && read.blobs.out);
    reply.out = o.view;
    if (o.chunks) reply.outBlob = new Blob(o.chunks, { type: "text/plain" });
    if (sinks.records && recordsWritten(sinks.records)) {
      const r = sinks.records.finish(kind === "sweep" ? read.blobs.records : null);
      reply.records = r.view;
      if (r.chunks) reply.recordsBlob = new Blob(r.chunks, { type: "text/plain" });
    }
    if (read) {
      reply.numbers = read.numbers;
      transfer = transferable(reply.numbers);
    }
  }
  timing.reading = performance.now() - ran;
  reply.timing = timing;
  postMessage(reply, transfer);
}

// A run again, for the whole of one of its texts ("out" or "records"),
// answered by "saved" with its Blob; nothing else is kept or read.
function save(msg) {
  const none = { write: () => {} };
  const sinks = { out: none, err: new Sink(), records: msg.results ? none : null };
  if (msg.stream === "records" && sinks.records) sinks.records = new Sink();
  else sinks.out = new Sink();
  const status = run(msg.args, msg.results, sinks);
  const sink = sinks[msg.stream];
  const blob = sink ? new Blob(sink.finish().chunks, { type: "text/plain" }) : null;
  postMessage({ type: "saved", id: msg.id, status, blob });
}

// Whether the run made its results file (it may have failed to open it).
function recordsWritten(sink) {
  if (sink.size > 0) return true;
  try {
    return explorer.FS.isFile(explorer.FS.stat(resultsPath).mode);
  } catch (e) {
    return false;
  }
}

// One message at a time, each after the one before has ended.
let queue = start();
onmessage = (e) => {
  queue = queue.then(() => handle(e.data)).catch((x) => {
    // The module is gone (out of memory, say): the page starts another.
    postMessage({ type: "failed", id: e.data.id, reason: String(x && x.message ? x.message : x) });
  });
};
