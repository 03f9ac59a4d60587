# shellcheck shell=bash
# Helpers of the lumonum tests, sourced by each *_test.sh: run the tool, compare standard
# output byte for byte and the exit status exactly, and look for a message on standard error.
# Expected outputs are printf %b text (\n, \xHH) without the final line end; "<none>" stands
# for no output at all, "" for one empty line.
set -u

LUMONUM="$1"
# shellcheck disable=SC2034 # read by the tests that source this file
VERSION="${2:-}"
checks=0
failures=0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

lumonum() {
    "$LUMONUM" "$@"
}

fail() {
    failures=$((failures + 1))
    echo "FAIL: $*"
}

# Runs lumonum with the arguments, standard input from $work/stdin.
run_tool() {
    "$LUMONUM" "$@" <"$work/stdin" >"$work/stdout" 2>"$work/stderr"
    status=$?
}

write_expected() {
    if [ "$1" != "<none>" ]; then
        printf '%b\n' "$1" >"$work/expected"
    else
        : >"$work/expected"
    fi
}

check_result() {
    local want_status="$1" want_stdout="$2" label="$3"
    checks=$((checks + 1))
    write_expected "$want_stdout"
    if [ "$status" != "$want_status" ]; then
        fail "$label: exit status $status, want $want_status (stderr: $(head -c 300 "$work/stderr"))"
    elif ! cmp -s "$work/stdout" "$work/expected"; then
        fail "$label: standard output differs
    got:  $(od -An -c "$work/stdout" | head -n 4)
    want: $(od -An -c "$work/expected" | head -n 4)"
    fi
}

# expect STATUS STDOUT ARGS...: no input; standard error must stay empty for status 0.
expect() {
    local want_status="$1" want_stdout="$2"
    shift 2
    : >"$work/stdin"
    run_tool "$@"
    check_result "$want_status" "$want_stdout" "lumonum $*"
    if [ "$want_status" = 0 ] && [ -s "$work/stderr" ]; then
        fail "lumonum $*: unexpected standard error: $(head -c 300 "$work/stderr")"
    fi
}

# expect_input INPUT STATUS STDOUT ARGS...: INPUT is printf %b text fed to standard input.
expect_input() {
    local input="$1" want_status="$2" want_stdout="$3"
    shift 3
    printf '%b' "$input" >"$work/stdin"
    run_tool "$@"
    check_result "$want_status" "$want_stdout" "printf '$input' | lumonum $*"
}

# expect_stderr TEXT: the last run wrote TEXT (a fixed string) to standard error.
expect_stderr() {
    checks=$((checks + 1))
    if ! grep -qF -- "$1" "$work/stderr"; then
        fail "standard error lacks \"$1\"; it holds: $(head -c 300 "$work/stderr")"
    fi
}

# expect_error STATUS STDERR ARGS...: a failing run with no output and the message.
expect_error() {
    local want_status="$1" message="$2"
    shift 2
    expect "$want_status" "<none>" "$@"
    expect_stderr "$message"
}

# expect_format_error STATUS STDERR ARGS...: the same for format, whose bad number still gives
# its (empty) output line.
expect_format_error() {
    local want_status="$1" message="$2"
    shift 2
    expect "$want_status" "" "$@"
    expect_stderr "$message"
}

# expect_bytes INPUT STATUS OUTPUT ARGS...: like expect_input, but OUTPUT (printf %b) is the
# whole output, byte for byte, with no line end added.
expect_bytes() {
    local input="$1" want_status="$2" want="$3"
    shift 3
    printf '%b' "$input" >"$work/stdin"
    run_tool "$@"
    checks=$((checks + 1))
    printf '%b' "$want" >"$work/expected"
    if [ "$status" != "$want_status" ]; then
        fail "printf '$input' | lumonum $*: exit status $status, want $want_status ($(head -c 300 "$work/stderr"))"
    elif ! cmp -s "$work/stdout" "$work/expected"; then
        fail "printf '$input' | lumonum $*: output differs
    got:  $(od -An -c "$work/stdout" | head -n 4)
    want: $(od -An -c "$work/expected" | head -n 4)"
    fi
}

finish() {
    echo "$(basename "$0"): $checks checks, $failures failures"
    [ "$failures" = 0 ]
    exit
}
