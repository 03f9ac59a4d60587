// lumonumber: the LumoNumber library in WebAssembly. Every computation, reading and rendering is
// the C++ library's own, so that a page shows the bytes the server prints; this file only
// carries values in and out of the module. The module is loaded by top-level await: once
// `import` returns, everything is ready.
import createLumoCore from "./lumonumber_core.mjs";

async function wasmBytes() {
  const url = new URL("./lumonumber_core.wasm", import.meta.url);
  // Node's fetch reads no file: URLs, so Node reads the file itself.
  if (url.protocol === "file:" && typeof process === "object" && process.versions?.node) {
    const { readFile } = await import("node:fs/promises");
    return readFile(url);
  }
  const response = await fetch(url);
  if (!response.ok) {
    throw new Error(`lumonumber: cannot load ${url}: HTTP ${response.status}`);
  }
  return new Uint8Array(await response.arrayBuffer());
}

const core = await createLumoCore({ wasmBinary: await wasmBytes() });

// -- Memory ----------------------------------------------------------------------------------

// The views are made anew whenever the module's memory has grown: growing detaches the old
// buffer, and a view of a detached buffer has length 0 (a cheaper test than reading the
// module's views, which are getters).
let u8 = core.HEAPU8;
let i32 = core.HEAP32;
let u32 = core.HEAPU32;
let i64 = core.HEAP64;
function views() {
  if (u8.length === 0) {
    u8 = core.HEAPU8;
    i32 = core.HEAP32;
    u32 = core.HEAPU32;
    i64 = core.HEAP64;
  }
}

// The exchange: records a, b, result and exact (16 bytes each), then status and position.
const EXCHANGE = core._lumo_js_exchange();
const A = EXCHANGE;
const B = EXCHANGE + 16;
const RESULT = EXCHANGE + 32;
const EXACT = EXCHANGE + 48;
const STATUS = (EXCHANGE + 64) >> 2;
const POSITION = (EXCHANGE + 68) >> 2;

const encoder = new TextEncoder();
const decoder = new TextDecoder("utf-8", { fatal: true });

// The module's input buffer: its address holds until lumo_js_input is called again, which only
// inputArea does, and only to make it larger.
let inputAddress = 0;
let inputRoom = 0;
function inputArea(room) {
  if (room > inputRoom || inputAddress === 0) {
    inputRoom = Math.max(room, 256);
    inputAddress = core._lumo_js_input(inputRoom);
  }
  views();
  return inputAddress;
}

// Writes text as UTF-8 at address, which has room for text.length * 3 bytes; returns its
// length in bytes. ASCII is copied by a plain loop (no call out of JavaScript), anything else
// encoded by TextEncoder (lone surrogates as U+FFFD, as it writes them).
function encodeAt(text, address) {
  const length = text.length;
  for (let i = 0; i < length; ++i) {
    const unit = text.charCodeAt(i);
    if (unit >= 0x80) {
      return encoder.encodeInto(text, u8.subarray(address, address + length * 3)).written;
    }
    u8[address + i] = unit;
  }
  return length;
}

// Writes text as UTF-8 into the module's input buffer; returns its length in bytes.
function writeInput(text) {
  return encodeAt(text, inputArea(text.length * 3));
}

function writeBytes(bytes) {
  const address = inputArea(bytes.length);
  u8.set(bytes, address);
  return bytes.length;
}

// Short texts are made by String.fromCharCode over an array of their UTF-16 code units, one
// array kept for each length (no allocation but the string's); longer ones by TextDecoder.
const SHORT_TEXT = 128;
const unitArrays = Array.from({ length: SHORT_TEXT + 1 }, (_, length) => new Array(length).fill(0));
const unitScratch = new Array(SHORT_TEXT).fill(0);

// The UTF-16 code units of the UTF-8 text at address into unitScratch; returns their count, or
// -1 for anything TextDecoder is to read (a byte that is no UTF-8, a leading byte order mark).
function utf8Units(address, length) {
  const end = address + length;
  let count = 0;
  for (let i = address; i < end; ) {
    const lead = u8[i];
    let code = lead;
    let size = 1;
    if (lead >= 0x80) {
      if (lead >= 0xc2 && lead < 0xe0) {
        size = 2;
        code = lead & 0x1f;
      } else if (lead >= 0xe0 && lead < 0xf0) {
        size = 3;
        code = lead & 0x0f;
      } else if (lead >= 0xf0 && lead < 0xf5) {
        size = 4;
        code = lead & 0x07;
      } else {
        return -1;
      }
      if (i + size > end) {
        return -1;
      }
      for (let k = 1; k < size; ++k) {
        const trail = u8[i + k];
        if ((trail & 0xc0) !== 0x80) {
          return -1;
        }
        code = (code << 6) | (trail & 0x3f);
      }
      const shortest = size === 2 ? 0x80 : size === 3 ? 0x800 : 0x10000;
      if (code < shortest || code > 0x10ffff || (code >= 0xd800 && code < 0xe000) || (count === 0 && code === 0xfeff)) {
        return -1;
      }
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      unitScratch[count++] = 0xd800 + (code >> 10);
      unitScratch[count++] = 0xdc00 + (code & 0x3ff);
    } else {
      unitScratch[count++] = code;
    }
    i += size;
  }
  return count;
}

// The text of the UTF-8 bytes at address, as the fatal TextDecoder reads them.
function decodeAt(address, length) {
  if (length <= SHORT_TEXT) {
    let units = unitArrays[length];
    let i = 0;
    for (; i < length; ++i) {
      const byte = u8[address + i];
      if (byte >= 0x80) {
        break;
      }
      units[i] = byte;
    }
    if (i < length) {
      const count = utf8Units(address, length);
      if (count < 0) {
        return decoder.decode(u8.subarray(address, address + length));
      }
      units = unitArrays[count];
      for (let k = 0; k < count; ++k) {
        units[k] = unitScratch[k];
      }
    }
    return String.fromCharCode.apply(null, units);
  }
  return decoder.decode(u8.subarray(address, address + length));
}

// The output of the last call, length bytes: UTF-8 text, or a copy of its bytes.
function outputText(length) {
  const address = core._lumo_js_output();
  views();
  return decodeAt(address, length);
}

function outputBytes(length) {
  const address = core._lumo_js_output();
  views();
  return u8.slice(address, address + length);
}

// -- Errors ----------------------------------------------------------------------------------

// The library's short English texts of its fault kinds, by family (0 parse, 1 kanji, 2
// encode) and kind.
const faultTexts = new Map();
function faultText(family, kind) {
  const key = family * 1000 + kind;
  let text = faultTexts.get(key);
  if (text === undefined) {
    text = outputText(core._lumo_js_error_text(family, kind));
    faultTexts.set(key, text);
  }
  return text;
}

function shown(value) {
  const text = typeof value === "bigint" ? `${value}n` : typeof value === "string" ? JSON.stringify(value) : String(value);
  return text.length > 60 ? `${text.slice(0, 60)}...` : text;
}

/**
 * A value that is no number a LumoNumber holds exactly, or a text that Shift_JIS cannot
 * hold. `kind` is the library's short text ("unexpected character"), `position` the offset
 * of the fault in the text (UTF-16 code units, as string indexes count) or undefined for
 * values without text, `value` what was read, `index` the item's index in formatMany. The
 * message starts with what (the kind unless told otherwise).
 */
export class LumoError extends Error {
  constructor(kind, position, value, index, what = kind) {
    let message = what;
    if (position !== undefined) {
      message += ` at position ${position}`;
    }
    message += `: ${shown(value)}`;
    if (index !== undefined) {
      message = `item ${index}: ${message}`;
    }
    super(message);
    this.name = "LumoError";
    this.kind = kind;
    this.position = position;
    this.value = value;
    this.index = index;
  }
}

/**
 * A sum or difference whose alignment cut digits off an operand, thrown by add and subtract
 * with { exact: true }: `result` is what + gives, `exact` the exact value, or null when it
 * needs more than 18 digits.
 */
export class DigitsCutError extends RangeError {
  constructor(message, result, exact) {
    super(message);
    this.name = "DigitsCutError";
    this.result = result;
    this.exact = exact;
  }
}

// -- Records ---------------------------------------------------------------------------------

const RECORD = Symbol("record");

// Set by LumoNumber's static block: whether a value is a LumoNumber (by its private fields, so
// that no Proxy trap or getter runs), and the record of one written at an address, from its
// private fields too (a subclass's getters never run while the module's memory is being laid out).
let isNumber;
let writeRecord;

function readRecord(address) {
  return new LumoNumber(RECORD, i64[address >> 3], i32[(address + 8) >> 2], i32[(address + 12) >> 2] !== 0);
}

// The shortest text that reads back as x (String(x)), in plain digits: "1e-7" becomes
// "0.0000001", "1e+21" a 1 and 21 zeros. null for NaN and the infinities.
function numberText(x) {
  if (!Number.isFinite(x)) {
    return null;
  }
  const text = String(x);
  const e = text.indexOf("e");
  if (e < 0) {
    return text;
  }
  const sign = text[0] === "-" ? "-" : "";
  const mantissa = text.slice(sign.length, e);
  const point = mantissa.indexOf(".");
  const digits = point < 0 ? mantissa : mantissa.slice(0, point) + mantissa.slice(point + 1);
  const integerDigits = (point < 0 ? mantissa.length : point) + Number(text.slice(e + 1));
  if (integerDigits <= 0) {
    return `${sign}0.${"0".repeat(-integerDigits)}${digits}`;
  }
  if (integerDigits >= digits.length) {
    return sign + digits + "0".repeat(integerDigits - digits.length);
  }
  return `${sign}${digits.slice(0, integerDigits)}.${digits.slice(integerDigits)}`;
}

const NOT_FINITE = "not a finite number";
// A number whose plain text would be longer than 16 MB (a place count far from 0), which
// toString, format and formatMany refuse rather than run the module out of memory.
const TOO_LONG = "lumonumber: the text of this number is longer than 16 MB";

// Reads text into the exchange's result record, or throws LumoError. textual: the text is the
// caller's own (so a position in it means something).
function parseInto(text, formatted, original, textual) {
  const error = core._lumo_js_parse(writeInput(text), formatted ? 1 : 0);
  views();
  if (error !== 0) {
    throw new LumoError(faultText(0, error), textual ? i32[POSITION] : undefined, original);
  }
  return readRecord(RESULT);
}

function read(value) {
  if (isNumber(value)) {
    return value;
  }
  switch (typeof value) {
    case "string":
      return parseInto(value, false, value, true);
    case "bigint":
      return parseInto(value.toString(), false, value, false);
    case "number": {
      const text = numberText(value);
      if (text === null) {
        throw new LumoError(NOT_FINITE, undefined, value);
      }
      return parseInto(text, false, value, false);
    }
    default:
      throw new TypeError(`lumonumber: cannot read a LumoNumber from ${value === null ? "null" : typeof value}`);
  }
}

// -- The number ------------------------------------------------------------------------------

const OPERATIONS = { add: 0, subtract: 1, multiply: 2, divide: 3, remainder: 4 };

/**
 * A signed decimal fixed-point number of at most 18 significant digits: the library's
 * CLumoNumber, immutable. Read from a string (strictly: sign, digits, one point, spaces at
 * the ends), a bigint, a number (read as its shortest round-trip text, String(x), so 0.1 is
 * exactly 0.1; NaN and the infinities throw) or another LumoNumber.
 */
export class LumoNumber {
  #value;
  #places;
  #overflow;

  static {
    isNumber = (value) => typeof value === "object" && value !== null && #value in value;
    writeRecord = (address, number) => {
      i64[address >> 3] = number.#value;
      i32[(address + 8) >> 2] = number.#places;
      i32[(address + 12) >> 2] = number.#overflow ? 1 : 0;
    };
  }

  constructor(value = 0n, ...record) {
    if (value === RECORD) {
      [this.#value, this.#places, this.#overflow] = record;
      return;
    }
    const number = read(value);
    this.#value = number.#value;
    this.#places = number.#places;
    this.#overflow = number.#overflow;
  }

  /**
   * value / 10^places, normalized as the library's SetLONGLONG normalizes (a value of 19
   * digits or an 18-digit one at 18 places or more loses digits; 999999999999999999 at 0 is
   * flagged). value must fit 64 bits and places 32; overflow sets the flag.
   */
  static fromParts(value, places, { overflow = false } = {}) {
    if (typeof value !== "bigint" || BigInt.asIntN(64, value) !== value) {
      throw new RangeError("lumonumber: fromParts needs a bigint value of 64 bits");
    }
    if (!Number.isInteger(places) || places !== (places | 0)) {
      throw new RangeError("lumonumber: fromParts needs places within 32-bit integers");
    }
    core._lumo_js_from_parts(value, places);
    views();
    const number = readRecord(RESULT);
    return overflow ? new LumoNumber(RECORD, number.#value, number.#places, true) : number;
  }

  /** The unscaled value (a bigint): 123.45 is 12345n at 2 places. */
  get value() {
    return this.#value;
  }

  /** The count of decimal places; negative for trailing integer zeros (5n at -2 is 500). */
  get places() {
    return this.#places;
  }

  /** The library's overflow flag: an integer part beyond 18 digits, or a flagged operand. */
  isOverflow() {
    return this.#overflow;
  }

  #binary(operation, other) {
    views();
    writeRecord(A, this);
    writeRecord(B, read(other));
    core._lumo_js_binary(operation);
    views();
    return readRecord(RESULT);
  }

  #checked(subtract, other, exact) {
    if (!exact) {
      return this.#binary(subtract ? OPERATIONS.subtract : OPERATIONS.add, other);
    }
    const operand = read(other);
    views();
    writeRecord(A, this);
    writeRecord(B, operand);
    const bits = core._lumo_js_checked(subtract ? 1 : 0);
    views();
    const result = readRecord(RESULT);
    if ((bits & 1) === 0) {
      return result;
    }
    const exactValue = (bits & 2) !== 0 ? readRecord(EXACT) : null;
    throw new DigitsCutError(
      `lumonumber: ${this} ${subtract ? "-" : "+"} ${operand} cuts digits in the alignment: ` +
        `${result} instead of ${exactValue ?? "a value of more than 18 digits"}`,
      result,
      exactValue,
    );
  }

  /**
   * this + other, as the library's + gives it. With { exact: true }, a sum whose alignment cut
   * digits off an operand throws DigitsCutError instead of returning the cut sum.
   */
  add(other, { exact = false } = {}) {
    return this.#checked(false, other, exact);
  }

  /** this - other; { exact: true } as for add. */
  subtract(other, { exact = false } = {}) {
    return this.#checked(true, other, exact);
  }

  /** this * other: exact while it fits 18 digits, then the leading 18, truncated. */
  multiply(other) {
    return this.#binary(OPERATIONS.multiply, other);
  }

  /** this / other, truncated at the library's precision; a division by zero gives 0. */
  divide(other) {
    return this.#binary(OPERATIONS.divide, other);
  }

  /** The remainder with the sign of this; by zero it is this. */
  remainder(other) {
    return this.#binary(OPERATIONS.remainder, other);
  }

  negate() {
    views();
    writeRecord(A, this);
    core._lumo_js_negate();
    views();
    return readRecord(RESULT);
  }

  /** -1, 0 or 1 as this is below, equal to or above other, by value (1.50 equals 1.5). */
  compare(other) {
    const operand = read(other);
    views();
    writeRecord(A, this);
    writeRecord(B, operand);
    return core._lumo_js_compare();
  }

  equals(other) {
    return this.compare(other) === 0;
  }

  /**
   * Rounded in mode ("floor" toward zero, "up" away from zero, "half" half away from zero) to
   * `decimals` places, or at 10^intPosition, or to whole units when neither is given.
   */
  round(mode, { decimals, intPosition } = {}) {
    if (decimals !== undefined && intPosition !== undefined) {
      throw new RangeError("lumonumber: round takes decimals or intPosition, not both");
    }
    const given = decimals ?? intPosition ?? 0;
    if (!Number.isInteger(given) || given < 0 || given > 32767) {
      throw new RangeError(`lumonumber: round needs a whole number from 0 to 32767, not ${given}`);
    }
    if (typeof mode !== "string") {
      throw new TypeError("lumonumber: the rounding mode is a string");
    }
    const length = writeInput(mode);
    writeRecord(A, this);
    const fault = core._lumo_js_round(length, decimals !== undefined ? -decimals : given);
    if (fault !== 0) {
      throw new RangeError(`lumonumber: ${outputText(fault)}`);
    }
    views();
    return readRecord(RESULT);
  }

  /** The plain digits as GetString(0) writes them: no trailing fraction zeros ("1.5"). */
  toString() {
    views();
    writeRecord(A, this);
    const length = core._lumo_js_plain();
    if (length < 0) {
      throw new RangeError(TOO_LONG);
    }
    return outputText(length);
  }

  toJSON() {
    return this.toString();
  }

  /** The text with format options (an object or the text form); see format(). */
  format(options) {
    return format(this, options);
  }

  /** The kanji numerals in style ("plain", "financial", "digits", "receipt"); see toKanji(). */
  toKanji(style, options) {
    return toKanji(this, style, options);
  }
}

// -- Options and formatters ------------------------------------------------------------------

const OPTION_TABLE = Object.freeze(
  JSON.parse(outputText(core._lumo_js_option_table())).map((entry) =>
    Object.freeze({ ...entry, values: Object.freeze(entry.values) }),
  ),
);
const OPTION_INDEX = new Map(OPTION_TABLE.map((entry, index) => [entry.name, index]));

/**
 * The format options, as the library's table has them: { name (the key, in camelCase), kind
 * ("switch", "count", "flagWord", "choice"), values (a choice's names), help }.
 */
export function formatOptions() {
  return OPTION_TABLE;
}

function describeKey(name, kind) {
  switch (kind) {
    case "switch":
      return `${name} must be true or false`;
    case "choice":
      return `${name} must be a string`;
    default:
      return `${name} must be a number`;
  }
}

const EXPECTED_TYPE = { switch: "boolean", count: "number", flagWord: "number", choice: "string" };

function applyOption(name, value) {
  const index = OPTION_INDEX.get(name);
  if (index === undefined) {
    throw new TypeError(`lumonumber: unknown format option "${name}"`);
  }
  const { kind } = OPTION_TABLE[index];
  if (typeof value !== EXPECTED_TYPE[kind]) {
    throw new TypeError(`lumonumber: ${describeKey(name, kind)}`);
  }
  let fault;
  if (kind === "switch") {
    fault = core._lumo_js_option_switch(index, value ? 1 : 0);
  } else if (kind === "choice") {
    fault = core._lumo_js_option_choice(index, writeInput(value));
  } else {
    fault = core._lumo_js_option_number(index, writeInput(String(value)));
  }
  if (fault !== 0) {
    throw new RangeError(`lumonumber: ${outputText(fault)}`);
  }
}

// The keys of an options object that are set (undefined counts as left out), each read once,
// and the text that names them: the same text means the same formatter, as the values reach the
// module as a switch, the text of a number (String(x)) or a choice's name, in the object's key
// order. The text is null when the object holds an unknown key or a value of no option's type,
// which newFormatter refuses.
function optionEntries(options) {
  const entries = [];
  let key = "";
  for (const name of Object.keys(options)) {
    const value = options[name];
    if (value === undefined) {
      continue;
    }
    entries.push(name, value);
    if (key === null) {
      continue;
    }
    if (!OPTION_INDEX.has(name)) {
      key = null;
    } else if (typeof value === "boolean") {
      key += value ? `${name} ` : `!${name} `;
    } else if (typeof value === "number") {
      key += `${name}=${value} `;
    } else if (typeof value === "string") {
      key += `${name}:${JSON.stringify(value)} `;
    } else {
      key = null;
    }
  }
  return { entries, key };
}

// A formatter in the module for the text form or the entries of an options object (the caller
// frees it, or a Formatter's registry does).
function newFormatter(text, entries) {
  core._lumo_js_options_begin();
  if (text !== undefined) {
    const fault = core._lumo_js_options_text(writeInput(text));
    if (fault !== 0) {
      throw new RangeError(`lumonumber: ${outputText(fault)}`);
    }
  } else {
    for (let i = 0; i < entries.length; i += 2) {
      applyOption(entries[i], entries[i + 1]);
    }
  }
  const formatter = core._lumo_js_formatter_new();
  if (formatter === 0) {
    views();
    throw new RangeError(`lumonumber: ${outputText(i32[STATUS])}`);
  }
  return formatter;
}

function formatterOf(options) {
  if (typeof options === "string") {
    return newFormatter(options, undefined);
  }
  if (typeof options === "object" && options !== null) {
    return newFormatter(undefined, optionEntries(options).entries);
  }
  if (options !== undefined) {
    throw new TypeError("lumonumber: the format options are an object or a string");
  }
  return newFormatter(undefined, []);
}

// Where lumo_js_render leaves a text shorter than QUICK_OUTPUT bytes (however it made it).
const QUICK = core._lumo_js_quick_output();
const QUICK_OUTPUT = 256;
const FROM_RECORD = 0;
const FROM_INPUT = 1;
const PARSE_FAULT = -1;
const TOO_LONG_FAULT = -3;

function formatWith(formatter, shiftJis, value) {
  let length;
  if (typeof value === "string") {
    length = core._lumo_js_render(formatter, FROM_INPUT, writeInput(value));
  } else if (typeof value === "number" || typeof value === "bigint") {
    const text = typeof value === "bigint" ? value.toString() : numberText(value);
    if (text === null) {
      throw new LumoError(NOT_FINITE, undefined, value);
    }
    length = core._lumo_js_render(formatter, FROM_INPUT, writeInput(text));
  } else {
    const number = read(value);
    views();
    writeRecord(A, number);
    length = core._lumo_js_render(formatter, FROM_RECORD, 0);
  }
  views();
  if (length < 0) {
    if (length === TOO_LONG_FAULT) {
      throw new RangeError(TOO_LONG);
    }
    if (length === PARSE_FAULT) {
      throw new LumoError(faultText(0, i32[STATUS]), typeof value === "string" ? i32[POSITION] : undefined, value);
    }
    throw new LumoError(faultText(1, i32[STATUS]), undefined, value);
  }
  const address = length < QUICK_OUTPUT ? QUICK : core._lumo_js_output();
  return shiftJis ? u8.slice(address, address + length) : decodeAt(address, length);
}

const ERROR_MODES = new Set(["raise", "collect", "coerce"]);
const INPUT_MODES = new Set(["strict", "formatted"]);
const TAG_TEXT = 0;
const TAG_RECORD = 1;
const KANJI_FAULT_BASE = 100;
const TOO_LONG_ITEM = -2;

const TAG_INTEGER = 3;
const INT64_MIN = -(2n ** 63n);
const INT64_MAX = 2n ** 63n - 1n;
const INTEGER_ARRAYS = [Int8Array, Uint8Array, Uint8ClampedArray, Int16Array, Uint16Array, Int32Array, Uint32Array, BigInt64Array];
// The getters of %TypedArray%.prototype read a typed array's own slots: no getter of the
// caller's runs, and anything else gives undefined.
const typedArray = Object.getPrototypeOf(Int8Array.prototype);
const typedArrayName = Object.getOwnPropertyDescriptor(typedArray, Symbol.toStringTag).get;
const typedArrayLength = Object.getOwnPropertyDescriptor(typedArray, "length").get;

// The most values of one formatMany call, and the most bytes of text it reads (the texts'
// UTF-16 code units, or 3 bytes for each once a text is not ASCII, the most UTF-8 takes) and
// writes: the module's memory, 2 GB at most, holds such a call beside the rest.
const MOST_VALUES = 2 ** 24;
const MOST_TEXT = 2 ** 28;
const TOO_MUCH = "lumonumber: formatMany takes at most 16,777,216 values and 256 MB of text a call";

// The items as the module reads them, read from values once each, before the formatter is
// fetched and anything reaches the module (a getter or Proxy of the caller's that ran later
// could free a cached formatter, or change a text measured for its room): texts (strings,
// numbers that are no safe integer as their text, bigints beyond 64 bits as theirs), integers
// (safe integers and 64-bit bigints, whose digits the module writes itself), LumoNumbers, and
// undefined for the faults found here (NaN, other types), which go to faults with their value.
// A typed array is copied (by the constructor of its name: code of the caller's that a changed
// global ran would run here, before all else), a copy of integers being its own list of items;
// originals holds the values that the items changed, for the errors.
function itemsOf(values, faults) {
  const name = typedArrayName.call(values);
  const count = name !== undefined ? typedArrayLength.call(values) : typeof values === "object" && values !== null ? values.length : undefined;
  if (typeof count !== "number") {
    throw new TypeError("lumonumber: formatMany takes an array or a typed array");
  }
  if (!Number.isSafeInteger(count) || count < 0) {
    throw new RangeError(`lumonumber: formatMany's values have a length of ${count}, not a whole number`);
  }
  if (count > MOST_VALUES) {
    throw new RangeError(TOO_MUCH);
  }
  const type = name === undefined ? undefined : globalThis[name];
  const source = type === undefined ? values : new type(values);
  if (INTEGER_ARRAYS.includes(type)) {
    return { count, items: source, originals: null, length: 0 };
  }
  const items = new Array(count);
  let originals = source === values ? null : source;
  let length = 0;
  for (let i = 0; i < count; ++i) {
    const value = source[i];
    let item = value;
    if (typeof value === "string") {
      length += value.length;
    } else if (typeof value === "number") {
      if (!Number.isSafeInteger(value)) {
        item = numberText(value);
        if (item === null) {
          item = undefined;
          faults.set(i, { kind: NOT_FINITE, type: false, value });
        }
      }
    } else if (typeof value === "bigint") {
      if (value < INT64_MIN || value > INT64_MAX) {
        item = String(value);
      }
    } else if (!isNumber(value)) {
      item = undefined;
      faults.set(i, { kind: "unsupported type", type: true, value });
    }
    if (item !== value && item !== undefined) {
      length += item.length;
      if (source === values) {
        (originals ??= new Array(count))[i] = value;
      }
    }
    items[i] = item;
  }
  return { count, items, originals, length };
}

// Writes the items into the module's block for them (room bytes of text, never more); false
// when a text is not ASCII and ascii asks for ASCII only, so that the caller asks for room for
// UTF-8.
function layOut(items, count, room, ascii) {
  const addresses = core._lumo_js_batch_items(count, room) >> 2;
  views();
  const records = u32[addresses];
  const starts = u32[addresses + 1] >> 2;
  const tags = u32[addresses + 2];
  const text = u32[addresses + 3];
  let offset = 0;
  i32[starts] = 0;
  for (let i = 0; i < count; ++i) {
    const item = items[i];
    if (typeof item === "string") {
      u8[tags + i] = TAG_TEXT;
      const address = text + offset;
      const length = item.length;
      if (offset + (ascii ? length : 3 * length) > room) {
        throw new Error("lumonumber: formatMany's texts outgrew their room");
      }
      let k = 0;
      for (; k < length; ++k) {
        const unit = item.charCodeAt(k);
        if (unit >= 0x80) {
          break;
        }
        u8[address + k] = unit;
      }
      if (k < length) {
        if (ascii) {
          return false;
        }
        offset += encoder.encodeInto(item, u8.subarray(address, address + length * 3)).written;
      } else {
        offset += length;
      }
    } else if (typeof item === "number") {
      // The 64 bits of a safe integer, as two 32-bit halves (no BigInt made).
      u8[tags + i] = TAG_INTEGER;
      const high = Math.floor(item / 4294967296);
      i32[(records + i * 16) >> 2] = item - high * 4294967296;
      i32[(records + i * 16 + 4) >> 2] = high;
    } else if (typeof item === "bigint") {
      u8[tags + i] = TAG_INTEGER;
      i64[(records + i * 16) >> 3] = item;
    } else if (item !== undefined) {
      u8[tags + i] = TAG_RECORD;
      writeRecord(records + i * 16, item);
    }
    i32[starts + i + 1] = offset;
  }
  return true;
}

// What formatMany reads of its arguments, each once: how's errors and input, then the values'
// length and items (itemsOf).
function batchOf(values, { errors = "raise", input = "strict" } = {}) {
  if (!ERROR_MODES.has(errors)) {
    throw new RangeError(`lumonumber: errors must be "raise", "collect" or "coerce", not ${shown(errors)}`);
  }
  if (!INPUT_MODES.has(input)) {
    throw new RangeError(`lumonumber: input must be "strict" or "formatted", not ${shown(input)}`);
  }
  const faults = new Map();
  return { errors, formatted: input === "formatted" ? 1 : 0, faults, ...itemsOf(values, faults) };
}

function formatBatch(formatter, shiftJis, { errors, formatted, faults, count, items, originals, length }) {
  // ASCII texts first, in as many bytes as they have characters; else room for UTF-8.
  if (!(length <= MOST_TEXT && layOut(items, count, length, true))) {
    if (length * 3 > MOST_TEXT) {
      throw new RangeError(TOO_MUCH);
    }
    layOut(items, count, length * 3, false);
  }

  const header = core._lumo_js_format_many(formatter, count, formatted) >> 2;
  views();
  if (u32[header + 6] !== 0) {
    throw new RangeError(TOO_MUCH);
  }
  const textAddress = u32[header];
  const textLength = u32[header + 1];
  const ends = u32.subarray(u32[header + 2] >> 2, (u32[header + 2] >> 2) + count);
  const results = new Array(count);
  if (shiftJis) {
    for (let i = 0, start = 0; i < count; start = ends[i], ++i) {
      results[i] = u8.slice(textAddress + start, textAddress + ends[i]);
    }
  } else {
    const all = textLength === 0 ? "" : decoder.decode(u8.subarray(textAddress, textAddress + textLength));
    for (let i = 0, start = 0; i < count; start = ends[i], ++i) {
      results[i] = all.slice(start, ends[i]);
    }
  }
  if (u32[header + 5] === 0) {
    return errors === "collect" ? { results, errors: [] } : results;
  }

  // Copies: the errors' texts (String of a value) may run code of the caller's that calls
  // formatMany again.
  const statuses = i32.slice(u32[header + 3] >> 2, (u32[header + 3] >> 2) + count);
  const positions = i32.slice(u32[header + 4] >> 2, (u32[header + 4] >> 2) + count);
  const collected = [];
  for (let i = 0; i < count; ++i) {
    const status = statuses[i];
    if (status === 0) {
      continue;
    }
    const fault = faults.get(i);
    const value = fault !== undefined ? fault.value : (originals?.[i] ?? items[i]);
    let error;
    if (fault !== undefined) {
      error = fault.type
        ? new TypeError(`lumonumber: item ${i}: cannot read a LumoNumber from ${value === null ? "null" : typeof value}`)
        : new LumoError(fault.kind, undefined, value, i);
      error.kind = fault.kind;
    } else if (status === TOO_LONG_ITEM) {
      // As toString and format throw it, with the item's index.
      error = new RangeError(TOO_LONG.replace(": ", `: item ${i}: `));
      error.kind = "text longer than 16 MB";
    } else if (status >= KANJI_FAULT_BASE) {
      error = new LumoError(faultText(1, status - KANJI_FAULT_BASE), undefined, value, i);
    } else {
      const position = typeof value === "string" ? positions[i] : undefined;
      error = new LumoError(faultText(0, status), position, value, i);
    }
    error.index = i;
    if (errors === "raise") {
      throw error;
    }
    results[i] = null;
    collected.push({ index: i, kind: error.kind, position: error.position, message: error.message });
  }
  return errors === "collect" ? { results, errors: collected } : results;
}

const registry = new FinalizationRegistry((formatter) => core._lumo_js_formatter_free(formatter));

/**
 * Format options worked out once, for many values: new Formatter({ comma: true, yen: true })
 * or new Formatter("comma yen"). Its memory in the module is freed when it is garbage
 * collected.
 */
export class Formatter {
  #formatter;
  #shiftJis;

  constructor(options) {
    this.#formatter = formatterOf(options);
    this.#shiftJis = core._lumo_js_formatter_shift_jis(this.#formatter) !== 0;
    registry.register(this, this.#formatter);
  }

  format(value) {
    return formatWith(this.#formatter, this.#shiftJis, value);
  }

  formatMany(values, how) {
    return formatBatch(this.#formatter, this.#shiftJis, batchOf(values, how));
  }
}

// Formatters of the options used last, by their text form and by the text that names an
// options object's entries (optionEntries), so that format(x, "comma yen") or format(x, {
// comma: true }) in a loop works its options out once. An object is looked up by what it holds
// at each call, so changing it between calls changes the formatter as it should.
const FORMATTERS_KEPT = 32;

class FormatterCache {
  #entries = new Map();

  // The entry of key, or undefined.
  get(key) {
    return this.#entries.get(key);
  }

  // Keeps a new formatter under key, freeing the oldest beyond FORMATTERS_KEPT.
  add(key, formatter) {
    const entry = { formatter, shiftJis: core._lumo_js_formatter_shift_jis(formatter) !== 0 };
    if (this.#entries.size >= FORMATTERS_KEPT) {
      const [oldest, old] = this.#entries.entries().next().value;
      this.#entries.delete(oldest);
      core._lumo_js_formatter_free(old.formatter);
    }
    this.#entries.set(key, entry);
    return entry;
  }
}

const textFormatters = new FormatterCache();
const objectFormatters = new FormatterCache();
const NO_OPTIONS = "";

// The cached formatter for options, or a formatter made for this call only ({ formatter,
// shiftJis, once }), which the caller frees.
function formatterFor(options) {
  if (typeof options === "string") {
    return textFormatters.get(options) ?? textFormatters.add(options, newFormatter(options, undefined));
  }
  if (options === undefined) {
    return objectFormatters.get(NO_OPTIONS) ?? objectFormatters.add(NO_OPTIONS, newFormatter(undefined, []));
  }
  if (typeof options !== "object" || options === null) {
    throw new TypeError("lumonumber: the format options are an object or a string");
  }
  const { entries, key } = optionEntries(options);
  if (key !== null) {
    return objectFormatters.get(key) ?? objectFormatters.add(key, newFormatter(undefined, entries));
  }
  const formatter = newFormatter(undefined, entries);
  return { formatter, shiftJis: core._lumo_js_formatter_shift_jis(formatter) !== 0, once: true };
}

// Frees a formatter that formatterFor made for one call only.
function done(entry) {
  if (entry.once === true) {
    core._lumo_js_formatter_free(entry.formatter);
  }
}

/**
 * The text of value (anything the LumoNumber constructor reads) with format options: an object
 * whose keys are the option table's names ({ comma: true, yen: true, round: "half", decimals: 0
 * }) or the text form ("comma yen round=half decimals=0"). A string, or with encoding
 * "shift_jis" the library's bytes as a Uint8Array. An unknown key or a value of the wrong type
 * throws TypeError, a bad value or combination RangeError; kanji numerals that cannot be
 * written throw LumoError.
 */
export function format(value, options) {
  const entry = formatterFor(options);
  try {
    return formatWith(entry.formatter, entry.shiftJis, value);
  } finally {
    done(entry);
  }
}

/**
 * Every value of an array or typed array, with the same options, in one call into the module.
 * how.errors: "raise" (the first bad item throws, its index in .index), "coerce" (null for bad
 * items) or "collect" ({ results, errors }, errors a list of { index, kind, position, message
 * }); how.input: "strict" or "formatted" (texts read as parseFormatted reads them).
 */
export function formatMany(values, options, how) {
  const batch = batchOf(values, how);
  const entry = formatterFor(options);
  try {
    return formatBatch(entry.formatter, entry.shiftJis, batch);
  } finally {
    done(entry);
  }
}

/**
 * Reads an amount as people and spreadsheets write it: "△¥1,234", "（１，２３４）",
 * "金壱萬弐千参百四拾伍円也". Throws LumoError, its position in UTF-16 code units.
 */
export function parseFormatted(text) {
  if (typeof text !== "string") {
    throw new TypeError("lumonumber: parseFormatted reads a string");
  }
  return parseInto(text, true, text, true);
}

/**
 * The kanji numerals of value in style ("plain" 一万二千, "financial" 壱萬弐千, "digits"
 * 一二〇〇〇, "receipt" 金壱萬弐千円也), with the options that apply to them (round, decimals,
 * intPosition, abs, triangle, triangleStyle, width, unit, align). LumoError when they cannot
 * be written (a receipt of a negative or fractional amount, more than 20 integer digits).
 */
export function toKanji(value, style = "plain", options = {}) {
  if (typeof options !== "object" || options === null) {
    throw new TypeError("lumonumber: the kanji options are an object");
  }
  if (typeof style === "string" && Object.keys(options).length === 0) {
    let entry = kanjiFormatters.get(style);
    if (entry === undefined) {
      const formatter = newFormatter(undefined, ["kanji", style]);
      entry = { formatter, shiftJis: core._lumo_js_formatter_shift_jis(formatter) !== 0 };
      kanjiFormatters.set(style, entry);
    }
    return formatWith(entry.formatter, entry.shiftJis, value);
  }
  return format(value, { ...options, kanji: style });
}

// The formatters of the kanji styles that toKanji was given without other options: one for each
// style name that makes a formatter, so a handful, kept for good.
const kanjiFormatters = new Map();

/**
 * The Shift_JIS (code page 932) bytes of text, for files that Japanese spreadsheets open:
 * "¥" becomes 0x5C. A character that the code page lacks throws LumoError with its position;
 * nothing is replaced or dropped.
 */
export function encodeShiftJis(text) {
  if (typeof text !== "string") {
    throw new TypeError("lumonumber: encodeShiftJis encodes a string");
  }
  const length = core._lumo_js_to_shift_jis(writeInput(text));
  if (length < 0) {
    views();
    throw new LumoError(faultText(2, i32[STATUS]), i32[POSITION], text);
  }
  return outputBytes(length);
}

// The kind of decodeShiftJis's fault (the count of bytes sequences at fault is in the message).
const NO_SHIFT_JIS = "no Shift_JIS character";

/**
 * The text of Shift_JIS bytes, 0x5C read as the yen mark "¥" (or with { backslash: true } as
 * "\"). Bytes that are no Shift_JIS character throw LumoError, unless { fatal: false }, which
 * writes U+FFFD for them as TextDecoder does by default.
 */
export function decodeShiftJis(bytes, { fatal = true, backslash = false } = {}) {
  if (!(bytes instanceof Uint8Array)) {
    throw new TypeError("lumonumber: decodeShiftJis decodes a Uint8Array");
  }
  const length = core._lumo_js_from_shift_jis(writeBytes(bytes), backslash ? 1 : 0);
  views();
  const replaced = i32[STATUS];
  const text = outputText(length);
  if (fatal && replaced > 0) {
    throw new LumoError(NO_SHIFT_JIS, undefined, bytes, undefined, `${replaced} byte sequence(s) that are ${NO_SHIFT_JIS}`);
  }
  return text;
}

/** The version of the library inside. */
export const version = outputText(core._lumo_js_version());
