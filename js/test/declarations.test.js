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

// The declarations as tsc --strict reads them, on a source of its own beside types/usage.ts
// (which tsc checks whole in CI): the text form with an encoding is typed as what it returns.
test("an options text with encoding= is typed as what format and formatMany return for it", async () => {
  const { default: ts } = await import("typescript");
  const { fileURLToPath } = await import("node:url");
  const path = await import("node:path");
  const file = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "types", "encoding-check.ts");
  const source = `
    import { LumoNumber, format, formatMany } from "lumonumber";
    const bytes: Uint8Array = format(1, "yen encoding=shift_jis");
    const upper: Uint8Array = new LumoNumber(1).format("comma encoding=SJIS");
    const many: Uint8Array[] = formatMany([1], "encoding=cp932 comma");
    const text: string = format(1, "comma");
    const utf8: string = format(1, "encoding=utf-8 yen");
    // @ts-expect-error: bytes are no string
    const wrong: string = format(1, "yen encoding=shift_jis");
    // @ts-expect-error: nor for formatMany
    const wrongMany: string[] = formatMany([1], "encoding=sjis", { errors: "raise" });
    void [bytes, upper, many, text, utf8, wrong, wrongMany];
  `;
  const options = { target: ts.ScriptTarget.ES2022, module: ts.ModuleKind.NodeNext, moduleResolution: ts.ModuleResolutionKind.NodeNext, strict: true, noEmit: true };
  const host = ts.createCompilerHost(options);
  const { getSourceFile, fileExists, readFile } = host;
  host.getSourceFile = (name, ...rest) => (name === file ? ts.createSourceFile(name, source, ts.ScriptTarget.ES2022) : getSourceFile.call(host, name, ...rest));
  host.fileExists = (name) => name === file || fileExists.call(host, name);
  host.readFile = (name) => (name === file ? source : readFile.call(host, name));
  const program = ts.createProgram([file], options, host);
  const diagnostics = ts.getPreEmitDiagnostics(program).map((d) => ts.flattenDiagnosticMessageText(d.messageText, "\n"));
  assert.deepEqual(diagnostics, []);
});
