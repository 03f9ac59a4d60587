// Benchmarks of the npm package against what a page would use instead, in Node. Every row's
// peer does the row's whole job, and its texts are compared with the package's on every input
// before anything is timed: a row whose texts differ stops the run.
//
//   node bench/bench.js [--check] [--attempts N]
//
// Rows, each the median of several passes (ns per value, the loop included):
//   formatMany of 1,000,000 amounts against Intl.NumberFormat("ja-JP") over decimal.js values,
//     on the texts both write: commas with two decimals, and the yen mark with commas; beside
//     it, what making its million result strings alone costs (no target);
//   format per call against Intl.NumberFormat.format, the same texts;
//   toKanji against kansuji and @geolonia/japanese-numeral, on the integers where their text
//     agrees with the package's (reported, no target).
// With --check the run fails when formatMany is not 10 times as fast per value as its peer or
// format not 2 times; timings are noisy on a shared machine, so a row that misses is measured
// again, up to --attempts times (3 unless told).
import Decimal from "decimal.js";
import kansuji from "kansuji";
import { number2kanji } from "@geolonia/japanese-numeral";
import { format, formatMany, toKanji } from "lumonumber";

const MANY = 1_000_000;
const CALLS = 200_000;
const KANJI = 100_000;
const PASSES = 5;

const args = process.argv.slice(2);
const check = args.includes("--check");
const attemptsAt = args.indexOf("--attempts");
const attempts = attemptsAt >= 0 ? Number(args[attemptsAt + 1]) : 3;

// A fixed-seed generator (xorshift32), so that every run times the same amounts.
function generator(seed) {
  let state = seed >>> 0 || 1;
  return () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state;
  };
}

// Amounts as a form or a JSON document gives them: integers of 1 to 12 digits, a third of them
// negative (credits), as text, with two decimals or none.
function amounts(count, seed, decimals) {
  const next = generator(seed);
  const texts = new Array(count);
  for (let i = 0; i < count; ++i) {
    const digits = 1 + (next() % 12);
    let text = String(1 + (next() % 9));
    for (let d = 1; d < digits; ++d) {
      text += String(next() % 10);
    }
    if (decimals > 0) {
      text += "." + String(next() % 100).padStart(2, "0");
    }
    texts[i] = next() % 3 === 0 ? "-" + text : text;
  }
  return texts;
}

// The rows of formatMany and format: the package's options and the peer's work for one value.
const cents = new Intl.NumberFormat("ja-JP", { minimumFractionDigits: 2, maximumFractionDigits: 2 });
const yen = new Intl.NumberFormat("ja-JP", { style: "currency", currency: "JPY" });
const ROWS = [
  {
    name: "commas, two decimals",
    options: "comma",
    texts: amounts(MANY, 20260101, 2),
    peer: (value) => cents.format(value.toFixed()),
  },
  {
    // Intl writes the full-width yen sign U+FFE5 for ja-JP; the package the yen sign U+00A5.
    name: "yen mark, commas",
    options: "comma yen",
    texts: amounts(MANY, 7, 0),
    peer: (value) => yen.format(value.toFixed()).replace("\uFFE5", "\u00A5"),
  },
];
for (const row of ROWS) {
  row.decimals = row.texts.map((text) => new Decimal(text));
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1];
}

// ns per value of run() over count values, the median of PASSES passes after one warm-up.
function time(count, run) {
  run();
  const passes = [];
  for (let p = 0; p < PASSES; ++p) {
    const start = process.hrtime.bigint();
    run();
    passes.push(Number(process.hrtime.bigint() - start) / count);
  }
  return median(passes);
}

function sameTexts(what, ours, theirs) {
  for (let i = 0; i < ours.length; ++i) {
    if (ours[i] !== theirs[i]) {
      throw new Error(`${what}: item ${i} is ${JSON.stringify(ours[i])}, the peer ${JSON.stringify(theirs[i])}`);
    }
  }
}

// What making the results alone costs: the million texts that formatMany returns, sliced out of
// one string as formatMany slices them out of the module's decoded output, nothing formatted.
// No row is compared with it; it shows how much of the 10 times target is left for the rest.
function stringsAlone(results) {
  const all = results.join("");
  const ends = new Uint32Array(results.length);
  for (let i = 0, end = 0; i < results.length; ++i) {
    end += results[i].length;
    ends[i] = end;
  }
  return time(results.length, () => {
    const strings = new Array(results.length);
    for (let i = 0, start = 0; i < results.length; start = ends[i], ++i) {
      strings[i] = all.slice(start, ends[i]);
    }
    return strings;
  });
}

function formatManyRow(row) {
  const peerAll = () => row.decimals.map(row.peer);
  const results = formatMany(row.texts, row.options);
  sameTexts(`formatMany, ${row.name}`, results, peerAll());
  return {
    ours: time(MANY, () => formatMany(row.texts, row.options)),
    peer: time(MANY, peerAll),
    strings: stringsAlone(results),
  };
}

function formatRow(row) {
  const texts = row.texts.slice(0, CALLS);
  const decimals = row.decimals.slice(0, CALLS);
  const ours = () => texts.map((text) => format(text, row.options));
  const peer = () => decimals.map(row.peer);
  sameTexts(`format, ${row.name}`, ours(), peer());
  return { ours: time(CALLS, ours), peer: time(CALLS, peer) };
}

// The integers of 1 to 16 digits (inside Number's exact range) where a peer writes the
// package's plain kanji text; kansuji drops some round numbers (1000000 gives 百).
function kanjiRow(name, peer) {
  const next = generator(12345);
  const values = [];
  let disagreed = 0;
  while (values.length < KANJI) {
    const digits = 1 + (next() % 16);
    let text = String(1 + (next() % 9));
    for (let d = 1; d < digits; ++d) {
      text += String(next() % 10);
    }
    const number = Number(text);
    if (peer(number) === toKanji(text)) {
      values.push(text);
    } else {
      ++disagreed;
    }
    if (disagreed > 10 * KANJI) {
      throw new Error(`toKanji against ${name}: the texts hardly ever agree`);
    }
  }
  const numbers = values.map(Number);
  const ours = () => values.map((text) => toKanji(text));
  const theirs = () => numbers.map(peer);
  sameTexts(`toKanji against ${name}`, ours(), theirs());
  return { name, agreed: KANJI, disagreed, ours: time(KANJI, ours), peer: time(KANJI, theirs) };
}

const fixed = (x) => x.toFixed(1);
let failed = false;

function measured(label, target, measure) {
  let result;
  for (let attempt = 1; attempt <= attempts; ++attempt) {
    result = measure();
    const ratio = result.peer / result.ours;
    const met = target === undefined || ratio >= target;
    console.log(
      `${label}: ${fixed(result.ours)} ns a value, the peer ${fixed(result.peer)} ns: ` +
        `${ratio.toFixed(2)} times as fast` +
        (target === undefined ? "" : ` (target ${target}: ${met ? "met" : "missed"})`),
    );
    if (met || !check) {
      return result;
    }
  }
  failed = true;
  return result;
}

for (const row of ROWS) {
  const result = measured(`formatMany, ${row.name}, ${MANY} amounts`, 10, () => formatManyRow(row));
  console.log(
    `  making the ${MANY} result strings alone: ${fixed(result.strings)} ns a value ` +
      `(the target leaves ${fixed(result.peer / 10)} ns for the whole call)`,
  );
}
for (const row of ROWS) {
  measured(`format per call, ${row.name}`, 2, () => formatRow(row));
}
for (const [name, peer] of [
  ["kansuji", (n) => kansuji(n)],
  ["@geolonia/japanese-numeral", (n) => number2kanji(n)],
]) {
  const result = measured(`toKanji (plain) against ${name}`, undefined, () => kanjiRow(name, peer));
  console.log(`  on ${result.agreed} integers where the texts agree (${result.disagreed} drawn that differ)`);
}
console.log(`Node ${process.version}, V8 ${process.versions.v8}, ICU ${process.versions.icu}`);
if (check && failed) {
  console.error("bench: a speed target was missed");
  process.exit(1);
}
