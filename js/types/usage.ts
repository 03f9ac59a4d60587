// Compiled by tsc (no output) against index.d.ts: the declarations accept what the package
// does and give the types it returns.
import {
  type Collected,
  DigitsCutError,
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

const total: LumoNumber = new LumoNumber("1234.5").multiply(3n).add(0.5, { exact: true });
const text: string = total.format({ comma: true, yen: true, round: "half", decimals: 0 });
const bytes: Uint8Array = format(total, { comma: true, encoding: "shift_jis" });
const texts: string[] = formatMany(Float64Array.of(1, 2), "comma yen");
const coerced: Array<string | null> = formatMany(["1", "x"], {}, { errors: "coerce" });
const { results, errors } = formatMany(["1"], { triangle: true }, { errors: "collect" });
const firstIndex: number | undefined = errors[0]?.index;
const kanji: string = toKanji(12345n, "receipt", { round: "half" });
const read: LumoNumber = parseFormatted("△¥1,234");
const back: string = decodeShiftJis(encodeShiftJis(text), { fatal: false });
const names: string[] = formatOptions().map((option) => option.name);
const many = new Formatter("comma").formatMany([read, 1n, "2"]);
const order: -1 | 0 | 1 = read.compare(total);
const rounded: LumoNumber = read.round("up", { intPosition: 2 });
try {
  LumoNumber.fromParts(5n, -3, { overflow: true }).subtract(read, { exact: true });
} catch (error) {
  if (error instanceof DigitsCutError) {
    const exact: LumoNumber | null = error.exact;
    void exact;
  } else if (error instanceof LumoError) {
    const where: number | undefined = error.position;
    void where;
  }
}
void [bytes, texts, coerced, results, firstIndex, kanji, back, names, many, order, rounded];

// The text form with an encoding gives what it gives at run time; without one, a string.
const textBytes: Uint8Array = format(1, "yen encoding=shift_jis");
const upperBytes: Uint8Array = total.format("encoding=SJIS\tcomma");
const textUtf8: string = format(1, "comma encoding=utf-8 yen");
const textPlain: string = format(1, "comma");
const manyBytes: Uint8Array[] = formatMany([1], "encoding=cp932 comma");
const coercedBytes: Array<Uint8Array | null> = formatMany([1], "encoding=shift-jis", { errors: "coerce" });
const collectedBytes: Collected<Uint8Array> = formatMany([1], "encoding=sjis", { errors: "collect" });
const manyTexts: string[] = formatMany([1], "comma yen");
const unknownName: string | Uint8Array = format(1, "encoding=latin1");
const runTime: string = format(1, ["comma", "yen"].join(" "));
void [textBytes, upperBytes, textUtf8, textPlain, manyBytes, coercedBytes, collectedBytes, manyTexts, unknownName, runTime];
// @ts-expect-error: a Shift_JIS text form gives bytes, not a string
const notText: string = format(1, "yen encoding=shift_jis");
// @ts-expect-error: likewise for formatMany
const notTexts: string[] = formatMany([1], "encoding=sjis");
// @ts-expect-error: and for LumoNumber#format
const notNumberText: string = read.format("comma encoding=cp932");
// @ts-expect-error: a name that is no encoding may give either
const notSure: string = format(1, "encoding=latin1");
void [notText, notTexts, notNumberText, notSure];

// @ts-expect-error: an option the table does not have
format(1, { comas: true });
// @ts-expect-error: a switch takes a boolean
format(1, { comma: "yes" });
// @ts-expect-error: not a rounding mode
read.round("nearest");
