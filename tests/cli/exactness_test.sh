#!/usr/bin/env bash
# lumonum calc says when a + or - cut digits off an operand to align the two within 18 digits:
# the result as the library gives it, a warning with the exact result where it fits, status 3.
source "$(dirname "$0")/cli_lib.sh"

cut="cut digits off an operand to align the two within 18 digits"
while IFS='|' read -r expression result warning; do
    expect 3 "$result" calc "$expression"
    expect_stderr "calc: warning: $warning"
done <<'CASES'
1000000000000000 - 999999999999999.999|0.01|the '-' at byte 18 cut digits off an operand to align the two within 18 digits; its exact result is 0.001
100000000000000000 - 0.1|100000000000000000|the '-' at byte 20 cut digits off an operand to align the two within 18 digits; its exact result is 99999999999999999.9
668585806641392.287 - 1228260000000000|-559674193358607.72|the '-' at byte 21 cut digits off an operand to align the two within 18 digits; its exact result is -559674193358607.713
(1 + 0.000000000000000001) * 2|2|the '+' at byte 4 cut digits off an operand to align the two within 18 digits; its exact result needs more than 18 digits
100000000000000000 + 0.0000000000000000001|100000000000000000|the '+' at byte 20 cut digits off an operand to align the two within 18 digits; its exact result needs more than 18 digits
CASES

# A zero at a negative place count counts as one digit: 7 is cut off, and said so.
e20=100000000000000000000
zero="0 * $e20 * $e20 * $e20 * $e20 * $e20 * $e20 * $e20"
expect 3 "00000" calc "$zero + 7"
expect_stderr "calc: warning: the '+' at byte 171 $cut; its exact result is 7"

# Within 18 digits nothing is said, and the first cut of several is the one reported.
expect 0 "100000000000000.999" calc "100000000000000 + 0.999"
expect 0 "0.3" calc "0.1 + 0.2"
expect 0 "2.00000000000000002" calc "(1 + 0.00000000000000001) * 2"
expect 3 "200000000000000000" calc "100000000000000000 + 0.5 + 100000000000000000 - 0.25"
expect_stderr "the '+' at byte 20 $cut"

# Each line of standard input is reported with its line number; the others stay quiet.
expect_input "1 + 2\n1000000000000000 - 999999999999999.999\n" 3 "3\n0.01" calc
expect_stderr "calc: line 2 \"1000000000000000 - 999999999999999.999\": warning: the '-' at byte 18 $cut"
checks=$((checks + 1))
[ "$(grep -c warning "$work/stderr")" = 1 ] || fail "more than one warning: $(cat "$work/stderr")"
# An unquoted * that the shell expanded into file names gets a hint.
mkdir "$work/here" && touch "$work/here/notes.txt" && cd "$work/here" || exit 1
expect_error 1 "calc: hint: \"notes.txt\" is the name of a file" calc 2 notes.txt 3
cd - >/dev/null || exit 1
finish
