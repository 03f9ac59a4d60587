// The invoice page (examples/web/) in Debian's Chromium, headless, driven by playwright-core:
// types an invoice into the form, picks each rounding, and checks the totals on the page and
// the bytes of the downloaded CSV against the native lumonum; any error in the page's console
// fails the run. Saves a screenshot.
//
//   node browser/invoice.js PAGE_DIR PACKAGE_DIR LUMONUM SCREENSHOT
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { chromium } from "playwright-core";

const [pageDir, packageDir, lumonum, screenshot] = process.argv.slice(2).map((p) => resolve(p));
const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css", ".wasm": "application/wasm" };

// The page at /, the package at /lumonumber/; nothing outside the two folders.
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
  const [root, rest] = path.startsWith("/lumonumber/") ? [packageDir, path.slice("/lumonumber/".length)] : [pageDir, path.slice(1) || "index.html"];
  const file = join(root, rest);
  if (!file.startsWith(root + "/")) {
    response.writeHead(403).end();
    return;
  }
  try {
    const body = readFileSync(file);
    response.writeHead(200, { "content-type": TYPES[extname(file)] ?? "application/octet-stream" }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const origin = `http://127.0.0.1:${server.address().port}`;

// What lumonum prints for an expression, rendered as the page renders amounts.
function native(expression, ...options) {
  return execFileSync(lumonum, ["calc", ...options, "--", ...expression.split(" ")]).toString("latin1");
}
const YEN = ["--comma", "--yen", "--triangle"];
const utf8 = (text) => Buffer.from(text.replace(/\n$/, ""), "latin1").toString("utf8");
const nativeText = (expression, ...options) => utf8(native(expression, ...YEN, ...options));
const nativeBytes = (expression) => Buffer.from(native(expression, ...YEN, "--encoding", "shift_jis").replace(/\n$/, ""), "latin1");
// CSV labels: Shift_JIS from glibc's iconv, independent of the library.
const sjis = (text) => execFileSync("iconv", ["-f", "UTF-8", "-t", "CP932"], { input: text });

const userDataDir = mkdtempSync(join(tmpdir(), "lumonumber-chromium-"));
const args = ["--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"];
if (process.getuid?.() === 0) {
  args.push("--no-sandbox");
}
const context = await chromium.launchPersistentContext(userDataDir, { executablePath: "/usr/bin/chromium", headless: true, args, acceptDownloads: true, locale: "ja-JP", viewport: { width: 900, height: 700 } });
const page = context.pages()[0] ?? (await context.newPage());
const consoleErrors = [];
page.on("console", (entry) => entry.type() === "error" && consoleErrors.push(entry.text()));
page.on("pageerror", (error) => consoleErrors.push(String(error)));

let passed = 0;
let failed = 0;
function check(what, got, expected) {
  const same = Buffer.isBuffer(expected) ? Buffer.compare(got, expected) === 0 : got === expected;
  if (same) {
    ++passed;
  } else {
    ++failed;
    console.error(`FAIL ${what}: got ${JSON.stringify(Buffer.isBuffer(got) ? [...got] : got)}, expected ${JSON.stringify(Buffer.isBuffer(expected) ? [...expected] : expected)}`);
  }
}

try {
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector("body[data-ready=true]");
  // The lines: a service at 10 %, food at the reduced 8 %, a credit at 10 %.
  const lines = [
    ["ウェブ制作", "3", "1234", "10"],
    ["お弁当", "7", "498", "8"],
    ["値引き", "1", "-500", "10"],
  ];
  await page.click("#add-line");
  const rows = page.locator("#lines tbody tr");
  for (let i = 0; i < lines.length; ++i) {
    const [name, quantity, price, rate] = lines[i];
    const row = rows.nth(i);
    await row.locator(".name").fill(name);
    await row.locator(".quantity").fill(quantity);
    await row.locator(".price").fill(price);
    await row.locator(".rate").selectOption(rate);
  }
  const sub10 = "3 * 1234 + 1 * -500";
  const sub8 = "7 * 498";
  for (const mode of ["floor", "half", "up"]) {
    await page.selectOption("#rounding", mode);
    const tax10 = `( ${sub10} ) * 0.10`;
    const tax8 = `( ${sub8} ) * 0.08`;
    const rounded = ["--round", mode, "--decimals", "0"];
    const taxValue10 = native(tax10, "--round", mode, "--decimals", "0").trim();
    const taxValue8 = native(tax8, "--round", mode, "--decimals", "0").trim();
    const total = `${sub10} + ${sub8} + ${taxValue10} + ${taxValue8}`;
    const shown = async (id) => page.textContent(`#${id}`);
    check(`${mode}: 10% subtotal`, await shown("subtotal-10"), nativeText(sub10));
    check(`${mode}: 10% tax`, await shown("tax-10"), nativeText(tax10, ...rounded));
    check(`${mode}: 8% subtotal`, await shown("subtotal-8"), nativeText(sub8));
    check(`${mode}: 8% tax`, await shown("tax-8"), nativeText(tax8, ...rounded));
    check(`${mode}: total`, await shown("total"), nativeText(total));
    check(`${mode}: total in kanji`, await shown("total-kanji"), utf8(native(total, "--kanji", "receipt")));
    if (mode === "half") {
      const [download] = await Promise.all([page.waitForEvent("download"), page.click("#csv")]);
      const csv = readFileSync(await download.path());
      const quoted = (bytes) => (bytes.includes(0x2c) ? Buffer.concat([Buffer.from('"'), bytes, Buffer.from('"')]) : bytes);
      const row = (labels, amount) => Buffer.concat([sjis(labels), quoted(nativeBytes(amount)), Buffer.from("\r\n")]);
      const expected = Buffer.concat([
        sjis("品名,数量,単価,税率,金額\r\n"),
        ...lines.map(([name, quantity, price, rate]) => row(`${name},${quantity},${price},${rate}%,`, `${quantity} * ${price}`)),
        row("10%対象 小計,,,,", sub10),
        row("消費税（10%）,,,,", taxValue10),
        row("8%対象 小計,,,,", sub8),
        row("消費税（8%）,,,,", taxValue8),
        row("合計,,,,", total),
      ]);
      check("the CSV's Shift_JIS bytes", csv, expected);
      await page.screenshot({ path: screenshot, fullPage: true });
    }
  }
  // A quantity that is no number marks its field and empties the totals, with no page error.
  await rows.nth(0).locator(".quantity").fill("3個");
  check("a bad quantity is marked", await rows.nth(0).locator(".quantity").getAttribute("class"), "quantity invalid");
  check("a bad quantity empties the total", await page.textContent("#total"), "");
  check("the page's console has no errors", consoleErrors.join("\n"), "");
} finally {
  await context.close();
  server.close();
  rmSync(userDataDir, { recursive: true, force: true });
}
console.log(`invoice page: screenshot in ${screenshot}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
