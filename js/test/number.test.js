// LumoNumber: what it reads, the library's arithmetic and rounding, conversions back.
import { test } from "node:test";
import assert from "node:assert/strict";
import { DigitsCutError, LumoError, LumoNumber } from "lumonumber";

const parts = (n) => [n.value, n.places, n.isOverflow()];

test("reads strings, bigints and numbers as the library holds them", () => {
  const cases = [
    ["1234.50", [123450n, 2, false]],
    [" -0.5 ", [-5n, 1, false]],
    ["+7", [7n, 0, false]],
    ["999999999999999999", [999999999999999999n, 0, false]],
    ["0.00000000000000012345", [12345n, 20, false]],
    [42n, [42n, 0, false]],
    [-999999999999999999n, [-999999999999999999n, 0, false]],
    // Numbers are read as their shortest round-trip text, not their binary value.
    [1.15, [115n, 2, false]],
    [0.1, [1n, 1, false]],
    [1e-7, [1n, 7, false]],
    [-2.5e21 / 1e10, [-250000000000n, 0, false]],
    // Trailing integer zeros beyond 18 digits become a negative place count, as in text.
    [1e21, [100000000000000000n, -4, false]],
    [new LumoNumber("1.50"), [150n, 2, false]],
  ];
  for (const [input, expected] of cases) {
    assert.deepEqual(parts(new LumoNumber(input)), expected, String(input));
  }
  assert.deepEqual(parts(new LumoNumber()), [0n, 0, false]);
});

test("refuses what it cannot hold exactly, with the kind and position", () => {
  const cases = [
    ["12abc", "unexpected character", 2],
    ["１2", "unexpected character", 0],
    ["1.2.3", "second decimal point", 3],
    ["   ", "no number", 3],
    ["1234567890123456789", "more than 18 significant digits", 18],
    // Positions count UTF-16 code units, as string indexes do: 😀 is two.
    ["😀1", "unexpected character", 0],
    ["1😀", "unexpected character", 1],
    [1234567890123456789n, "more than 18 significant digits", undefined],
    [NaN, "not a finite number", undefined],
    [-Infinity, "not a finite number", undefined],
  ];
  for (const [input, kind, position] of cases) {
    assert.throws(
      () => new LumoNumber(input),
      (error) => {
        assert.ok(error instanceof LumoError, String(input));
        assert.deepEqual([error.kind, error.position, error.index], [kind, position, undefined]);
        assert.equal(error.value, input);
        assert.match(error.message, new RegExp(kind));
        return true;
      },
    );
  }
  for (const input of [null, {}, [1], true]) {
    assert.throws(() => new LumoNumber(input), TypeError);
  }
});

test("fromParts normalizes as the library does and refuses what no record holds", () => {
  assert.deepEqual(parts(LumoNumber.fromParts(12345n, 2)), [12345n, 2, false]);
  assert.deepEqual(parts(LumoNumber.fromParts(123456789n, 20)), [123456n, 17, false]);
  assert.deepEqual(parts(LumoNumber.fromParts(999999999999999999n, 0)), [999999999999999999n, 0, true]);
  assert.equal(LumoNumber.fromParts(5n, -3).toString(), "5000");
  assert.ok(LumoNumber.fromParts(1n, 0, { overflow: true }).isOverflow());
  assert.throws(() => LumoNumber.fromParts(2n ** 63n, 0), RangeError);
  assert.throws(() => LumoNumber.fromParts(1n, 2 ** 31), RangeError);
  assert.throws(() => LumoNumber.fromParts(1, 0), RangeError);
});

test("arithmetic is the library's", () => {
  const cases = [
    ["0.1", "add", "0.2", "0.3", false],
    ["1.50", "add", 1n, "2.5", false],
    [1n, "divide", 3n, "0.333333333333333333", false],
    [2n, "divide", 3n, "0.666666666666666666", false], // truncated, never rounded
    [5n, "divide", 0n, "0", false],
    ["7.00", "remainder", 0n, "7", false],
    [-7n, "remainder", 3n, "-1", false],
    ["1234.5", "multiply", 3n, "3703.5", false],
    ["3", "subtract", "0.5", "2.5", false],
    ["999999999999999998", "add", 1n, "999999999999999999", true],
    ["123456789012345678", "multiply", 10n, "1234567890123456780", true],
  ];
  for (const [a, op, b, expected, flagged] of cases) {
    const result = new LumoNumber(a)[op](b);
    assert.deepEqual([result.toString(), result.isOverflow()], [expected, flagged], `${a} ${op} ${b}`);
  }
  const flagged = LumoNumber.fromParts(1n, 0, { overflow: true });
  assert.ok(flagged.add(1n).isOverflow() && new LumoNumber(1n).multiply(flagged).isOverflow());
  assert.equal(new LumoNumber("1.50").negate().places, 2);
});

test("exact sums throw where the alignment cuts digits, and pass what aligns", () => {
  const cases = [
    ["1000000000000000", "subtract", "999999999999999.999", "0.01", "0.001"],
    ["100000000000000000", "subtract", "0.1", "100000000000000000", "99999999999999999.9"],
  ];
  for (const [a, op, b, result, exact] of cases) {
    assert.equal(new LumoNumber(a)[op](b).toString(), result);
    assert.throws(
      () => new LumoNumber(a)[op](b, { exact: true }),
      (error) => error instanceof DigitsCutError && error.result.toString() === result && error.exact?.toString() === exact,
    );
  }
  assert.equal(new LumoNumber("1.25").add(1n, { exact: true }).toString(), "2.25");
});

test("comparisons are by value", () => {
  assert.equal(new LumoNumber("1.50").compare("1.5"), 0);
  assert.ok(new LumoNumber("1.50").equals(1.5));
  assert.equal(new LumoNumber("-2").compare(1n), -1);
  assert.equal(new LumoNumber("0.01").compare(0n), 1);
});

test("round by mode, at decimals or an integer position", () => {
  const cases = [
    ["1.25", "half", { decimals: 1 }, "1.3"],
    ["-2.5", "half", undefined, "-3"],
    ["1.21", "up", { decimals: 1 }, "1.3"],
    ["-1.99", "floor", undefined, "-1"],
    ["1234567", "half", { intPosition: 3 }, "1235000"],
    ["-0.005", "half", { decimals: 2 }, "-0.01"],
  ];
  for (const [value, mode, where, expected] of cases) {
    const number = new LumoNumber(value);
    assert.equal(number.round(mode, where).toString(), expected);
    assert.equal(number.toString(), new LumoNumber(value).toString());
  }
  assert.ok(new LumoNumber("999999999999999999").round("up", { intPosition: 1 }).isOverflow());
  assert.throws(() => new LumoNumber(1n).round("nearest"), /round: "nearest" is not floor, up or half/);
  assert.throws(() => new LumoNumber(1n).round("half", { decimals: 2, intPosition: 3 }), RangeError);
  assert.throws(() => new LumoNumber(1n).round("half", { decimals: -1 }), RangeError);
});

test("toString drops trailing zeros and writes long values whole", () => {
  assert.equal(new LumoNumber("-12.90").toString(), "-12.9");
  assert.equal(JSON.stringify({ a: new LumoNumber("0.05") }), '{"a":"0.05"}');
  assert.equal(LumoNumber.fromParts(7n, -30).toString(), `7${"0".repeat(30)}`);
  assert.throws(() => LumoNumber.fromParts(7n, -2000000000).toString(), RangeError);
});
