#!/usr/bin/env bash
# --csv against an independent reader: random CSV files written by Python's csv module (quoted
# fields, doubled quotes, delimiters and line ends inside quotes, CRLF or LF, rows of several
# lengths) go through lumonum format --csv --field, and Python's csv module reads input and
# output back: every field not chosen is unchanged, every chosen number is rendered as
# Python's Decimal formats it, and every chosen field that cannot be read is unchanged and
# reported with the line it starts on and its field number.
source "$(dirname "$0")/cli_lib.sh"

# Debian's interpreter: a python3 first on PATH may lack the standard library or be another one.
python=/usr/bin/python3
if [ ! -x "$python" ]; then
    python="$(command -v python3 || true)"
fi
if [ -z "$python" ]; then
    echo "$(basename "$0"): SKIPPED: no python3 to read CSV with (CI has /usr/bin/python3)"
    exit 77
fi

checks=$((checks + 1))
if ! "$python" - "$LUMONUM" "$work" >"$work/python.log" 2>&1 <<'PYTHON'; then
import csv
import io
import random
import re
import subprocess
import sys
from decimal import Decimal

tool, work = sys.argv[1], sys.argv[2]
failures = []


def number(rng):
    integer = str(rng.randrange(10 ** rng.randint(1, 12)))
    text = integer
    if rng.random() < 0.6:
        text += "." + "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 4)))
    if rng.random() < 0.2 and Decimal(text) != 0:
        text = "-" + text
    return text


BAD = ["x12", "1,2", "", "1.2.3", "12 34", "1e5", "--1", "\u00a51", "12\n3"]
TEXT = ["plain", "with, comma", 'with "quotes"', "two\nlines", "crlf\r\ninside", " ", ""]


def expected(field, options):
    """The rendering of a chosen field, or None when lumonum must report it."""
    if not re.fullmatch(r" *[-+]?([0-9]+\.?[0-9]*|\.[0-9]+) *", field):
        return None
    value = Decimal(field.strip())
    if "--trim" in options:
        value = value.normalize()
        return "{:,f}".format(value)
    return "{:,}".format(value)


for seed in range(40):
    rng = random.Random(seed)
    width = rng.randint(3, 6)
    chosen = sorted(rng.sample(range(1, width + 1), rng.randint(1, 2)))
    options = rng.choice([["--comma"], ["--comma", "--trim"]])
    rows = []
    for _ in range(rng.randint(50, 300)):
        row = []
        for column in range(1, width + 1):
            if column in chosen:
                row.append(number(rng) if rng.random() < 0.85 else rng.choice(BAD))
            else:
                row.append(rng.choice(TEXT + [number(rng)]))
        if rng.random() < 0.05:
            row = row[: rng.randint(1, width - 1)]
        rows.append(row)
    buffer = io.StringIO(newline="")
    writer = csv.writer(buffer, lineterminator=rng.choice(["\r\n", "\n"]),
                        quoting=rng.choice([csv.QUOTE_MINIMAL, csv.QUOTE_ALL]))
    writer.writerows(rows)
    text = buffer.getvalue()
    if rng.random() < 0.3:
        text = text.rstrip("\r\n")  # a last record without a line end
    data = text.encode("utf-8")

    # Empty cells are faults here, as every other text that is no number.
    arguments = [tool, "format", "--csv", "--empty", "error", "--field",
                 ",".join(map(str, chosen))] + options
    run = subprocess.run(arguments, input=data, capture_output=True)
    name = "seed %d (%s)" % (seed, " ".join(arguments[1:]))
    if run.returncode not in (0, 1):
        failures.append("%s: exit status %d: %s" % (name, run.returncode, run.stderr[:300]))
        continue

    source = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
    reader = csv.reader(io.StringIO(run.stdout.decode("utf-8"), newline=""))
    output = list(reader)
    if len(output) != len(source):
        failures.append("%s: %d records in, %d out" % (name, len(source), len(output)))
        continue
    # The line each record starts on, as the input's own reader counts lines.
    starts = []
    counter = csv.reader(io.StringIO(data.decode("utf-8"), newline=""))
    line = 1
    for _ in counter:
        starts.append(line)
        line = counter.line_num + 1
    want_reports = set()
    for index, (before, after) in enumerate(zip(source, output)):
        if len(before) != len(after):
            failures.append("%s: record %d has %d fields out of %d" %
                            (name, index + 1, len(after), len(before)))
            continue
        for column, (field, shown) in enumerate(zip(before, after), start=1):
            want = expected(field, options) if column in chosen else field
            if want is None:
                want = field
                # The line of the field: its record's first line and the line ends before it.
                line_of_field = starts[index] + sum(f.count("\n") for f in before[: column - 1])
                want_reports.add((line_of_field, column))
            if shown != want:
                failures.append("%s: record %d field %d: %r became %r, want %r" %
                                (name, index + 1, column, field, shown, want))
        lacking = [c for c in chosen if c > len(before)]
        if lacking:
            want_reports.add((starts[index], lacking[0]))
    reports = set()
    for message in run.stderr.decode("utf-8").splitlines():
        found = re.match(r"lumonum: format: line (\d+)(?:, field (\d+)|: no field (\d+))", message)
        if not found:
            failures.append("%s: unexpected message %r" % (name, message))
            continue
        reports.add((int(found.group(1)), int(found.group(2) or found.group(3))))
    if reports != want_reports:
        failures.append("%s: reported but not expected %s; expected but not reported %s" %
                        (name, sorted(reports - want_reports)[:5],
                         sorted(want_reports - reports)[:5]))
    if (run.returncode == 1) != bool(want_reports):
        failures.append("%s: exit status %d with %d faults" %
                        (name, run.returncode, len(want_reports)))

for failure in failures[:20]:
    print(failure)
sys.exit(1 if failures else 0)
PYTHON
    fail "Python's csv module disagrees with lumonum --csv:
$(head -c 3000 "$work/python.log")"
fi
finish
