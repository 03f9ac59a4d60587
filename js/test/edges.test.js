// The package at its edges: texts near the sizes where the module keeps them apart, callers'
// code (getters, Proxies, subclasses) running inside a call, numbers and batches too large for
// the module's memory, and the errors that report them.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Formatter, LumoError, LumoNumber, decodeShiftJis, format, formatMany, toKanji } from "lumonumber";

test("format reads each text where the module left it, whatever came before (no stale text)", () => {
  // The repros: a UTF-8 text whose Shift_JIS form is 128 to 255 bytes and its UTF-8 under 256.
  format("-1234567", { kanji: "plain" });
  assert.equal(format("12", { fullWidth: true, width: 64 }), " ".repeat(124) + "１２");
  format("-1234567", { kanji: "plain" });
  assert.equal(new Formatter("yen width=130").format(1), " ".repeat(128) + "¥1");
  format("-1234567", { kanji: "plain" });
  assert.equal(toKanji(5, "plain", { width: 200 }), " ".repeat(198) + "五");
  // Every width across both sizes, each after a text of another length, against formatMany.
  const styles = [{ fullWidth: true }, { yen: true }, { triangle: true, yen: true }, { kanji: "financial" }, { comma: true }, {}];
  for (const style of styles) {
    for (let width = 40; width <= 280; ++width) {
      const options = { ...style, width };
      const [expected] = formatMany(["-1234"], options);
      format("-98765", { kanji: "plain", width: 320 - width });
      assert.equal(format("-1234", options), expected, JSON.stringify(options));
      format("9", { yen: true });
      assert.equal(format(new LumoNumber("-1234"), options), expected, JSON.stringify(options));
    }
  }
  const kanji = new Formatter({ kanji: "plain", width: 100 });
  format("-1234567", { kanji: "financial" });
  assert.equal(kanji.format(5), " ".repeat(98) + "五");
});

test("formatMany's raise mode gives the index of a bad item of any kind, its class kept", () => {
  const cases = [
    [[1, null], 1, "null"],
    [[1, , 2], 1, "undefined"], // eslint-disable-line no-sparse-arrays
    [[{}], 0, "object"],
    [["1", "2", Symbol("s")], 2, "symbol"],
  ];
  for (const [values, index, type] of cases) {
    const wrongType = (error) =>
      error instanceof TypeError &&
      error.index === index &&
      error.kind === "unsupported type" &&
      error.message === `lumonumber: item ${index}: cannot read a LumoNumber from ${type}`;
    assert.throws(() => formatMany(values, "comma"), wrongType, type);
    assert.throws(() => new Formatter({ yen: true }).formatMany(values), wrongType, type);
  }
  assert.throws(() => formatMany(["1", NaN]), (e) => e instanceof LumoError && e.index === 1 && e.kind === "not a finite number");
  assert.throws(() => formatMany(["1", "1x"]), (e) => e instanceof LumoError && e.index === 1 && e.position === 1);
});

// Options texts that no other test uses: formatting with 40 of them evicts every cached
// formatter, which frees it in the module.
let unique = 0;
function evictFormatters() {
  for (let i = 0; i < 40; ++i) {
    format("1", `width=${1000 + (unique++ % 20000)}`);
  }
}

test("caller code inside formatMany or format cannot free the formatter in use", () => {
  const expected = ["1,234,567"];
  format("1", "comma");
  const how = {
    get errors() {
      evictFormatters();
      return "raise";
    },
  };
  assert.deepEqual(formatMany(["1234567"], "comma", how), expected);
  const lengthGetter = {
    get length() {
      evictFormatters();
      return 1;
    },
    0: "1234567",
  };
  assert.deepEqual(formatMany(lengthGetter, "comma"), expected);
  const itemGetter = [];
  Object.defineProperty(itemGetter, 0, {
    get() {
      evictFormatters();
      return "1234567";
    },
    enumerable: true,
  });
  assert.deepEqual(formatMany(itemGetter, "comma"), expected);
  const proxy = new Proxy([1234567n], {
    get(target, key) {
      evictFormatters();
      return target[key];
    },
  });
  assert.deepEqual(formatMany(proxy, "comma"), expected);
  assert.deepEqual(formatMany(proxy, { comma: true }, { errors: "collect" }), { results: expected, errors: [] });

  // A subclass's getters and a Proxy's traps never run while a number is written for the module.
  class Sneaky extends LumoNumber {
    get value() {
      evictFormatters();
      return super.value;
    }
    get places() {
      evictFormatters();
      return 0;
    }
    isOverflow() {
      evictFormatters();
      return true;
    }
  }
  const sneaky = new Sneaky("1234567");
  assert.equal(format(sneaky, "comma"), expected[0]);
  assert.deepEqual(formatMany([sneaky], "comma"), expected);
  assert.equal(sneaky.add(1).format("comma"), "1,234,568");
  let traps = 0;
  const disguised = new Proxy(new LumoNumber("1"), {
    getPrototypeOf() {
      ++traps;
      evictFormatters();
      return LumoNumber.prototype;
    },
  });
  assert.throws(() => format(disguised, "comma"), TypeError);
  assert.deepEqual(formatMany([disguised], "comma", { errors: "coerce" }), [null]);
  assert.equal(traps, 0);
});

test("formatMany's errors stay its own when their texts run a formatMany of the caller's", () => {
  class Loud extends LumoNumber {
    toString() {
      formatMany(["1", "x", "y", "z"], "comma", { errors: "coerce" });
      return super.toString();
    }
  }
  const values = [new Loud("-1"), "2", new Loud("-3"), "x", "5"];
  const { results, errors } = formatMany(values, { kanji: "receipt" }, { errors: "collect" });
  assert.deepEqual(results, [null, "金弐円也", null, null, "金伍円也"]);
  assert.deepEqual(
    errors.map((e) => [e.index, e.position]),
    [
      [0, undefined],
      [2, undefined],
      [3, 0],
    ],
  );
});

test("formatMany reads how, the length and each item exactly once", () => {
  const reads = [];
  const values = new Proxy(["1", 2, 3n, "x", null], {
    get(target, key) {
      reads.push(key);
      return target[key];
    },
  });
  const how = new Proxy(
    { errors: "collect", input: "strict" },
    {
      get(target, key) {
        reads.push(`how.${key}`);
        return target[key];
      },
    },
  );
  const { results, errors } = formatMany(values, "comma", how);
  assert.deepEqual(results, ["1", "2", "3", null, null]);
  assert.deepEqual(
    errors.map((e) => [e.index, e.kind]),
    [
      [3, "unexpected character"],
      [4, "unsupported type"],
    ],
  );
  assert.deepEqual(reads, ["how.errors", "how.input", "length", "0", "1", "2", "3", "4"]);
});

test("an item that changes between reads is rendered as first read, within the room it was given", () => {
  let calls = 0;
  const values = ["1", "1"];
  Object.defineProperty(values, 1, { get: () => (++calls === 1 ? "1" : "1".padStart(5000)) });
  assert.deepEqual(formatMany(values, "comma"), ["1", "1"]);
  assert.equal(calls, 1);
  // A typed array changed by an options getter after formatMany read it: the copy is rendered.
  const numbers = Int32Array.of(1, 2);
  const options = {
    get comma() {
      numbers[0] = 1234567;
      return true;
    },
  };
  assert.deepEqual(formatMany(numbers, options), ["1", "2"]);
  assert.equal(format("1234", "comma yen"), "¥1,234");
  assert.deepEqual(formatMany(["1234", "１"], "comma yen", { errors: "coerce" }), ["¥1,234", null]);
});

test("a number whose text would be longer than 16 MB throws toString's RangeError everywhere", () => {
  const huge = LumoNumber.fromParts(1n, -(2 ** 31) + 1);
  const message = "lumonumber: the text of this number is longer than 16 MB";
  const tooLong = (error) => error instanceof RangeError && error.message === message;
  assert.throws(() => huge.toString(), tooLong);
  const styles = [undefined, "comma yen", { fullWidth: true, comma: true }, { kanji: "plain" }, "triangle triangle-style=black width=300", "encoding=shift_jis"];
  for (const options of styles) {
    const label = JSON.stringify(options);
    assert.throws(() => format(huge, options), tooLong, label);
    assert.throws(() => format(huge.negate(), options), tooLong, label);
    assert.throws(() => new Formatter(options).format(huge), tooLong, label);
    // formatMany: a fault of the item, as the others are, in each errors mode.
    const values = [1, huge, "2"];
    assert.throws(
      () => formatMany(values, options),
      (e) => e instanceof RangeError && e.index === 1 && e.kind === "text longer than 16 MB" && e.message === "lumonumber: item 1: the text of this number is longer than 16 MB",
      label,
    );
    const expected = [format(1, options), null, format("2", options)];
    assert.deepEqual(formatMany(values, options, { errors: "coerce" }), expected, label);
    const { results, errors } = new Formatter(options).formatMany(values, { errors: "collect" });
    assert.deepEqual(results, expected, label);
    assert.deepEqual(errors, [{ index: 1, kind: "text longer than 16 MB", position: undefined, message: "lumonumber: item 1: the text of this number is longer than 16 MB" }]);
  }
  // The bound is toString's: a plain text of 2^24 bytes is rendered, one byte more is not.
  const longest = LumoNumber.fromParts(1n, -(2 ** 24) + 1);
  assert.equal(longest.toString().length, 2 ** 24);
  assert.equal(format(longest).length, 2 ** 24);
  assert.throws(() => format(LumoNumber.fromParts(-1n, -(2 ** 24) + 1)), tooLong);
  assert.throws(() => format(LumoNumber.fromParts(1n, -(2 ** 24))), tooLong);
  assert.equal(format("-1234", "comma triangle"), "△1,234");
});

test("formatMany checks its values' length and takes at most 2^24 values a call", () => {
  for (const length of [-1, 1.5, NaN, Infinity, -Infinity, 2 ** 53]) {
    assert.throws(() => formatMany({ length }), (e) => e instanceof RangeError && /length/.test(e.message), String(length));
  }
  for (const length of ["2", 2n, undefined, null, {}]) {
    assert.throws(() => formatMany({ length }), TypeError, String(length));
  }
  assert.throws(() => formatMany("12"), TypeError);
  assert.throws(() => formatMany(() => 1), TypeError);
  const tooMany = (e) => e instanceof RangeError && /at most 16,777,216 values/.test(e.message);
  assert.throws(() => formatMany(new Int8Array(2 ** 24 + 1)), tooMany);
  assert.throws(() => formatMany({ length: 2 ** 24 + 1 }), tooMany);
  assert.throws(() => new Formatter("comma").formatMany({ length: 1e8 }), tooMany);
  assert.throws(() => formatMany(new Float32Array(2 ** 24 + 1), "comma", { errors: "coerce" }), tooMany);
  // A typed array's own length counts, whatever a length property says.
  const lying = Int32Array.of(5, 6);
  Object.defineProperty(lying, "length", { value: 1e9 });
  assert.deepEqual(formatMany(lying, "comma"), ["5", "6"]);
  assert.deepEqual(formatMany({ length: 2, 0: "1", 1: 2n }, "comma"), ["1", "2"]);
  assert.deepEqual(formatMany({ length: -0 }), []);
  // The most values a call takes, and then the module still renders.
  const most = formatMany(new Int8Array(2 ** 24), "comma");
  assert.equal(most.length, 2 ** 24);
  assert.ok(most[0] === "0" && most[2 ** 24 - 1] === "0");
  assert.equal(format("-1234", "comma triangle"), "△1,234");
});

test("formatMany makes at most 256 MB of text a call, then throws RangeError", () => {
  const longest = LumoNumber.fromParts(1n, -(2 ** 24) + 1);
  assert.throws(
    () => formatMany(new Array(17).fill(longest)),
    (e) => e instanceof RangeError && /256 MB of text/.test(e.message),
  );
  assert.deepEqual(formatMany(["1234", "-5"], "comma triangle"), ["1,234", "△5"]);
});

test("decodeShiftJis's kind is one text; the count is in the message", () => {
  for (const [bytes, count] of [
    [Uint8Array.of(0x31, 0x81), 1],
    [Uint8Array.of(0x81, 0x31, 0x81), 2],
  ]) {
    assert.throws(
      () => decodeShiftJis(bytes),
      (e) => e instanceof LumoError && e.kind === "no Shift_JIS character" && e.message.startsWith(`${count} byte sequence(s) that are no Shift_JIS character`),
    );
  }
});

test("options objects are read by their own enumerable keys: inherited ones are ignored", () => {
  const inherited = Object.create({ comma: true, yen: true });
  assert.equal(format("1234", inherited), "1234");
  inherited.triangle = true;
  assert.equal(format("-1234", inherited), "△1234");
  const hidden = Object.defineProperty({}, "comma", { value: true, enumerable: false });
  assert.equal(format("1234", hidden), "1234");
});
