// The package against the native library: reads what lumonumber_native_render wrote (option
// sets and records with the native texts) and renders every record with the package, by
// formatMany per option set (the options as an object for even sets, as the text form for odd
// ones), and by format() too every 16th record and every record whose text is 64 characters or
// more (wide fields: format keeps texts apart by their size, 128 bytes of Shift_JIS and 256 of
// UTF-8, which formatMany does not); the UTF-8 bytes must be the native ones.
//
//   node differential/differential.js CASES_FILE PACKAGE_INDEX_JS
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { resolve } from "node:path";

const [casesFile, packageIndex] = process.argv.slice(2);
const lumo = await import(pathToFileURL(resolve(packageIndex)).href);
const { LumoNumber, Formatter, formatOptions } = lumo;

// The text form as an options object, with the keys and kinds of the package's own table.
const kinds = new Map(formatOptions().map((option) => [option.name, option.kind]));
function camelCase(name) {
  return name.replace(/-([a-z])/g, (_, letter) => letter.toUpperCase());
}
function optionsObject(text) {
  const object = {};
  for (const word of text.split(" ").filter(Boolean)) {
    const [name, value] = word.split("=");
    const key = camelCase(name);
    const kind = kinds.get(key);
    if (kind === undefined) {
      throw new Error(`the table has no option ${key}`);
    }
    object[key] = kind === "switch" ? true : kind === "choice" ? value : Number(value);
  }
  return object;
}

const optionTexts = [];
const groups = [];
for (const line of readFileSync(casesFile, "utf8").split("\n")) {
  if (line === "") {
    continue;
  }
  const fields = line.split("\t");
  if (fields[0] === "O") {
    optionTexts[Number(fields[1])] = fields.slice(2).join("\t");
    groups.push([]);
  } else {
    const [, index, value, places, flag, ...text] = fields;
    groups[Number(index)].push({ value: BigInt(value), places: Number(places), flag: flag === "1", expected: text.join("\t") });
  }
}

let records = 0;
let mismatches = 0;
function compare(got, expected, what) {
  const gotBytes = Buffer.from(got, "utf8");
  const expectedBytes = Buffer.from(expected, "utf8");
  if (!gotBytes.equals(expectedBytes)) {
    if (++mismatches <= 10) {
      console.error(`mismatch: ${what}: got ${JSON.stringify(got)}, native ${JSON.stringify(expected)}`);
    }
  }
}

groups.forEach((cases, index) => {
  const text = optionTexts[index];
  const options = index % 2 === 0 ? optionsObject(text) : text;
  const formatter = new Formatter(options);
  const numbers = cases.map((c) => LumoNumber.fromParts(c.value, c.places, { overflow: c.flag }));
  const { results, errors } = formatter.formatMany(numbers, { errors: "collect" });
  const kanjiFaults = new Map(errors.map((error) => [error.index, error.kind]));
  cases.forEach((c, i) => {
    const what = `options "${text}", record ${c.value} at ${c.places}${c.flag ? " flagged" : ""}`;
    if (c.expected.startsWith("!")) {
      if (!kanjiFaults.has(i)) {
        ++mismatches;
        console.error(`mismatch: ${what}: the package wrote ${JSON.stringify(results[i])}, native none`);
      }
    } else {
      compare(results[i] ?? `<error ${kanjiFaults.get(i)}>`, c.expected, what);
      if (i % 16 === 0 || c.expected.length >= 64) {
        compare(lumo.format(numbers[i], options), c.expected, `${what} (format)`);
      }
    }
    ++records;
  });
});

console.log(`differential: ${records} records, ${groups.length} option sets, ${mismatches} mismatches`);
console.log(`${records - mismatches} passed, ${mismatches} failed`);
process.exit(mismatches === 0 && records > 0 ? 0 : 1);
