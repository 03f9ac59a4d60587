#!/usr/bin/env bash
# Batch mode of lumonum format: one result a line from standard input, a bad line reported
# with its number and kept as an empty line, the run going on, and input streamed.
source "$(dirname "$0")/cli_lib.sh"

expect_input '1000\n-2500.5\n0\n' 0 '1,000\n-2,500.5\n0' format --comma
expect_input '1000\n2000' 0 '1,000\n2,000' format --comma                  # no last line end
expect_input '1000\r\n2000\r\n' 0 '1,000\n2,000' format --comma           # CRLF line ends
expect_input '  12  \n' 0 '12' format
expect_input '' 0 '<none>' format --comma                                   # no input, no output
expect_input '\n' 0 '' format                                               # an empty line is kept
expect_input '\n  \n' 1 '\n' format --empty error
expect_stderr 'format: line 1 "": no number (empty text)'
expect_input '\n  \n7\n' 0 '0\n0\n7' format --empty zero

# Bad lines keep their place; the run goes on; the status says that something failed.
expect_input '1\nabc\n3\n\n5\n1.2.3\n-\n' 1 '1\n\n3\n\n5\n\n' format --empty error
expect_stderr 'format: line 2 "abc": unexpected character '\''a'\'' at byte 1'
expect_stderr 'format: line 4 "": no number (empty text)'
expect_stderr 'format: line 6 "1.2.3": second decimal point at byte 4'
expect_stderr 'format: line 7 "-": sign or point without digits at byte 1'
checks=$((checks + 1))
[ "$(wc -l <"$work/stderr")" = 4 ] || fail "four bad lines, four messages: $(cat "$work/stderr")"
expect_input '1\r\r\n' 1 '' format
expect_stderr 'format: line 1 "1\x0D": unexpected character 0x0D at byte 2'

# A '\r' is stripped once, wherever the reader's 256 KiB blocks end: "5\r\r\n" is the line
# "5\r" at the start and across a block end, split after "5\r" and after "5\r\r".
for lead in "yes 1 | head -n 131071" "{ yes 1 | head -n 131069; echo 11; }"; do
    { eval "$lead"; printf '5\r\r\n7\n'; } >"$work/straddle.txt"
    "$LUMONUM" format <"$work/straddle.txt" >"$work/stdout" 2>"$work/stderr"
    status=$?
    checks=$((checks + 1))
    { [ "$status" = 1 ] && [ "$(tail -n 2 "$work/stdout" | od -An -c | tr -s ' ')" = " \n 7 \n" ]; } ||
        fail "\"5\\r\\r\\n\" across a block end ($lead): status $status"
    expect_stderr "format: line $(($(wc -l <"$work/straddle.txt") - 1)) \"5\\x0D\": unexpected character 0x0D at byte 2"
done

# Warnings come once per line, with its number; the other lines are quiet.
expect_input '12345\n5\n99999\n' 3 '345\n5\n999' format --int-digits 3
expect_stderr 'format: line 1 "12345": warning: --int-digits 3 cuts leading integer digits off the value'
expect_stderr 'format: line 3 "99999": warning: --int-digits 3 cuts'
checks=$((checks + 1))
[ "$(wc -l <"$work/stderr")" = 2 ] || fail "two cut lines, two messages: $(cat "$work/stderr")"
expect_input '999.5\n' 3 '000' format --int-digits 3 --zero-fill --round half
expect_input '0.5\n' 0 '.5' format --int-digits 0

# calc reads one expression a line, with format's rules for bad lines.
expect_input '1+2\n5/0\n\n2 * (3\n19.90 * 3\r\n' 1 '3\n\n\n\n59.7' calc
expect_stderr 'calc: line 2 "5/0": division by zero at byte 2'
expect_stderr 'calc: line 3 "": empty expression'
expect_stderr 'calc: line 4 "2 * (3": '\''('\'' without '\'')'\'' at byte 5'
expect_input '999999999999999998 + 1\n1 + 1\n' 3 '999,999,999,999,999,999\n2' calc --comma
expect_stderr 'calc: line 1 "999999999999999998 + 1": warning: the result reached the 18-digit limit'
expect_input '1/3\n' 0 '0.33' calc --round half --decimals 2
expect_input '' 0 '<none>' calc

# Overflow in batch mode: printed, warned about, status 3; a bad line wins over it.
expect_input '999999999999999999\n5\n' 3 '1000000000000000000\n10' format --round up --int-position 1
expect_stderr 'format: line 1 "999999999999999999": warning: the result reached the 18-digit limit'
expect_input '999999999999999999\nx\n' 1 '1000000000000000000\n' format --round up --int-position 1

# Options apply to every line; encodings too.
expect_input '-1234567.5\n12\n' 0 ' △1,234,567.50\n          12.00' \
    format --triangle --comma --dec-fill --decimals 2 --right --width 15
expect_input '-1234\n' 0 '\x81\xA2\x5C1,234' format --encoding shift_jis --triangle --yen --comma

# An overlong line is refused without being kept, and the lines after it are still read.
{
    printf '1\n'
    head -c 1048577 /dev/zero | tr '\0' '7'
    printf '\n3\n'
} >"$work/long.txt"
"$LUMONUM" format <"$work/long.txt" >"$work/stdout" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
printf '1\n\n3\n' >"$work/expected"
{ [ "$status" = 1 ] && cmp -s "$work/stdout" "$work/expected"; } ||
    fail "overlong line: status $status, output $(od -An -c "$work/stdout" | head -n 2)"
expect_stderr 'format: line 2: longer than 1048576 bytes'
"$LUMONUM" calc <"$work/long.txt" >"$work/stdout" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
{ [ "$status" = 1 ] && cmp -s "$work/stdout" "$work/expected"; } ||
    fail "overlong line for calc: $status"
expect_stderr 'calc: line 2: longer than 1048576 bytes'
# A line of exactly the limit is read (and found too long in digits).
{
    head -c 1048576 /dev/zero | tr '\0' '0'
    printf '\n'
} >"$work/limit.txt"
"$LUMONUM" format <"$work/limit.txt" >"$work/stdout" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
{ [ "$status" = 0 ] && [ "$(cat "$work/stdout")" = 0 ]; } ||
    fail "line at the limit: status $status"

# Many lines across the reader's blocks agree with awk doing the same grouping.
awk 'BEGIN {
    srand(7)
    for (i = 0; i < 300000; i++) {
        digits = 1 + int(rand() * 15)
        value = int(rand() * 10 ^ digits)
        printf "%s%.0f%s\n", (i % 7 == 0 ? "-" : ""), value, (i % 5 == 0 ? "\r" : "")
    }
}' >"$work/many.txt"
awk '{
    sub(/\r$/, "")
    sign = ""
    if (substr($0, 1, 1) == "-") { sign = "-"; $0 = substr($0, 2) }
    s = $0; out = ""
    while (length(s) > 3) { out = "," substr(s, length(s) - 2) out; s = substr(s, 1, length(s) - 3) }
    if (sign == "-" && s out == "0") sign = ""
    print sign s out
}' "$work/many.txt" >"$work/expected"
"$LUMONUM" format --comma <"$work/many.txt" >"$work/stdout" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
{ [ "$status" = 0 ] && cmp -s "$work/stdout" "$work/expected"; } ||
    fail "300000 lines: status $status; $(cmp "$work/stdout" "$work/expected" 2>&1 | head -n 1)"

# Streamed: results come out while standard input is still open.
mkfifo "$work/fifo"
"$LUMONUM" format --comma <"$work/fifo" >"$work/streamed" 2>"$work/stderr" &
tool=$!
exec 3>"$work/fifo"
awk 'BEGIN { for (i = 0; i < 200000; i++) print 1234567 }' >&3
seen=no
for _ in $(seq 100); do
    if [ -s "$work/streamed" ]; then
        seen=yes
        break
    fi
    sleep 0.1
done
exec 3>&-
wait "$tool"
status=$?
checks=$((checks + 1))
[ "$seen" = yes ] || fail "no output while the input was still open"
{ [ "$status" = 0 ] && [ "$(wc -l <"$work/streamed")" = 200000 ]; } ||
    fail "streamed run: status $status, $(wc -l <"$work/streamed") lines"

# At a terminal: a hint on standard error instead of silence, and each line answered as soon as
# it is typed, before the input ends. The terminal is a pseudo-terminal of Python's pty module.
python=/usr/bin/python3
[ -x "$python" ] || python="$(command -v python3 || true)"
if [ -n "$python" ]; then
    for command in "format --comma:1234:1,234:numbers" "calc:1+2:3:expressions"; do
        IFS=: read -r arguments typed answer items <<<"$command"
        checks=$((checks + 1))
        # shellcheck disable=SC2086
        result="$("$python" - "$LUMONUM" "$work/tty-out" "$work/tty-err" "$typed" $arguments <<'PYTHON'
import os, pty, subprocess, sys, time
tool, out, err, typed = sys.argv[1:5]
master, slave = pty.openpty()
with open(out, "wb") as o, open(err, "wb") as e:
    process = subprocess.Popen([tool] + sys.argv[5:], stdin=slave, stdout=o, stderr=e)
os.close(slave)
os.write(master, typed.encode() + b"\n")
deadline = time.time() + 10
while time.time() < deadline and os.path.getsize(out) == 0:
    time.sleep(0.05)
answered = os.path.getsize(out) > 0
os.write(master, b"\x04")
print("answered" if answered else "silent", process.wait(timeout=10))
PYTHON
)"
        { [ "$result" = "answered 0" ] && [ "$(cat "$work/tty-out")" = "$answer" ]; } ||
            fail "lumonum $arguments at a terminal: $result, output $(head -c 100 "$work/tty-out")"
        cp "$work/tty-err" "$work/stderr"
        expect_stderr "lumonum: ${arguments%% *}: reading $items from standard input, one a line; end with Ctrl-D"
        checks=$((checks + 1))
        [ "$(wc -l <"$work/stderr")" = 1 ] || fail "the hint is not one line: $(cat "$work/stderr")"
    done
    # Not at a terminal, no hint.
    expect_input '1\n' 0 '1' format
else
    echo "batch_test.sh: no python3: the terminal checks are skipped"
fi
finish
