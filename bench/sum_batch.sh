#!/usr/bin/env bash
# Benchmark of lumonum sum beside the tools people use for a column total:
#
#   bench/sum_batch.sh [--enforce] [LUMONUM] [COUNT]
#
# A 5-column CSV of COUNT lines (default 1,000,000) whose third column holds amounts with two
# decimals, 1 to 10 digits before the point, a tenth of them negative (no quoted fields, so
# that datamash and awk, which split at every comma, read the same columns). Its third column
# is added up by `lumonum sum --csv --field 3`, by `datamash -t, sum 3` and by awk
# (`s += $3`). Before anything is timed, every total is compared with the exact one that
# Python's decimal module gives (/usr/bin/python3, else python3): lumonum's must be that
# number, or the script fails; datamash and awk add in binary floating point, so their error
# is printed (datamash adds in long double, awk in double). Each time is the
# best of ten runs after a warm-up; the script prints the times and whether lumonum is at
# least 4 times as fast as each peer. With --enforce a missed target is measured again, up to
# three times in all, and then fails the run (status 1); without it the figures are printed once. A peer that is not installed has no row.
# LUMONUM defaults to $LUMONUM, then to the first lumonum found under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

enforce=0
if [ "${1:-}" = "--enforce" ]; then
    enforce=1
    shift
fi
count="${2:-1000000}"
# shellcheck source=timing.sh
source "$(dirname "$0")/timing.sh"
lumonum_binary sum_batch.sh "${1:-}"
python=/usr/bin/python3
[ -x "$python" ] || python="$(command -v python3 || true)"
if [ -z "$python" ]; then
    # Without the exact total nothing can be checked: skipped (77), as ctest counts it.
    echo "sum_batch.sh: SKIPPED: no python3 for the exact total" >&2
    exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
# The rows take a tenth of a second or less: ten runs each give a steadier least time.
TIMING_RUNS=10

# row NAME SECONDS LUMONUM_SECONDS: one line with the ratio and the target; fails (status 1)
# when lumonum is less than 4 times as fast.
row() {
    awk -v name="$1" -v t="$2" -v l="$3" 'BEGIN {
        printf "  %-50s %.3f s", name, t
        if (l > 0)
            printf "  lumonum is %.1f times as fast (at least 4: %s)", t / l, (t / l >= 4 ? "yes" : "NO")
        printf "\n"
        exit (l > 0 && t / l < 4) ? 1 : 0
    }'
}

# error NAME OUTPUT: how far a floating-point total is from the exact one.
error() {
    "$python" - "$work/exact.txt" "$2" "$1" <<'PY'
import sys
from decimal import Decimal, InvalidOperation
exact = Decimal(open(sys.argv[1]).read().strip())
text = open(sys.argv[2]).read().strip()
try:
    total = Decimal(text)
except InvalidOperation:
    print(f"  {sys.argv[3]}: wrote {text!r}, which is no number")
    sys.exit(1)
off = total - exact
print(f"  {sys.argv[3]}: {text}, off by {off} from the exact total" if off else
      f"  {sys.argv[3]}: {text}, the exact total")
PY
}

awk -v n="$count" 'BEGIN {
    srand(20240607)
    for (i = 0; i < n; i++) {
        digits = 1 + int(rand() * 10)
        sign = rand() < 0.1 ? "-" : ""
        printf "%d,item %d,%s%.0f.%02d,%d,2024-06-%02d\n", i, i % 977, sign,
            int(rand() * 10 ^ digits), int(rand() * 100), int(rand() * 100), 1 + i % 28
    }
}' >"$work/table.csv"

"$python" -c '
import sys
from decimal import Decimal
print(sum(Decimal(line.split(",")[2]) for line in sys.stdin))' <"$work/table.csv" >"$work/exact.txt"

echo "sum: $count lines of 5 columns, amounts with 2 decimals in the third, exact total $(cat "$work/exact.txt")"
"$lumonum" sum --csv --field 3 <"$work/table.csv" >"$work/lumonum.txt"
# lumonum's total is exact: the same number as Python's (it trims the trailing zeros).
if ! "$python" -c '
import sys
from decimal import Decimal
sys.exit(Decimal(open(sys.argv[1]).read()) != Decimal(open(sys.argv[2]).read()))' \
    "$work/exact.txt" "$work/lumonum.txt"; then
    echo "sum_batch.sh: lumonum's total $(cat "$work/lumonum.txt") is not the exact one" >&2
    exit 1
fi

# One measurement of every row; status 1 when lumonum misses a target. The first run of each
# command also writes the total that is checked.
measure() {
    local missed=0
    lumonum_time=$(best "$work/table.csv" "$work/lumonum.txt" "$lumonum" sum --csv --field 3)
    row "lumonum sum --csv --field 3" "$lumonum_time" 0
    if command -v datamash >/dev/null; then
        datamash_time=$(best "$work/table.csv" "$work/datamash.txt" datamash -t, --format '%.2f' sum 3)
        error "datamash" "$work/datamash.txt" || status=1
        row "datamash -t, sum 3 ($(datamash --version | head -n 1))" "$datamash_time" "$lumonum_time" ||
            missed=1
    else
        echo "  datamash: does not run, it is not installed"
    fi
    # shellcheck disable=SC2016 # an awk program: awk expands $3
    awk_time=$(best "$work/table.csv" "$work/awk.txt" awk -F, '{ s += $3 } END { printf "%.2f\n", s }')
    error "awk" "$work/awk.txt" || status=1
    row "awk -F, '{ s += \$3 }' ($awk_version)" "$awk_time" "$lumonum_time" || missed=1
    return "$missed"
}

awk_version="$(awk -W version 2>/dev/null | head -n 1 || true)"
# Timings on a shared machine are noisy: with --enforce a miss is measured again, up to three
# times in all, before it fails the run.
missed=0
for attempt in 1 2 3; do
    if measure; then
        missed=0
        break
    fi
    missed=1
    [ "$enforce" -eq 1 ] && [ "$attempt" -lt 3 ] && echo "  (a target missed: measured again)"
    [ "$enforce" -eq 1 ] || break
done

if [ "$missed" -eq 1 ] && [ "$enforce" -eq 1 ]; then
    echo "sum_batch.sh: lumonum sum is less than 4 times as fast as a peer" >&2
    status=1
fi
exit "$status"
