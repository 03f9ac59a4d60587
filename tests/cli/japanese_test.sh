#!/usr/bin/env bash
# Japanese text: formatted input in UTF-8 and Shift_JIS (the tool reads its own output back),
# kanji numerals, amounts in thousands and ten-thousands, the black triangle.
source "$(dirname "$0")/cli_lib.sh"

# Formatted input reads what people type and spreadsheets export; strict input stays the default.
#                input                        status output        arguments
expect_input '¥1,234\n-¥1,234\n△1,234\n▲1,234\n(1,234)\n（１，２３４）\n' \
                                              0 '1234\n-1234\n-1234\n-1234\n-1234\n-1234' format --input formatted
expect_input '１２３\n千二百三十四\n金壱萬円也\n二〇二六\n1,234.50円\n' \
                                              0 '123\n1,234\n10,000\n2,026\n1,234.50' format --input formatted --comma
expect_input '¥1,234\n' 1 '' format
expect_stderr "format: line 1 \"¥1,234\": unexpected character '¥' at byte 1; --input formatted reads it"
# Its faults, with the byte.
expect_input '1,23\n1２\n二三百\n' 1 '\n\n' format --input formatted
expect_stderr 'format: line 1 "1,23": commas not between groups of three digits at byte 5'
expect_stderr 'format: line 2 "1２": '
expect_stderr 'format: line 3 "'
# Shift_JIS input: the byte 0x5C is the yen mark there.
expect_input '\x81\xA2\x5C1,234\n\x90\xE7\x93\xF1\x95\x53\n' 0 '-1234\n1200' \
    format --input formatted --input-encoding shift_jis
expect_input '\x5C1,234\n' 1 '' format --input formatted
expect_stderr "unexpected character '\\' at byte 1"

# The tool reads its own output back: every rendering of a set of amounts, read as formatted
# text, gives the amounts again (kanji without their trailing fraction zeros).
awk 'BEGIN {
    srand(5)
    for (i = 0; i < 300; i++) {
        v = sprintf("%.0f", rand() * 10 ^ (1 + int(rand() * 12)))
        if (i % 3 == 0) v = v "." int(rand() * 100)
        if (i % 4 == 1 && v + 0 != 0) v = "-" v
        print v
    }
}' >"$work/amounts"
"$LUMONUM" format <"$work/amounts" >"$work/plain"
"$LUMONUM" format --trim <"$work/amounts" >"$work/trimmed"
renderings=(
    "--comma" "--yen --comma" "--triangle --yen --comma" "--triangle-style black --comma"
    "--full-width --comma --yen" "--full-width --triangle" "--kanji plain" "--kanji financial"
    "--kanji digits" "--kanji plain --triangle"
)
for options in "${renderings[@]}"; do
    for encoding in utf-8 shift_jis; do
        checks=$((checks + 1))
        want="$work/plain"
        [[ "$options" == --kanji* ]] && want="$work/trimmed"
        # shellcheck disable=SC2086
        "$LUMONUM" format --encoding "$encoding" $options <"$work/amounts" |
            "$LUMONUM" format --input formatted --input-encoding "$encoding" >"$work/back" \
                2>"$work/stderr"
        cmp -s "$work/back" "$want" ||
            fail "format $options in $encoding does not read back: $(head -c 300 "$work/stderr")"
    done
done

# Kanji numerals, with rounding, the decimals cut, a width, a triangle.
expect 0 '一万二千三百四十五'                 format --kanji plain 12345
expect 0 '壱萬弐千参百四拾伍'                 format --kanji financial 12345
expect 0 '二〇二六'                           format --kanji digits 2026
expect 0 '金壱萬弐千参百四拾六円也'           format --kanji receipt --round half 12345.5
expect 0 '千二百三十四・五六'                 format --kanji plain --decimals 2 1234.5678
expect 0 '千二百三十四・五七'                 format --kanji plain --round half --decimals 2 1234.5678
expect 0 '百二十三万四千'                     format --kanji plain --int-position 3 1234567
expect 0 '  一万二千三百四十五'               format --kanji plain --width 20 12345
expect 0 '△十二'                              format --kanji plain --triangle -- -12
expect 0 '▲十二'                              format --kanji plain --triangle-style black -- -12
expect 0 '十二'                               format --kanji plain --abs -- -12
expect 0 '千二百三十五'                       format --kanji plain --unit thousand --round half 1234567
expect_format_error 1 'argument 1 "-5": the receipt style writes whole amounts of zero or more only' \
    format --kanji receipt -- -5
expect_format_error 1 'argument 1 "0.5": the receipt style writes whole amounts' format --kanji receipt 0.5
expect 0 '\x88\xEA\x96\x9C' format --encoding shift_jis --kanji plain 10000

# Units: the value in thousands, ten-thousands or millions, before rounding.
expect 0 '1,235\n-3\n0'                        format --unit thousand --round half --comma 1234567 -2500 499
expect 0 '1234.567\n1234.56750'                format --unit thousand 1234567 1234567.50
expect 0 '12,345'                             format --unit 万 --round floor --comma 123456789
expect 0 '12,346'                             format --unit ten-thousand --round up --comma 123450001
expect 0 '1.23'                               format --unit 百万 --round half --decimals 2 1234567
expect 0 '2'                                  format --unit million --round half 1500000
expect 0 '1.000'                              format --unit "$(printf '\x90\xE7')" 1000
expect 0 '1.5'                                calc --unit thousand 1000 + 500

# The black triangle, alone and with the other marks, in both encodings.
expect 0 '▲1,234'                              format --triangle-style black --comma -- -1234
expect 0 '△1,234'                              format --triangle-style white --comma -- -1234
expect 0 '▲￥１，２３４'                        format --triangle-style black --full-width --yen --comma -- -1234
expect 0 ' ▲1,234'                             format --triangle-style black --comma --width 8 -- -1234
expect 0 '\x81\xA3\x5C1,234'                   format --encoding shift_jis --triangle-style black --yen --comma -- -1234
expect 0 '1,234'                               format --triangle-style black --comma 1234
finish
