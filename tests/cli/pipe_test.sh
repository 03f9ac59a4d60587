#!/usr/bin/env bash
# A reader of lumonum's output that goes away (`lumonum format <big | head -n 1`): lumonum ends
# as the Unix tools do, killed quietly by SIGPIPE (status 141 in the shell) at its next write,
# with the lines the reader took intact. Where the caller ignores SIGPIPE, the write fails
# instead: status 4, one message, and the run stops at once rather than reading on. The input
# never ends (yes), so a run that kept reading would be stopped by the timeout (status 124).
# The disposition of SIGPIPE is set for each run, whatever the harness left it as.
source "$(dirname "$0")/cli_lib.sh"

# reader_leaves DISPOSITION LINE ARGS...: `yes LINE | lumonum ARGS | head -n 1`, SIGPIPE given
# DISPOSITION (--default-signal or --ignore-signal); sets status, stdout and stderr.
reader_leaves() {
    local disposition="$1" line="$2"
    shift 2
    env --default-signal=PIPE yes -- "$line" |
        timeout 60 env "$disposition=PIPE" "$LUMONUM" "$@" 2>"$work/stderr" |
        head -n 1 >"$work/stdout"
    status="${PIPESTATUS[1]}"
}

# Each command that writes a line per line of input: the input line, the first output line and
# the command's name in its write error.
while IFS='|' read -r input first name args; do
    read -r -a argv <<<"$args"
    reader_leaves --default-signal "$input" "${argv[@]}"
    check_result 141 "$first" "SIGPIPE: yes $input | lumonum $args | head -n 1"
    checks=$((checks + 1))
    [ ! -s "$work/stderr" ] || fail "SIGPIPE: lumonum $args wrote: $(head -c 300 "$work/stderr")"

    reader_leaves --ignore-signal "$input" "${argv[@]}"
    check_result 4 "$first" "SIGPIPE ignored: yes $input | lumonum $args | head -n 1"
    checks=$((checks + 1))
    [ "$(cat "$work/stderr")" = "lumonum: $name: cannot write to standard output" ] ||
        fail "SIGPIPE ignored: lumonum $args wrote: $(head -c 300 "$work/stderr")"
done <<'CASES'
-1234567.5|-1,234,567.5|format|format --comma
x,1234567,y|x,"1,234,567",y|format|format --csv --field 2 --comma
1234.5 * 3|3703.5|calc|calc
CASES

finish
