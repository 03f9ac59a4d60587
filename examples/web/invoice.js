// The invoice form: lines of quantity × unit price at 10 % or the reduced 8 %, the subtotal of
// each rate and its consumption tax rounded once per invoice (as qualified invoices require)
// in the mode the user picks, the total in yen and in financial kanji, and a Shift_JIS CSV.
// Every amount is computed and rendered by lumonumber, as the server's library does.
import { Formatter, LumoError, LumoNumber, encodeShiftJis, toKanji } from "lumonumber";

const RATES = { 10: "0.10", 8: "0.08" };
const yen = new Formatter({ comma: true, yen: true, triangle: true });

const body = document.querySelector("#lines tbody");
const rounding = document.getElementById("rounding");
const message = document.getElementById("message");

function addLine(name = "", quantity = "", price = "", rate = "10") {
  const row = document.createElement("tr");
  row.innerHTML =
    '<td><input class="name"></td><td><input class="quantity" inputmode="decimal"></td>' +
    '<td><input class="price" inputmode="decimal"></td>' +
    '<td><select class="rate"><option value="10">10%</option><option value="8">8%（軽減）</option></select></td>' +
    '<td class="amount"></td>';
  row.querySelector(".name").value = name;
  row.querySelector(".quantity").value = quantity;
  row.querySelector(".price").value = price;
  row.querySelector(".rate").value = rate;
  body.append(row);
  return row;
}

// A field read strictly; an empty field is 0, a text that is no number marks the field.
function readField(input) {
  input.classList.remove("invalid");
  if (input.value.trim() === "") {
    return new LumoNumber(0n);
  }
  try {
    return new LumoNumber(input.value);
  } catch (error) {
    if (!(error instanceof LumoError)) {
      throw error;
    }
    input.classList.add("invalid");
    return null;
  }
}

// The invoice as the form holds it, or null with the fields at fault marked.
function compute() {
  const lines = [];
  const subtotals = { 10: new LumoNumber(0n), 8: new LumoNumber(0n) };
  let valid = true;
  for (const row of body.rows) {
    const quantity = readField(row.querySelector(".quantity"));
    const price = readField(row.querySelector(".price"));
    const rate = row.querySelector(".rate").value;
    if (quantity === null || price === null) {
      valid = false;
      row.querySelector(".amount").textContent = "";
      continue;
    }
    const amount = quantity.multiply(price);
    subtotals[rate] = subtotals[rate].add(amount);
    lines.push({ name: row.querySelector(".name").value, quantity, price, rate, amount });
    row.querySelector(".amount").textContent = yen.format(amount);
  }
  if (!valid) {
    return null;
  }
  const taxes = {};
  let total = new LumoNumber(0n);
  for (const rate of Object.keys(RATES)) {
    taxes[rate] = subtotals[rate].multiply(RATES[rate]).round(rounding.value);
    total = total.add(subtotals[rate]).add(taxes[rate]);
  }
  return { lines, subtotals, taxes, total };
}

function show() {
  const invoice = compute();
  const fields = ["subtotal-10", "tax-10", "subtotal-8", "tax-8", "total", "total-kanji"];
  if (invoice === null) {
    fields.forEach((id) => (document.getElementById(id).textContent = ""));
    message.textContent = "数量と単価は半角の数字で入力してください（例: 3、1234.5、-500）。";
    return null;
  }
  message.textContent = "";
  for (const rate of Object.keys(RATES)) {
    document.getElementById(`subtotal-${rate}`).textContent = yen.format(invoice.subtotals[rate]);
    document.getElementById(`tax-${rate}`).textContent = yen.format(invoice.taxes[rate]);
  }
  document.getElementById("total").textContent = yen.format(invoice.total);
  let kanji;
  try {
    kanji = toKanji(invoice.total, "receipt");
  } catch (error) {
    if (!(error instanceof LumoError)) {
      throw error;
    }
    kanji = "（領収金額は0円以上の円単位の金額のみ）";
  }
  document.getElementById("total-kanji").textContent = kanji;
  return invoice;
}

function csvField(text) {
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

// The invoice as CSV lines, CRLF-ended, for Japanese spreadsheets.
export function invoiceCsv(invoice) {
  const rows = [["品名", "数量", "単価", "税率", "金額"]];
  for (const line of invoice.lines) {
    rows.push([line.name, line.quantity.toString(), line.price.toString(), `${line.rate}%`, yen.format(line.amount)]);
  }
  for (const rate of Object.keys(RATES).sort((a, b) => b - a)) {
    rows.push([`${rate}%対象 小計`, "", "", "", yen.format(invoice.subtotals[rate])]);
    rows.push([`消費税（${rate}%）`, "", "", "", yen.format(invoice.taxes[rate])]);
  }
  rows.push(["合計", "", "", "", yen.format(invoice.total)]);
  return rows.map((row) => row.map(csvField).join(",") + "\r\n").join("");
}

function download() {
  const invoice = show();
  if (invoice === null) {
    return;
  }
  let bytes;
  try {
    bytes = encodeShiftJis(invoiceCsv(invoice));
  } catch (error) {
    if (!(error instanceof LumoError)) {
      throw error;
    }
    message.textContent = "Shift_JIS にない文字が品名にあります。";
    return;
  }
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "text/csv; charset=Shift_JIS" }));
  link.download = "invoice.csv";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

addLine("ウェブ制作", "1", "50000", "10");
addLine("", "", "", "8");
document.getElementById("add-line").addEventListener("click", () => addLine());
document.getElementById("csv").addEventListener("click", download);
body.addEventListener("input", show);
rounding.addEventListener("change", show);
show();
document.body.dataset.ready = "true";
