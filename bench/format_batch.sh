#!/usr/bin/env bash
# Batch benchmark of `lumonum format --comma` against awk doing the same grouping.
#
#   bench/format_batch.sh [LUMONUM] [COUNT]
#
# Generates COUNT (default 1,000,000) integer amounts of 1 to 12 digits, a tenth of them
# negative, formats them with lumonum and with an awk grouping function, checks that both
# outputs are identical and prints the two times and their ratio. LUMONUM defaults to
# $LUMONUM, then to the first lumonum found under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

lumonum="${1:-${LUMONUM:-}}"
count="${2:-1000000}"
if [ -z "$lumonum" ]; then
    for candidate in build/release/tools/lumonum build/bench/tools/lumonum build/dev/tools/lumonum; do
        if [ -x "$candidate" ]; then
            lumonum="$candidate"
            break
        fi
    done
fi
if [ -z "$lumonum" ] || [ ! -x "$lumonum" ]; then
    echo "format_batch.sh: no lumonum binary; build it first or pass its path" >&2
    exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Seconds since the epoch, with microseconds.
now() {
    if [ -n "${EPOCHREALTIME:-}" ]; then
        echo "${EPOCHREALTIME/,/.}"
    else
        date +%s.%N
    fi
}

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
{ print group($0) }
AWK

# One warm-up pass each, so that both read the input from the page cache.
"$lumonum" format --comma <"$work/amounts.txt" >/dev/null
awk -f "$work/group.awk" <"$work/amounts.txt" >/dev/null

start=$(now)
"$lumonum" format --comma <"$work/amounts.txt" >"$work/lumonum.txt"
middle=$(now)
awk -f "$work/group.awk" <"$work/amounts.txt" >"$work/awk.txt"
end=$(now)

if ! cmp -s "$work/lumonum.txt" "$work/awk.txt"; then
    echo "format_batch.sh: lumonum and awk disagree:" >&2
    diff "$work/lumonum.txt" "$work/awk.txt" | head -n 10 >&2
    exit 1
fi

awk -v n="$count" -v a="$start" -v b="$middle" -v c="$end" -v tool="$lumonum" \
    -v impl="$(awk -W version 2>/dev/null | head -n 1 || true)" 'BEGIN {
    t = b - a
    w = c - b
    printf "amounts:           %d (integers of 1 to 12 digits, --comma)\n", n
    printf "lumonum:           %.3f s  (%s)\n", t, tool
    printf "awk:               %.3f s  (%s)\n", w, impl
    if (t > 0)
        printf "ratio lumonum/awk: %.2f  (lumonum is %.1f times as fast)\n", t / w, w / t
}'
