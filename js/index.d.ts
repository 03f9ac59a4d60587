// Declarations of lumonumber, the LumoNumber library in WebAssembly (ES module; the module
// finishes loading with top-level await, so everything is ready once `import` returns).

/** What the LumoNumber constructor reads: a number is read as its shortest round-trip text. */
export type Readable = LumoNumber | string | bigint | number;

export type RoundingMode = "floor" | "up" | "half";
export type KanjiStyle = "plain" | "financial" | "digits" | "receipt";
export type Side = "left" | "right" | "center";
export type Unit = "thousand" | "ten-thousand" | "million" | "千" | "万" | "百万";
export type Utf8Encoding = "utf-8" | "utf8";
export type ShiftJisEncoding = "shift_jis" | "shift-jis" | "sjis" | "cp932";

/**
 * The format options as an object: the library's option table, in camelCase. A key left
 * undefined is not given; an unknown key or a value of the wrong type throws TypeError, a bad
 * value or a combination that does nothing (zeroFill without intDigits, comma with kanji)
 * RangeError.
 */
export interface FormatOptionsObject {
  abs?: boolean;
  zeroFill?: boolean;
  decFill?: boolean;
  left?: boolean;
  right?: boolean;
  center?: boolean;
  align?: Side;
  comma?: boolean;
  yen?: boolean;
  plus?: boolean;
  fullWidth?: boolean;
  triangle?: boolean;
  triangleStyle?: "white" | "black";
  noNegativeZero?: boolean;
  round?: RoundingMode;
  width?: number;
  intDigits?: number;
  decimals?: number;
  intPosition?: number;
  trim?: boolean;
  unit?: Unit;
  kanji?: KanjiStyle;
  flags?: number;
  encoding?: Utf8Encoding | ShiftJisEncoding;
}

/** Options with encoding "shift_jis": the library's bytes instead of a string. */
export type ShiftJisOptions = FormatOptionsObject & { encoding: ShiftJisEncoding };

/** The options object, or the text form: "comma yen round=half decimals=0". */
export type FormatOptions = FormatOptionsObject | string;

/**
 * What format gives for an options text T: a literal text that names an encoding ("yen
 * encoding=shift_jis", the name in any case) gives a Uint8Array for Shift_JIS, a string for
 * UTF-8, and either for a name that is neither (such a text throws RangeError); a literal
 * without encoding= gives a string. A text typed only as string gives a string too: the
 * declarations cannot see what it holds, so a text with an encoding known only at run time
 * is better given as { encoding } or its result checked.
 */
export type TextFormResult<T extends string> = T extends `${string}encoding=${infer Rest}`
  ? EncodingResult<Lowercase<FirstWord<Rest>>>
  : string;
/** The text up to the first space or tab. */
type FirstWord<T extends string> = T extends `${infer Word} ${string}`
  ? FirstWord<Word>
  : T extends `${infer Word}\t${string}`
    ? Word
    : T;
type EncodingResult<Name extends string> = Name extends ShiftJisEncoding
  ? Uint8Array
  : Name extends Utf8Encoding
    ? string
    : string | Uint8Array;

/** The options of toKanji: those that apply to kanji numerals. */
export type KanjiOptions = Pick<
  FormatOptionsObject,
  "round" | "decimals" | "intPosition" | "abs" | "triangle" | "triangleStyle" | "width" | "unit" | "align"
>;

/** One entry of the option table. */
export interface FormatOptionInfo {
  readonly name: keyof FormatOptionsObject;
  readonly kind: "switch" | "count" | "flagWord" | "choice";
  readonly values: readonly string[];
  readonly help: string;
}

/** A text that is no number a LumoNumber holds exactly, or that Shift_JIS cannot hold. */
export class LumoError extends Error {
  /** The library's short text: "unexpected character", "more than 18 significant digits". */
  readonly kind: string;
  /** Offset of the fault in the text, in UTF-16 code units; undefined for non-text values. */
  readonly position: number | undefined;
  readonly value: unknown;
  /** The item's index in formatMany; undefined elsewhere. */
  readonly index: number | undefined;
}

/** add or subtract with { exact: true } whose alignment cut digits. */
export class DigitsCutError extends RangeError {
  /** What + or - gives, with the digits cut. */
  readonly result: LumoNumber;
  /** The exact value, or null when it needs more than 18 digits. */
  readonly exact: LumoNumber | null;
}

/** A signed decimal fixed-point number of at most 18 significant digits, immutable. */
export class LumoNumber {
  /** Strict text ("-1234.50"), a bigint, a number (String(x): 0.1 is 0.1) or a LumoNumber. */
  constructor(value?: Readable);
  /** value / 10^places, normalized as the library does; throws RangeError beyond 64/32 bits. */
  static fromParts(value: bigint, places: number, options?: { overflow?: boolean }): LumoNumber;
  /** The unscaled value: 123.45 is 12345n. */
  readonly value: bigint;
  /** Decimal places; negative for trailing integer zeros. */
  readonly places: number;
  isOverflow(): boolean;
  add(other: Readable, options?: { exact?: boolean }): LumoNumber;
  subtract(other: Readable, options?: { exact?: boolean }): LumoNumber;
  multiply(other: Readable): LumoNumber;
  divide(other: Readable): LumoNumber;
  remainder(other: Readable): LumoNumber;
  negate(): LumoNumber;
  compare(other: Readable): -1 | 0 | 1;
  equals(other: Readable): boolean;
  round(mode: RoundingMode, options?: { decimals?: number; intPosition?: number }): LumoNumber;
  /** Plain digits without trailing fraction zeros: "1.5"; RangeError beyond 16 MB of them. */
  toString(): string;
  toJSON(): string;
  format(options: ShiftJisOptions): Uint8Array;
  format<T extends string>(options: T): TextFormResult<T>;
  format(options?: FormatOptions): string;
  toKanji(style?: KanjiStyle, options?: KanjiOptions): string;
}

/** Format options worked out once, for many values. */
export class Formatter {
  constructor(options?: FormatOptions);
  format(value: Readable): string | Uint8Array;
  formatMany(values: ArrayLike<unknown>, how?: FormatManyHow & { errors?: "raise" }): Array<string | Uint8Array>;
  formatMany(values: ArrayLike<unknown>, how: FormatManyHow & { errors: "coerce" }): Array<string | Uint8Array | null>;
  formatMany(values: ArrayLike<unknown>, how: FormatManyHow & { errors: "collect" }): Collected<string | Uint8Array>;
}

export interface FormatManyHow {
  errors?: "raise" | "collect" | "coerce";
  input?: "strict" | "formatted";
}

export interface ItemError {
  index: number;
  /** The LumoError's kind, "unsupported type" (a TypeError) or "text longer than 16 MB". */
  kind: string;
  position: number | undefined;
  message: string;
}

export interface Collected<T> {
  results: Array<T | null>;
  errors: ItemError[];
}

/** Values that formatMany reads in one call: arrays of Readable, and typed arrays. */
export type ManyValues = ArrayLike<Readable> | Float64Array | Float32Array | Int32Array | BigInt64Array;

export function format(value: Readable, options: ShiftJisOptions): Uint8Array;
export function format<T extends string>(value: Readable, options: T): TextFormResult<T>;
export function format(value: Readable, options?: FormatOptions): string;

/**
 * Every value, with the same options, in one call into the module: how, then the length and
 * each item, are read once each, before the options. At most 2^24 (16,777,216) values a call,
 * whose texts come to at most 2^28 characters (a third of that when one is not ASCII), making
 * at most 256 MB of text; beyond that, as for a length that is no whole number from 0,
 * RangeError. With errors "raise" the first bad item throws, with index and kind: LumoError,
 * TypeError for a type it cannot read (null, {}, a hole), RangeError for a number whose text
 * would be longer than 16 MB.
 */
export function formatMany(values: ManyValues, options: ShiftJisOptions, how?: FormatManyHow & { errors?: "raise" }): Uint8Array[];
export function formatMany(values: ManyValues, options: ShiftJisOptions, how: FormatManyHow & { errors: "coerce" }): Array<Uint8Array | null>;
export function formatMany(values: ManyValues, options: ShiftJisOptions, how: FormatManyHow & { errors: "collect" }): Collected<Uint8Array>;
export function formatMany<T extends string>(values: ManyValues, options: T, how?: FormatManyHow & { errors?: "raise" }): Array<TextFormResult<T>>;
export function formatMany<T extends string>(values: ManyValues, options: T, how: FormatManyHow & { errors: "coerce" }): Array<TextFormResult<T> | null>;
export function formatMany<T extends string>(values: ManyValues, options: T, how: FormatManyHow & { errors: "collect" }): Collected<TextFormResult<T>>;
export function formatMany(values: ManyValues, options?: FormatOptions, how?: FormatManyHow & { errors?: "raise" }): string[];
export function formatMany(values: ManyValues, options: FormatOptions | undefined, how: FormatManyHow & { errors: "coerce" }): Array<string | null>;
export function formatMany(values: ManyValues, options: FormatOptions | undefined, how: FormatManyHow & { errors: "collect" }): Collected<string>;

/** Reads "△¥1,234", "（１，２３４）", "金壱萬弐千参百四拾伍円也"; LumoError otherwise. */
export function parseFormatted(text: string): LumoNumber;
export function toKanji(value: Readable, style?: KanjiStyle, options?: KanjiOptions): string;
export function encodeShiftJis(text: string): Uint8Array;
export function decodeShiftJis(bytes: Uint8Array, options?: { fatal?: boolean; backslash?: boolean }): string;
export function formatOptions(): readonly FormatOptionInfo[];
export const version: string;
