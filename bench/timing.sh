# shellcheck shell=bash
# Timing helpers of the batch benchmark scripts, sourced by them.

# Seconds since the epoch, with microseconds.
now() {
    if [ -n "${EPOCHREALTIME:-}" ]; then
        echo "${EPOCHREALTIME/,/.}"
    else
        date +%s.%N
    fi
}

# best INPUT OUTPUT COMMAND...: runs COMMAND once with INPUT on standard input and OUTPUT as
# standard output, for the comparison and to warm up, then five times timed into /dev/null, so
# that the file system is not timed; prints the least time in seconds.
best() {
    local input="$1" output="$2"
    shift 2
    "$@" <"$input" >"$output"
    local least="" start end
    for _ in 1 2 3 4 5; do
        start=$(now)
        "$@" <"$input" >/dev/null
        end=$(now)
        least=$(awk -v s="$start" -v e="$end" -v l="$least" 'BEGIN {
            t = e - s; print (l == "" || t < l) ? t : l }')
    done
    echo "$least"
}
