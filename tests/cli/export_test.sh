#!/usr/bin/env bash
# A generated Japanese sales export, as accounting software writes one, read through format,
# sum and calc --expr and checked record by record against Python's csv and decimal modules.
#
# The export: 100,000 records of slip number, date, customer (commas, doubled quotes, code
# page 932 characters such as ㈱ and 髙), note (often empty, sometimes quoted over several
# lines), quantity (negative for returns), unit price (0 to 2 decimals) and amount, with empty
# cells in the last three. It is written in UTF-8 with LF line ends and in CP932 (Python's
# cp932 codec) with CRLF, as a Windows export is. For each:
#  - format --field 金額 --comma --triangle must give the input's bytes with only the amount
#    rendered (Python's csv writer quotes the same fields lumonum does, so the whole output is
#    compared byte for byte); CP932 is also read with UTF-8 output, which converts the line;
#  - calc --expr '数量 * 単価' --append 計算額 must give each record its product as a last
#    field (empty where a factor is), byte for byte, and the product must be the amount;
#  - sum --field 数量,単価,金額 --group-by 得意先 must give Decimal's exact totals per customer in
#    first-seen order, the same by field numbers as by names.
source "$(dirname "$0")/cli_lib.sh"

python=/usr/bin/python3
if [ ! -x "$python" ]; then
    python="$(command -v python3 || true)"
fi
if [ -z "$python" ]; then
    echo "$(basename "$0"): SKIPPED: no python3 to check the export with (CI has /usr/bin/python3)"
    exit 77
fi

checks=$((checks + 1))
if ! "$python" - "$LUMONUM" <<'PYTHON' >"$work/python.log" 2>&1; then
import csv
import io
import random
import subprocess
import sys
from decimal import Decimal

tool = sys.argv[1]
failures = []
COUNT = 100000
HEADER = ["伝票番号", "日付", "得意先", "備考", "数量", "単価", "金額"]
CUSTOMERS = ["株式会社山田商事", "㈱佐藤工業", "有限会社田中, 大阪支店", '鈴木"スズキ"商店',
             "髙橋電機（株）", "ＡＢＣトレーディング", "伊藤～渡辺物産", "中村, 小林 & Co.",
             "(有)加藤製作所", "吉田食品"]
NOTES = ["", "", "", "至急", "返品, 破損のため", "分納\n残りは来月", '"特価"適用', "請求書\r\n別送"]


def plain(value):
    """Decimal as fixed-point text without trailing zeros after the point: 197.00 -> 197."""
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def rendered(text):
    """What --comma --triangle makes of a number's text: digits grouped, △ for minus."""
    negative = text.startswith("-")
    digits = text.lstrip("-")
    whole, point, fraction = digits.partition(".")
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    return ("△" if negative else "") + ",".join(groups) + point + fraction


def make_export(rng):
    rows = []
    for i in range(COUNT):
        quantity = str(rng.randint(1, 999) * (-1 if rng.random() < 0.05 else 1))
        price = str(Decimal(rng.randint(1, 99999999)).scaleb(-rng.randint(0, 2)))
        amount = str(Decimal(quantity) * Decimal(price))
        if rng.random() < 0.03:
            quantity, amount = "", ""
        if rng.random() < 0.03:
            price, amount = "", ""
        if rng.random() < 0.02:
            amount = ""
        rows.append([str(100000 + i), "2024/%02d/%02d" % (1 + i % 12, 1 + i % 28),
                     rng.choice(CUSTOMERS), rng.choice(NOTES), quantity, price, amount])
    return rows


def write(rows, terminator):
    out = io.StringIO()
    csv.writer(out, lineterminator=terminator).writerows(rows)
    return out.getvalue()


def run(name, arguments, data):
    result = subprocess.run([tool] + arguments, input=data, capture_output=True)
    if result.returncode != 0 or result.stderr:
        failures.append("%s: exit status %d: %r" % (name, result.returncode, result.stderr[:300]))
    return result.stdout


def same_bytes(name, got, want, encoding):
    if got == want:
        return
    got_lines = got.decode(encoding, "replace").split("\n")
    want_lines = want.decode(encoding, "replace").split("\n")
    for number, (a, b) in enumerate(zip(got_lines, want_lines), 1):
        if a != b:
            failures.append("%s: line %d is %r, want %r" % (name, number, a, b))
            return
    failures.append("%s: %d lines, want %d" % (name, len(got_lines), len(want_lines)))


def check(rows, encoding, terminator, flags):
    label = "%s %r" % (encoding, terminator)
    data = write([HEADER] + rows, terminator).encode(encoding)
    amount = HEADER.index("金額")

    # format: only the amount changes.
    want = [HEADER] + [r[:amount] + [rendered(r[amount]) if r[amount] else ""] for r in rows]
    got = run(label + " format", ["format", "--csv", "--header", "--field", "金額", "--comma",
                                  "--triangle"] + flags + ["--encoding", encoding], data)
    same_bytes(label + " format", got, write(want, terminator).encode(encoding), encoding)
    if encoding == "cp932":
        got = run(label + " format to UTF-8", ["format", "--csv", "--header", "--field", "金額",
                                               "--comma", "--triangle"] + flags, data)
        same_bytes(label + " format to UTF-8", got, write(want, terminator).encode("utf-8"),
                   "utf-8")

    # calc --expr: the product as a new last field, and the product is the amount.
    quantity, price = HEADER.index("数量"), HEADER.index("単価")
    want = [HEADER + ["計算額"]]
    for r in rows:
        product = ""
        if r[quantity] and r[price]:
            value = Decimal(r[quantity]) * Decimal(r[price])
            product = rendered(plain(value))
            if r[amount] and value != Decimal(r[amount]):
                failures.append("generator: %r" % r)
        want.append(r + [product])
    got = run(label + " calc", ["calc", "--csv", "--header", "--expr", "数量 * 単価", "--append",
                                "計算額", "--comma", "--triangle"] + flags +
              ["--encoding", encoding], data)
    same_bytes(label + " calc", got, write(want, terminator).encode(encoding), encoding)

    # sum by names and by numbers: Decimal's totals per customer, in first-seen order.
    customer = HEADER.index("得意先")
    totals = {}
    for r in rows:
        sums = totals.setdefault(r[customer], [Decimal(0)] * 3)
        for k, column in enumerate((quantity, price, amount)):
            sums[k] += Decimal(r[column]) if r[column] else 0
    want = [["得意先", "数量", "単価", "金額"]] + [[key] + [plain(s) for s in sums]
                                                  for key, sums in totals.items()]
    for how, fields, key in (("names", "数量,単価,金額", "得意先"), ("numbers", "5-7", "3")):
        got = run(label + " sum by " + how, ["sum", "--csv", "--header", "--field", fields,
                                             "--group-by", key] + flags +
                  ["--encoding", encoding], data)
        table = list(csv.reader(io.StringIO(got.decode(encoding, "replace"), newline="")))
        if table != want:
            wrong = [(a, b) for a, b in zip(table, want) if a != b][:3]
            failures.append("%s sum by %s: %d lines, want %d; first differences %r" %
                            (label, how, len(table), len(want), wrong))


rows = make_export(random.Random(20240608))
check(rows, "utf-8", "\n", [])
check(rows, "cp932", "\r\n", ["--input-encoding", "shift_jis"])
for failure in failures[:20]:
    print(failure)
sys.exit(1 if failures else 0)
PYTHON
    fail "the export does not read as Python's csv and decimal modules read it:
$(head -c 3000 "$work/python.log")"
fi
finish
