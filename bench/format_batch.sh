#!/usr/bin/env bash
# Batch benchmark of lumonum format beside the tools people use for the same jobs:
#
#   bench/format_batch.sh [LUMONUM] [COUNT]
#
#  1. Whole lines: COUNT (default 1,000,000) integer amounts of 1 to 12 digits, a tenth of them
#     negative, with `lumonum format --comma` and with an awk grouping function.
#  2. CSV: a 5-column CSV of COUNT lines whose third column holds amounts of 4 to 12 digits, a
#     tenth negative, with `lumonum format --csv --field 3 --comma` (every amount then holds a
#     comma, so it is quoted), with awk (grouping and quotes) and with
#     `numfmt -d, --field 3 --format '"%'"'"'f"'` under a locale that groups digits (ja_JP.UTF-8,
#     built with localedef in the work folder when the system lacks it).
# Each peer must write the same bytes as lumonum, or its row does not run and says why. Each
# time is the best of five runs after a warm-up; the script prints the times, the ratios and
# whether lumonum is at least 4 times as fast as each peer (printed, never asserted: timing
# depends on the machine). It also measures lumonum's peak memory (/usr/bin/time -v, maximum
# resident set size) on the CSV job at COUNT lines and at a tenth of them, and fails when the
# larger input needs noticeably more. LUMONUM defaults to $LUMONUM, then to the first lumonum
# found under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

count="${2:-1000000}"
# shellcheck source=timing.sh
source "$(dirname "$0")/timing.sh"
lumonum_binary format_batch.sh "${1:-}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

# row NAME SECONDS LUMONUM_SECONDS: one peer's line with the ratio and the target.
row() {
    awk -v name="$1" -v t="$2" -v l="$3" 'BEGIN {
        printf "  %-34s %.3f s", name, t
        if (l > 0)
            printf "  lumonum is %.1f times as fast (at least 4: %s)", t / l, (t / l >= 4 ? "yes" : "NO")
        printf "\n"
    }'
}

# same NAME EXPECTED ACTUAL: whether a peer wrote what lumonum wrote; says why not.
same() {
    if cmp -s "$2" "$3"; then
        return 0
    fi
    echo "  $1: does not run, its output differs from lumonum's:"
    diff "$2" "$3" | head -n 6 | sed 's/^/    /'
    return 1
}

cat >"$work/group.awk" <<'AWK'
function group(s,    sign, out) {
    sign = ""
    if (substr(s, 1, 1) == "-") {
        sign = "-"
        s = substr(s, 2)
    }
    out = ""
    while (length(s) > 3) {
        out = "," substr(s, length(s) - 2) out
        s = substr(s, 1, length(s) - 3)
    }
    return sign s out
}
AWK
awk_version="$(awk -W version 2>/dev/null | head -n 1 || true)"

# -- 1. Whole lines ------------------------------------------------------------------------------
awk -v n="$count" 'BEGIN {
    srand(20240605)
    for (i = 0; i < n; i++) {
        digits = 1 + int(rand() * 12)
        value = int(rand() * 10 ^ digits)
        if (rand() < 0.1 && value != 0)
            value = -value
        printf "%.0f\n", value
    }
}' >"$work/amounts.txt"
{
    cat "$work/group.awk"
    # shellcheck disable=SC2016 # an awk program: awk expands $0
    echo '{ print group($0) }'
} >"$work/lines.awk"

echo "whole lines: $count integer amounts of 1 to 12 digits, lumonum format --comma"
lines_lumonum=$(best "$work/amounts.txt" "$work/lumonum.txt" "$lumonum" format --comma)
row "lumonum ($lumonum)" "$lines_lumonum" 0
lines_awk=$(best "$work/amounts.txt" "$work/awk.txt" awk -f "$work/lines.awk")
if same "awk" "$work/lumonum.txt" "$work/awk.txt"; then
    row "awk ($awk_version)" "$lines_awk" "$lines_lumonum"
else
    status=1
fi

# -- 2. CSV --------------------------------------------------------------------------------------
make_csv() {
    awk -v n="$1" 'BEGIN {
        srand(20240606)
        for (i = 0; i < n; i++) {
            digits = 4 + int(rand() * 9)
            value = int(10 ^ (digits - 1) + rand() * (10 ^ digits - 10 ^ (digits - 1)))
            if (rand() < 0.1)
                value = -value
            printf "%d,item %d,%.0f,%d,2024-06-%02d\n", i, i % 977, value, int(rand() * 100), 1 + i % 28
        }
    }'
}
make_csv "$count" >"$work/table.csv"
{
    cat "$work/group.awk"
    echo 'BEGIN { FS = ","; OFS = "," }'
    # shellcheck disable=SC2016 # an awk program: awk expands $3
    echo '{ $3 = "\"" group($3) "\""; print }'
} >"$work/csv.awk"

echo
echo "CSV: $count lines of 5 columns, amounts of 4 to 12 digits in the third, lumonum format --csv --field 3 --comma"
csv_lumonum=$(best "$work/table.csv" "$work/lumonum.csv" "$lumonum" format --csv --field 3 --comma)
row "lumonum" "$csv_lumonum" 0
csv_awk=$(best "$work/table.csv" "$work/awk.csv" awk -f "$work/csv.awk")
if same "awk" "$work/lumonum.csv" "$work/awk.csv"; then
    row "awk -F, (grouping, quotes)" "$csv_awk" "$csv_lumonum"
else
    status=1
fi

# numfmt groups digits only under a locale that does; ja_JP.UTF-8 does.
numfmt_env=()
if ! command -v numfmt >/dev/null; then
    echo "  numfmt: does not run, it is not installed"
else
    if [ "$(LC_ALL=ja_JP.UTF-8 numfmt --grouping 1000 2>/dev/null)" = "1,000" ]; then
        numfmt_env=(env LC_ALL=ja_JP.UTF-8)
    elif command -v localedef >/dev/null && mkdir -p "$work/locale" &&
        localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" >"$work/localedef.log" 2>&1 &&
        [ "$(LOCPATH="$work/locale" LC_ALL=ja_JP.UTF-8 numfmt --grouping 1000)" = "1,000" ]; then
        numfmt_env=(env LOCPATH="$work/locale" LC_ALL=ja_JP.UTF-8)
    else
        # localedef needs the locale's source, which Debian's locales package holds.
        echo "  numfmt: does not run, no locale that groups digits (ja_JP.UTF-8) could be made:"
        sed 's/^/    localedef: /' "$work/localedef.log" 2>/dev/null | head -n 3 || true
    fi
fi
if [ ${#numfmt_env[@]} -gt 0 ]; then
    csv_numfmt=$(best "$work/table.csv" "$work/numfmt.csv" "${numfmt_env[@]}" \
        numfmt -d, --field 3 --format='"%'"'"'f"')
    if same "numfmt" "$work/lumonum.csv" "$work/numfmt.csv"; then
        row "numfmt -d, --field 3 (ja_JP.UTF-8)" "$csv_numfmt" "$csv_lumonum"
    else
        status=1
    fi
fi

# Peak memory of the CSV job at a tenth of the lines and at all of them: the reader holds one
# block and one line, whatever the input.
if [ -x /usr/bin/time ]; then
    small=$((count / 10 > 0 ? count / 10 : 1))
    make_csv "$small" >"$work/small.csv"
    peak() {
        /usr/bin/time -v "$lumonum" format --csv --field 3 --comma <"$1" 2>&1 >/dev/null |
            awk -F': ' '/Maximum resident set size/ { print $2 }'
    }
    peak_small=$(peak "$work/small.csv")
    peak_large=$(peak "$work/table.csv")
    echo "  peak memory of lumonum: $peak_small KB at $small lines, $peak_large KB at $count lines"
    if [ -z "$peak_small" ] || [ -z "$peak_large" ] || [ "$peak_large" -gt $((peak_small + peak_small / 10 + 512)) ]; then
        echo "format_batch.sh: lumonum's peak memory grows with the input" >&2
        status=1
    fi
else
    echo "  peak memory: not measured, /usr/bin/time is missing"
fi
exit "$status"
