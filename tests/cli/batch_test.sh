#!/usr/bin/env bash
# Batch mode of lumonum format: one result a line from standard input, a bad line reported
# with its number and kept as an empty line, the run going on, and input streamed.
source "$(dirname "$0")/cli_lib.sh"

expect_input '1000\n-2500.5\n0\n' 0 '1,000\n-2,500.5\n0' format --comma
expect_input '1000\n2000' 0 '1,000\n2,000' format --comma                  # no last line end
expect_input '1000\r\n2000\r\n' 0 '1,000\n2,000' format --comma           # CRLF line ends
expect_input '  12  \n' 0 '12' format
expect_input '' 0 '<none>' format --comma                                   # no input, no output
expect_input '\n' 1 '' format
expect_stderr 'format: line 1 "": no number (empty text)'

# Bad lines keep their place; the run goes on; the status says that something failed.
expect_input '1\nabc\n3\n\n5\n1.2.3\n-\n' 1 '1\n\n3\n\n5\n\n' format
expect_stderr 'format: line 2 "abc": unexpected character '\''a'\'' at byte 1'
expect_stderr 'format: line 4 "": no number (empty text)'
expect_stderr 'format: line 6 "1.2.3": second decimal point at byte 4'
expect_stderr 'format: line 7 "-": sign or point without digits at byte 1'
checks=$((checks + 1))
[ "$(wc -l <"$work/stderr")" = 4 ] || fail "four bad lines, four messages: $(cat "$work/stderr")"
expect_input '1\r\r\n' 1 '' format
expect_stderr 'format: line 1 "1\x0D": unexpected character 0x0D at byte 2'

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
[ "$status" = 1 ] && cmp -s "$work/stdout" "$work/expected" ||
    fail "overlong line: status $status, output $(od -An -c "$work/stdout" | head -n 2)"
expect_stderr 'format: line 2: longer than 1048576 bytes'
# A line of exactly the limit is read (and found too long in digits).
{
    head -c 1048576 /dev/zero | tr '\0' '0'
    printf '\n'
} >"$work/limit.txt"
"$LUMONUM" format <"$work/limit.txt" >"$work/stdout" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
[ "$status" = 0 ] && [ "$(cat "$work/stdout")" = 0 ] || fail "line at the limit: status $status"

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
[ "$status" = 0 ] && cmp -s "$work/stdout" "$work/expected" ||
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
[ "$status" = 0 ] && [ "$(wc -l <"$work/streamed")" = 200000 ] ||
    fail "streamed run: status $status, $(wc -l <"$work/streamed") lines"
finish
