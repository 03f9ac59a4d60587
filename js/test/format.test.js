// Format options, format and formatMany, kanji numerals, Shift_JIS.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  Formatter,
  LumoError,
  LumoNumber,
  decodeShiftJis,
  encodeShiftJis,
  format,
  formatMany,
  formatOptions,
  parseFormatted,
  toKanji,
} from "lumonumber";

test("renders as the library does, with options as an object or as the text form", () => {
  const cases = [
    ["1234.5", { comma: true, yen: true, round: "half", decimals: 0 }, "¥1,235"],
    ["-1234", { comma: true, triangle: true }, "△1,234"],
    ["-5", { triangleStyle: "black" }, "▲5"],
    ["19.90", { comma: true }, "19.90"],
    ["19.90", { trim: true }, "19.9"],
    ["-1234", { fullWidth: true, comma: true }, "－１，２３４"],
    ["12345", { zeroFill: true, intDigits: 8, comma: true }, "00,012,345"],
    ["1234567", { unit: "thousand", round: "half", comma: true }, "1,235"],
    ["1234567", { unit: "千", round: "half" }, "1235"],
    ["-0.001", { decimals: 2, noNegativeZero: true }, "0.00"],
    ["12.3", { width: 8, align: "center" }, "  12.3  "],
    ["12.3", { width: 8 }, "    12.3"],
    ["1000", { plus: true, flags: 0x40 }, "+1,000"],
    ["12345", { kanji: "financial" }, "壱萬弐千参百四拾伍"],
    ["1", { comma: undefined }, "1"],
  ];
  for (const [value, options, expected] of cases) {
    assert.equal(format(value, options), expected, JSON.stringify(options));
  }
  assert.equal(format("1234.5", "comma yen round=half decimals=0"), "¥1,235");
  assert.equal(new LumoNumber("-2500000").format("comma triangle"), "△2,500,000");
  assert.equal(format(1234.5), "1234.5");
});

test("a wrong key, type, value or combination throws, never is ignored", () => {
  const cases = [
    [{ comas: true }, TypeError, /unknown format option "comas"/],
    [{ zero_fill: true }, TypeError, /unknown format option/],
    [{ comma: 1 }, TypeError, /comma must be true or false/],
    [{ decimals: "2" }, TypeError, /decimals must be a number/],
    [{ round: 1 }, TypeError, /round must be a string/],
    [{ comma: null }, TypeError, /comma must be true or false/],
    [{ round: "sideways" }, RangeError, /round: "sideways" is not floor, up or half/],
    [{ decimals: 1.5 }, RangeError, /decimals: "1.5"/],
    [{ decimals: -1 }, RangeError, /decimals/],
    [{ width: 40000 }, RangeError, /width/],
    [{ decimals: NaN }, RangeError, /decimals: "NaN"/],
    [{ zeroFill: true }, RangeError, /zeroFill needs intDigits/],
    [{ kanji: "plain", comma: true }, RangeError, /comma does not apply to kanji/],
    ["comma  comas", RangeError, /unknown option "comas" at byte 8/],
    ["decimals=x", RangeError, /at byte 10/],
    [42, TypeError, /an object or a string/],
  ];
  for (const [options, type, message] of cases) {
    assert.throws(() => format("1", options), (error) => error instanceof type && message.test(error.message), JSON.stringify(options));
  }
});

test("encoding shift_jis gives the library's bytes", () => {
  assert.deepEqual(format("-1234", { comma: true, yen: true, triangle: true, encoding: "shift_jis" }), Uint8Array.of(0x81, 0xa2, 0x5c, 0x31, 0x2c, 0x32, 0x33, 0x34));
  const [bytes] = formatMany(["1"], { fullWidth: true, encoding: "cp932" });
  assert.deepEqual(bytes, Uint8Array.of(0x82, 0x50));
});

test("formatMany renders arrays and typed arrays in one call, as format does each", () => {
  const options = { comma: true, triangle: true, yen: true };
  const values = ["1000", "-2500000", 12n, -0.5, new LumoNumber("1.50"), "  7 ", "1".repeat(18), "0.00000000000000012345"];
  assert.deepEqual(formatMany(values, options), values.map((v) => format(v, options)));
  assert.deepEqual(formatMany(Float64Array.of(1.15, -2e-7, 1e20), { comma: true }), ["1.15", "-0.0000002", "100,000,000,000,000,000,000"]);
  assert.deepEqual(formatMany(Int32Array.of(-5, 1234567), "comma"), ["-5", "1,234,567"]);
  assert.deepEqual(formatMany(BigInt64Array.of(-5n, 10n ** 17n), "comma"), ["-5", "100,000,000,000,000,000"]);
  // Texts that are not ASCII, in and out, keep their places.
  assert.deepEqual(formatMany(["△¥1,234", "１２", "金壱萬円也"], { comma: true }, { input: "formatted" }), ["-1,234", "12", "10,000"]);
  assert.deepEqual(formatMany([1n, -20n, 300n], { fullWidth: true, triangle: true }), ["１", "△２０", "３００"]);
  assert.deepEqual(formatMany([], "comma"), []);
});

test("formatMany's errors: raise the first bad item, coerce to null, or collect", () => {
  const values = ["1", "x", "２", NaN, {}, "3"];
  assert.throws(
    () => formatMany(values, "comma"),
    (error) => error instanceof LumoError && error.index === 1 && error.kind === "unexpected character" && error.position === 0,
  );
  assert.throws(() => formatMany([1n, {}], "comma"), TypeError);
  assert.deepEqual(formatMany(values, {}, { errors: "coerce" }), ["1", null, null, null, null, "3"]);
  const { results, errors } = formatMany(values, {}, { errors: "collect" });
  assert.deepEqual(results, ["1", null, null, null, null, "3"]);
  assert.deepEqual(
    errors.map((e) => [e.index, e.kind, e.position]),
    [
      [1, "unexpected character", 0],
      [2, "unexpected character", 0],
      [3, "not a finite number", undefined],
      [4, "unsupported type", undefined],
    ],
  );
  const kanji = formatMany(["5", "-1", "0.5"], { kanji: "receipt" }, { errors: "collect" });
  assert.deepEqual(kanji.results, ["金伍円也", null, null]);
  assert.deepEqual(kanji.errors.map((e) => e.index), [1, 2]);
  assert.throws(() => formatMany(["1"], {}, { errors: "ignore" }), RangeError);
  assert.throws(() => formatMany(["1"], {}, { input: "loose" }), RangeError);
  assert.throws(() => formatMany("123", {}), TypeError);
});

test("a Formatter works its options out once and renders like format", () => {
  const formatter = new Formatter({ comma: true, yen: true, round: "half", decimals: 0 });
  assert.equal(formatter.format("3703.5"), "¥3,704");
  assert.deepEqual(formatter.formatMany(["1", "-1234.5"]), ["¥1", "-¥1,235"]);
  assert.throws(() => new Formatter({ comas: true }), TypeError);
});

test("kanji numerals in every style, and the faults of those that cannot be written", () => {
  const cases = [
    [12345, "plain", undefined, "一万二千三百四十五"],
    [12345, "financial", undefined, "壱萬弐千参百四拾伍"],
    [2026, "digits", undefined, "二〇二六"],
    [12345, "receipt", undefined, "金壱萬弐千参百四拾伍円也"],
    ["1234.5", "receipt", { round: "half" }, "金壱千弐百参拾伍円也"],
    [-12345, "plain", { triangle: true }, "△一万二千三百四十五"],
    ["3.14", undefined, undefined, "三・一四"],
  ];
  for (const [value, style, options, expected] of cases) {
    assert.equal(toKanji(value, style, options), expected);
  }
  assert.equal(new LumoNumber("0").toKanji("financial"), "零");
  assert.throws(() => toKanji(-1, "receipt"), (e) => e instanceof LumoError && /whole amounts/.test(e.kind));
  assert.throws(() => toKanji(1, "plain", { comma: true }), RangeError);
});

test("parseFormatted reads what people and spreadsheets write", () => {
  const cases = [
    ["△¥1,234", "-1234"],
    ["（１，２３４．５０）", "-1234.5"],
    ["金壱萬弐千参百四拾伍円也", "12345"],
    [" ￥1,234円　", "1234"],
  ];
  for (const [text, expected] of cases) {
    assert.equal(parseFormatted(text).toString(), expected);
  }
  assert.equal(parseFormatted("-1,234.50").places, 2);
  assert.throws(() => parseFormatted("1,23"), (e) => e instanceof LumoError && e.position === 4);
  assert.throws(() => parseFormatted("１，２３"), (e) => e instanceof LumoError && e.position === 4);
  assert.throws(() => parseFormatted(5), TypeError);
});

test("Shift_JIS: every character or a fault, and back", () => {
  const text = "品名,金額\r\n請求書,△¥1,234\r\nｶﾝ,－１\r\n";
  const bytes = encodeShiftJis(text);
  assert.deepEqual([...encodeShiftJis("¥3,704")], [0x5c, 0x33, 0x2c, 0x37, 0x30, 0x34]);
  assert.deepEqual([...encodeShiftJis("△")], [0x81, 0xa2]);
  assert.equal(decodeShiftJis(bytes), text);
  assert.equal(decodeShiftJis(Uint8Array.of(0x43, 0x3a, 0x5c), { backslash: true }), "C:\\");
  assert.throws(() => encodeShiftJis("ab€"), (e) => e instanceof LumoError && e.position === 2 && e.kind === "character not in Shift_JIS");
  assert.throws(() => encodeShiftJis("😀é"), (e) => e.position === 0);
  assert.throws(() => decodeShiftJis(Uint8Array.of(0x31, 0x81)), LumoError);
  assert.equal(decodeShiftJis(Uint8Array.of(0x31, 0x81), { fatal: false }), "1\uFFFD");
});

test("the option table is the library's, in camelCase, with its choices", () => {
  const table = formatOptions();
  const names = table.map((option) => option.name);
  assert.ok(names.includes("zeroFill") && names.includes("noNegativeZero"));
  assert.ok(names.every((name) => /^[a-z][A-Za-z]*$/.test(name)));
  const round = table.find((option) => option.name === "round");
  assert.deepEqual([round.kind, round.values], ["choice", ["floor", "up", "half"]]);
  assert.ok(table.find((option) => option.name === "unit").values.includes("百万"));
  assert.throws(() => table.push({}), TypeError);
});

// What format, formatMany and the LumoNumber constructor make of value: the text, or the
// error's class, kind and position.
function outcome(run) {
  try {
    return run();
  } catch (error) {
    return `${error.name}: ${error.kind} at ${error.position}`;
  }
}

test("format and formatMany read every value as the LumoNumber constructor does", () => {
  const values = [
    "12x",
    "  1.50 ",
    " ".repeat(500) + "12",
    "1".repeat(19),
    "１２",
    "1２x",
    "\uD800",
    "12\uD83D\uDE00",
    "",
    10n ** 30n,
    -(2n ** 63n),
    1e21,
    -0,
    5e-324,
    NaN,
    new LumoNumber("-7.25"),
  ];
  for (const options of ["comma yen triangle", { fullWidth: true, comma: true }, { kanji: "financial" }]) {
    for (const value of values) {
      const expected = outcome(() => new LumoNumber(value).format(options));
      const label = `${String(value).slice(0, 20)} with ${JSON.stringify(options)}`;
      assert.equal(outcome(() => format(value, options)), expected, label);
      const { results, errors } = formatMany([value], options, { errors: "collect" });
      const many = errors.length === 0 ? results[0] : `LumoError: ${errors[0].kind} at ${errors[0].position}`;
      assert.equal(many, expected, `formatMany: ${label}`);
    }
  }
  assert.throws(() => format(null, "comma"), TypeError);
  assert.throws(() => format({}, { comma: true }), TypeError);
});

test("texts of every length come out whole, short or long, ASCII or not", () => {
  const cases = [
    [{ yen: true }, "¥12"],
    [{ triangle: true, yen: true }, "△¥12"],
    [{ fullWidth: true }, "１２"],
    [{ kanji: "receipt" }, "金拾弐円也"],
    [{ width: 70 }, " ".repeat(68) + "12"],
    [{ width: 50, fullWidth: true }, " ".repeat(96) + "１２"],
    [{ width: 300, yen: true }, " ".repeat(297) + "¥12"],
    // A full-width field of 300 columns: the two digits, then 596 half-width spaces.
    [{ width: 300, fullWidth: true, align: "left" }, "１２" + " ".repeat(596)],
  ];
  for (const [options, expected] of cases) {
    const value = options.triangle ? "-12" : "12";
    const label = JSON.stringify(options);
    const shown = expected.replace("△", options.triangle ? "△" : "");
    assert.equal(format(value, options), shown, label);
    // Long and short texts side by side, and a text that is not ASCII among ASCII ones.
    assert.deepEqual(formatMany(["1", value, "3"], options), [format("1", options), shown, format("3", options)], label);
  }
  assert.deepEqual(formatMany(["1", "2", " ２"], {}, { errors: "collect" }).errors.map((e) => [e.index, e.position]), [[2, 1]]);
  assert.deepEqual(formatMany(["1"], {}, { errors: "collect" }), { results: ["1"], errors: [] });
});

test("an options object is read anew at each call, each key once", () => {
  const options = { comma: true };
  assert.equal(format("1234", options), "1,234");
  options.yen = true;
  assert.equal(format("1234", options), "¥1,234");
  options.comma = false;
  assert.equal(format("1234", options), "¥1234");
  options.round = "half";
  options.decimals = 0;
  assert.equal(format("1234.5", options), "¥1235");
  options.decimals = 1.5;
  assert.throws(() => format("1", options), RangeError);
  delete options.decimals;
  options.comas = true;
  assert.throws(() => format("1", options), TypeError);
  // Values that name no option the same as other values do stay apart.
  assert.equal(format("-5", { triangleStyle: "black", triangle: true }), "▲5");
  assert.throws(() => format("-5", { triangleStyle: "black triangle" }), RangeError);
  assert.throws(() => format("1", { decimals: "2" }), TypeError);
  assert.equal(format("1.234", { decimals: 2 }), format("1.234", "decimals=2"));
  assert.notEqual(format("1.234", { decimals: 2 }), "1.234");
  let reads = 0;
  const counted = {
    get comma() {
      ++reads;
      return true;
    },
  };
  assert.equal(format("1000", counted), "1,000");
  assert.equal(format("1000", counted), "1,000");
  assert.equal(reads, 2);
  assert.equal(toKanji("12", "plain", { triangle: true }), "十二");
  for (let i = 0; i < 2; ++i) {
    assert.throws(() => toKanji(1, "sideways"), RangeError);
    assert.throws(() => toKanji(1, 5), TypeError);
    assert.equal(toKanji(-12, "financial"), "マイナス拾弐");
  }
});

test("values keep their texts after formatMany grows the module's memory", () => {
  const many = formatMany(new Array(400_000).fill("1234567.5"), "comma");
  assert.equal(many.length, 400_000);
  assert.ok(many.every((text) => text === "1,234,567.5"));
  assert.equal(format("-1234", "comma triangle"), "△1,234");
  assert.equal(format(" ".repeat(2000) + "5", { yen: true }), "¥5");
  assert.equal(new LumoNumber("2").add("3").toString(), "5");
});

test("formatMany reads integers as format reads their text, typed arrays too", () => {
  const arrays = [
    Int8Array.of(-128, 0, 127),
    Uint8ClampedArray.of(0, 255),
    Int32Array.of(-(2 ** 31), -1, 2 ** 31 - 1),
    Uint32Array.of(0, 2 ** 32 - 1, 2 ** 31),
    BigInt64Array.of(-(2n ** 63n), -1n, 2n ** 63n - 1n, 10n ** 18n),
    BigUint64Array.of(0n, 2n ** 64n - 1n, 2n ** 63n),
    Float64Array.of(-0, 2 ** 53, 1e21, 0.1),
    [-0, -(2 ** 53) + 1, 2 ** 53 - 1, 2 ** 32, -(2 ** 32) - 5, 10n ** 17n, -(10n ** 19n), "12", 7],
  ];
  for (const options of ["comma triangle", { kanji: "plain" }, { fullWidth: true, yen: true }]) {
    for (const values of arrays) {
      const expected = Array.from(values, (value) => outcome(() => format(value, options)));
      const { results, errors } = formatMany(values, options, { errors: "collect" });
      const faults = new Map(errors.map((e) => [e.index, `LumoError: ${e.kind} at ${e.position}`]));
      assert.deepEqual(results.map((text, i) => faults.get(i) ?? text), expected, `${values.constructor.name} with ${JSON.stringify(options)}`);
    }
  }
});
