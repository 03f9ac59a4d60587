// The hand-written TypeScript declarations name exactly the option table's keys and choices.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { formatOptions } from "lumonumber";

const require = createRequire(import.meta.url);
const declarations = readFileSync(require.resolve("lumonumber/index.d.ts"), "utf8");

// name -> the text of its type, from `export interface FormatOptionsObject { ... }`.
function declaredOptions() {
  const body = declarations.match(/export interface FormatOptionsObject \{([^}]*)\}/)[1];
  return new Map([...body.matchAll(/^\s*(\w+)\?: ([^;]+);/gm)].map((m) => [m[1], m[2]]));
}

// The string literals of a type, following the aliases it names.
function literals(type) {
  const found = new Set([...type.matchAll(/"([^"]*)"/g)].map((m) => m[1]));
  for (const [, alias] of type.matchAll(/\b([A-Z]\w*)\b/g)) {
    const definition = declarations.match(new RegExp(`export type ${alias} = ([^;]+);`));
    if (definition) {
      for (const literal of literals(definition[1])) {
        found.add(literal);
      }
    }
  }
  return found;
}

test("FormatOptionsObject has one key per option of the table, of its kind", () => {
  const declared = declaredOptions();
  const table = formatOptions();
  assert.deepEqual([...declared.keys()].sort(), table.map((option) => option.name).sort());
  const typeOfKind = { switch: "boolean", count: "number", flagWord: "number" };
  for (const option of table) {
    const type = declared.get(option.name);
    if (option.kind === "choice") {
      assert.deepEqual([...literals(type)].sort(), [...option.values].sort(), option.name);
    } else {
      assert.equal(type, typeOfKind[option.kind], option.name);
    }
  }
});
