#!/usr/bin/env bash
# Error paths of lumonum: each message names the argument or line and the byte of the fault,
# and each kind of trouble has its exit status (1 input, 2 usage, 3 overflow, 4 I/O).
source "$(dirname "$0")/cli_lib.sh"

# Numbers that the lenient reader would take as something else are refused.
expect_format_error 1 'format: argument 1 "12abc": unexpected character '\''a'\'' at byte 3' format 12abc
expect_format_error 1 'argument 1 "1e5": unexpected character '\''e'\'' at byte 2' format 1e5
expect_format_error 1 'argument 1 "1,234": unexpected character '\'','\'' at byte 2' format 1,234
expect_format_error 1 'argument 1 "1 2": unexpected character '\'' '\'' at byte 2' format '1 2'
expect_format_error 1 'argument 1 "\x091": unexpected character 0x09 at byte 1' format $'\t1'
expect_format_error 1 "argument 1 \"１\": unexpected character '１' at byte 1; --input formatted reads it" format '１'
expect_format_error 1 'argument 1 "1.2.3": second decimal point at byte 4' format 1.2.3
expect_format_error 1 'argument 1 "-": sign or point without digits at byte 1' format -- -
expect_format_error 1 'argument 1 ".": sign or point without digits at byte 1' format .
expect_format_error 1 'argument 1 "1234567890123456789": more than 18 significant digits at byte 19' \
    format 1234567890123456789
# Trailing integer zeros are not significant: 10^20 has one significant digit and is exact.
expect 0 '100000000000000000000' format 100000000000000000000
expect_format_error 1 'argument 1 "10000000000000000001": more than 18 significant digits at byte 19' \
    format 10000000000000000001
expect_format_error 1 'argument 1 "": no number (empty text)' format --empty error ''
expect_format_error 1 'argument 1 "   ": no number (only spaces)' format --empty error '   '
expect 0 '   ' format '   '  # an empty cell is kept unless --empty says otherwise
# A long argument is shown cut, and quotes and backslashes are escaped.
expect_format_error 1 "argument 1 \"$(printf '1%.0s' {1..60})\"...: unexpected character 'x' at byte 61" \
    format "$(printf '1%.0s' {1..60})xyz"
# shellcheck disable=SC1003 # the argument '"1\' ends in a backslash, meant literally
expect_format_error 1 'argument 1 "\"1\\": unexpected character '\''"'\'' at byte 1' format '"1\'

# A bad argument among good ones: its output line stays empty, the others are printed.
expect 1 '1\n\n3' format 1 x 3
expect_stderr 'format: argument 2 "x": unexpected character'

# calc: the fault's byte in the joined expression, and nothing on standard output.
expect_error 1 'calc: "5 / 0": division by zero at byte 3' calc 5 / 0
expect_error 1 'calc: "5 % 0.00": remainder by zero at byte 3' calc 5 % 0.00
expect_error 1 'calc: "(1 + 2": '\''('\'' without '\'')'\'' at byte 1' calc '(1 + 2'
expect_error 1 'calc: "1)": unmatched '\'')'\'' at byte 2' calc '1)'
expect_error 1 'calc: "5 -": expected a number, found the end at byte 4' calc 5 -
expect_error 1 'calc: "2*/3": expected a number, found '\''/'\'' at byte 3' calc '2*/3'
expect_error 1 'calc: "()": expected a number, found '\'')'\'' at byte 2' calc '()'
expect_error 1 'calc: "2 (3)": expected an operator, found '\''('\'' at byte 3' calc '2 (3)'
expect_error 1 'calc: "1 2": expected an operator, found '\''2'\'' at byte 3' calc 1 2
expect_error 1 'calc: "12abc": unexpected character '\''a'\'' at byte 3' calc 12abc
expect_error 1 'calc: "1 + 1.2.3": second decimal point at byte 8' calc 1 + 1.2.3
expect_error 1 'calc: "1 + 12345678901234567890": more than 18 significant digits at byte 23' \
    calc 1 + 12345678901234567890
expect_error 1 'calc: " ": empty expression' calc ' '
deep="$(printf '(%.0s' {1..201})1$(printf ')%.0s' {1..201})"
expect_error 1 'parentheses nested deeper than 200 at byte 201' calc "$deep"
deep="$(printf '(%.0s' {1..200})1$(printf ')%.0s' {1..200})"
expect 0 '1' calc "$deep"

# Usage errors: status 2, a message and the pointer to --help.
expect_error 2 'lumonum: no command given: use calc, format or sum' --comma
expect_error 2 'lumonum: unknown command "frobnicate"' frobnicate 1
expect_error 2 'lumonum: unknown option --bogus' format --bogus 1
expect_error 2 'lumonum: unknown option -x' format -x 1
expect_error 2 'lumonum: unknown option --5' calc --5
expect_error 2 'option --width needs a value' format 1 --width
expect_error 2 'option --width: "-1" is not a whole number from 0 to 32767' format --width -1 1
expect_error 2 'option --decimals: "32768" is not a whole number from 0 to 32767' format --decimals 32768 1
expect_error 2 'option --int-digits: "" is not a whole number' format --int-digits= 1
expect_error 2 'option -w: "1x" is not a whole number' format -w1x 1
expect_error 2 'option --round: "sideways" is not floor, up or half' format --round sideways 1
expect_error 2 'option --encoding: "latin1" is not utf-8 or shift_jis' format --encoding latin1 1
expect_error 2 'option --flags: "0x10000" is not a flag word from 0 to 0xFFFF' format --flags 0x10000 1
expect_error 2 'option --flags: "0x" is not a flag word' format --flags 0x 1
expect_error 2 'option --comma takes no value' format --comma=yes 1
expect_error 2 'option --comma takes no value' calc --comma=yes 1
expect_stderr "Try 'lumonum --help' for more information."

# Options that would do nothing where they stand say what they need.
expect_error 2 'option --zero-fill needs --int-digits N, the digits to fill up to' format --zero-fill 5
for option in --comma --yen --plus --full-width --dec-fill "--int-digits 3" "--flags 0x40"; do
    # shellcheck disable=SC2086
    expect_error 2 "option ${option%% *} does not apply to --kanji" format --kanji plain $option 5
done
expect_error 2 "option --trim applies to format only" calc --trim 1
expect_error 2 "option --field applies to format and sum only" calc --field 2 1
for option in "--input formatted" "--csv" "--header 1" "--delimiter ;" \
    "--input-encoding shift_jis" "--empty zero"; do
    # shellcheck disable=SC2086
    expect_error 2 "option ${option%% *} applies to format, sum and calc --expr only" calc $option 1
done
expect_error 2 "option --group-by applies to sum only" format --group-by 1 --field 2
expect_error 2 "option --append needs calc --expr EXPR" calc --append total 1
expect_error 2 "sum needs --field LIST, the fields to add up" sum --csv
expect_error 2 "option --field: fields named by the header line need --header" sum --field amount
expect_error 2 'option --empty: "none" is not keep, error or zero' format --empty none
expect_error 2 'option --csv needs --field LIST, the fields to render' format --csv
expect_error 2 'option --delimiter needs --field LIST' format --delimiter ';'
expect_error 2 'option --field reads standard input: give no NUMBER after format' format --field 2 5
expect_error 2 'option --header reads standard input' format --header 1 5
expect_error 2 'option --input-encoding needs --input formatted or --field' format --input-encoding shift_jis
expect_error 2 "option --delimiter: '\"' is the quote of --csv" format --csv --field 1 --delimiter '"'
# Bad values of the new options.
#             message                                                          arguments
expect_error 2 'option --field: "0" is not a field list such as 2 or 2,4-5 (fields are numbered from 1)' format --field 0
expect_error 2 'option --field: "5-4" is not a field list such as 2 or 2,4-5 (a range runs backwards)' format --field 5-4
expect_error 2 'option --field: "1,,2" is not a field list'                      format --field 1,,2
expect_error 2 'option --field: "-" is not a field list such as 2 or 2,4-5 (a range needs at least one end)' format --field -
expect_error 2 'option --field: "" is not a field list'                          format --field=
expect_error 2 'option --field: "2x" is not a field list'                        format --field 2x
expect_error 2 '(field numbers go up to 1000000000)'                             format --field 1000000001
expect_error 2 'option --delimiter: "ab" is not one ASCII character other than a line end' format --field 1 --delimiter ab
expect_error 2 'option --delimiter: "é" is not one ASCII character'     format --field 1 --delimiter é
expect_error 2 'option --input: "loose" is not strict or formatted'              format --input loose
expect_error 2 'option --kanji: "roman" is not plain, financial, digits or receipt' format --kanji roman 1
expect_error 2 'option --unit: "lakh" is not thousand'                           format --unit lakh 1
expect_error 2 'option --triangle-style: "grey" is not white or black'           format --triangle-style grey 1
expect_error 2 'option --header: "-1" is not a whole number'                     format --header -1
expect_error 2 'option --trim takes no value'                                    format --trim=yes 1

# Bytes of the command line that are not printable are escaped in messages, never written raw.
expect_error 2 'lumonum: unknown command "fr\x1B[2Job" (the commands are calc, format and sum)' $'fr\e[2Job'
expect_error 2 'lumonum: unknown option --x\x1B[2J' $'--x\e[2J' 1
expect_error 2 'option --round: "\x1B[2J\x07" is not floor, up or half' format --round $'\e[2J\a' 1
expect_error 2 'option --unit: "\x0D\x0A" is not thousand' format --unit $'\r\n' 1
for arguments in $'fr\e[2Job' $'--x\e]0;owned\a' $'--width=\e[31m'; do
    "$LUMONUM" format "$arguments" 1 >/dev/null 2>"$work/stderr"
    checks=$((checks + 1))
    ! LC_ALL=C grep -q $'[\x01-\x09\x0B-\x1F\x7F]' "$work/stderr" ||
        fail "a control byte reached standard error raw: $(od -An -c "$work/stderr" | head -n 2)"
done

# Overflow: the result is printed, with a warning and status 3.
limit='warning: the result reached the 18-digit limit and carries the overflow flag; any digits beyond its 18 leading ones are cut'
expect 3 '152345677641234566000' calc '123456789012345678 * 1234'
expect_stderr "calc: $limit"
expect 3 '999999999999999999' calc 999999999999999999 + 0
expect_stderr "calc: $limit"
expect 3 '1000000000000000000' format --round up --int-position 1 999999999999999999
expect_stderr "format: argument 1 \"999999999999999999\": $limit"
# Rounding that reaches 10^18 is flagged, from any value; 10^17 is not.
expect 3 '1000000000000000000'             format --round up --int-position 18 1
expect 3 '1000000000000000000'             format --round half --int-position 17 950000000000000000
expect 0 '100000000000000000'              format --round up --int-position 1 99999999999999991
expect 0 '100000000000000000'              format --round half 99999999999999999.5
expect 0 '999999999999999990' format --int-position 1 999999999999999999
# A bad input wins over an overflow.
expect 1 '1000000000000000000\n' format --round up --int-position 1 999999999999999999 x

# Output that cannot be written, input that cannot be read: status 4.
if [ -w /dev/full ]; then
    checks=$((checks + 1))
    "$LUMONUM" format --comma 1234 >/dev/full 2>"$work/stderr"
    status=$?
    [ "$status" = 4 ] || fail "writing to /dev/full: status $status, want 4"
    expect_stderr 'format: cannot write to standard output'
    checks=$((checks + 1))
    "$LUMONUM" calc 1 + 1 >/dev/full 2>"$work/stderr"
    status=$?
    [ "$status" = 4 ] || fail "calc writing to /dev/full: status $status, want 4"
    expect_stderr 'calc: cannot write the result to standard output'
    # An endless input stops at the first failed write, with one message.
    for command in "format" "format --field 1" "format --csv --field 1" "calc"; do
        checks=$((checks + 1))
        # shellcheck disable=SC2086
        yes 1 | timeout 20 "$LUMONUM" $command >/dev/full 2>"$work/stderr"
        status="${PIPESTATUS[1]}"
        [ "$status" = 4 ] || fail "yes 1 | lumonum $command >/dev/full: status $status, want 4"
        checks=$((checks + 1))
        { [ "$(wc -l <"$work/stderr")" = 1 ] && grep -q 'cannot write to standard output' "$work/stderr"; } ||
            fail "yes 1 | lumonum $command >/dev/full: $(head -c 200 "$work/stderr")"
    done
    checks=$((checks + 1))
    "$LUMONUM" --help >/dev/full 2>/dev/null
    status=$?
    [ "$status" = 4 ] || fail "--help writing to /dev/full: status $status, want 4"
fi
checks=$((checks + 1))
"$LUMONUM" format --comma <"$work" >"$work/stdout" 2>"$work/stderr"
status=$?
[ "$status" = 4 ] || fail "reading a directory: status $status, want 4"
expect_stderr 'format: cannot read standard input'
finish
