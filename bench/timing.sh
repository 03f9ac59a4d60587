# shellcheck shell=bash
# What the batch benchmark scripts share, sourced by them: the lumonum they time, and their
# timing.

# lumonum_binary SCRIPT [PATH]: sets lumonum to PATH, else $LUMONUM, else the first lumonum
# built under build/ (release, bench, dev); exits with status 2 and a message naming SCRIPT
# when there is none.
lumonum_binary() {
    lumonum="${2:-${LUMONUM:-}}"
    if [ -z "$lumonum" ]; then
        for candidate in build/release/tools/lumonum build/bench/tools/lumonum build/dev/tools/lumonum; do
            if [ -x "$candidate" ]; then
                lumonum="$candidate"
                break
            fi
        done
    fi
    if [ -z "$lumonum" ] || [ ! -x "$lumonum" ]; then
        echo "$1: no lumonum binary; build it first or pass its path" >&2
        exit 2
    fi
}

# Seconds since the epoch, with microseconds, into the variable named $1: read in this shell,
# without the fork of a command substitution, which would be timed with the command.
now_into() {
    if [ -n "${EPOCHREALTIME:-}" ]; then
        printf -v "$1" '%s' "${EPOCHREALTIME/,/.}"
    else
        printf -v "$1" '%s' "$(date +%s.%N)"
    fi
}

# Python starts each timed run where it can (posix_spawn, one clock read on each side), so that
# no fork of this shell is timed with the command; without it the shell times the runs.
timing_python=/usr/bin/python3
[ -x "$timing_python" ] || timing_python="$(command -v python3 || true)"

# best INPUT OUTPUT COMMAND...: runs COMMAND once with INPUT on standard input and OUTPUT as
# standard output, for the comparison and to warm up, then TIMING_RUNS times (5 unless set)
# timed into /dev/null, so that the file system is not timed; prints the least time in seconds.
best() {
    local input="$1" output="$2"
    shift 2
    "$@" <"$input" >"$output"
    if [ -n "$timing_python" ]; then
        "$timing_python" - "${TIMING_RUNS:-5}" "$input" "$@" <<'PY'
import subprocess
import sys
import time

runs = int(sys.argv.pop(1))
least = None
for _ in range(runs):
    with open(sys.argv[1], "rb") as source, open("/dev/null", "wb") as sink:
        start = time.perf_counter()
        subprocess.run(sys.argv[2:], stdin=source, stdout=sink, check=False)
        elapsed = time.perf_counter() - start
    least = elapsed if least is None else min(least, elapsed)
print(f"{least:.6f}")
PY
        return
    fi
    local least="" start end run
    for ((run = 0; run < ${TIMING_RUNS:-5}; run++)); do
        now_into start
        "$@" <"$input" >/dev/null
        now_into end
        least=$(awk -v s="$start" -v e="$end" -v l="$least" 'BEGIN {
            t = e - s; print (l == "" || t < l) ? t : l }')
    done
    echo "$least"
}
