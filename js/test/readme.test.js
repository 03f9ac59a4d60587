// The README's example, line for line (the README shows the five lines between the markers).
import { test } from "node:test";
import assert from "node:assert/strict";

test("the README example prints what the README says", async () => {
  const printed = [];
  const log = (...args) => printed.push(args.join(" "));
  // README example begins
  const { LumoNumber, formatMany, toKanji, parseFormatted } = await import("lumonumber");
  const total = new LumoNumber("1234.5").multiply(3);
  log(total.format({ comma: true, yen: true, round: "half", decimals: 0 })); // ¥3,704
  log(formatMany(["1000", "-2500000"], "comma triangle").join(" ")); // 1,000 △2,500,000
  log(toKanji(parseFormatted("△¥1,234").negate(), "receipt")); // 金壱千弐百参拾四円也
  // README example ends
  assert.deepEqual(printed, ["¥3,704", "1,000 △2,500,000", "金壱千弐百参拾四円也"]);
});
