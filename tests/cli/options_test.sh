#!/usr/bin/env bash
# Golden outputs of lumonum for every option, alone and in the combinations that interact.
source "$(dirname "$0")/cli_lib.sh"

# One line per case: exit status, standard output, arguments.
#      status  output                      arguments
expect 0 '1234567.891'                     format 1234567.891
expect 0 '1,234,567.891'                   format --comma 1234567.891
expect 0 '1,234'                           format --abs --comma -- -1234
expect 0 '1.3'                             format --abs --round half --decimals 1 -- -1.25
expect 0 '00012345'                        format --zero-fill --int-digits 8 12345
expect 0 '-00012345'                       format --zero-fill --int-digits 8 -- -12345
expect 0 '00,012,345'                      format --zero-fill --comma --int-digits 8 12345
expect 0 '.5'                              format --int-digits 0 0.5
expect 0 '1234.500'                        format --dec-fill --decimals 3 1234.5
expect 0 '1234.00'                         format --dec-fill --decimals 2 1234
expect 0 '1234.56'                         format --decimals 2 1234.5678
expect 0 '1234'                            format --decimals 0 1234.5
expect 0 '12.3      '                      format --left --width 10 12.3
expect 0 '      12.3'                      format --right --width 10 12.3
expect 0 '   12.3   '                      format --center --width 10 12.3
expect 0 '  12.3   '                       format --center --width 9 12.3
expect 0 '      12.3'                      format --width 10 12.3
expect 0 '12.3    '                        format --left --right --width 8 12.3
expect 0 '    12.3'                        format --right --center --width 8 12.3
expect 0 '1234'                            format --right --width 4 1234
expect 0 '¥1,234'                          format --yen --comma 1234
expect 0 '-¥1,234'                         format --yen --comma -- -1234
expect 0 '+1,000'                          format --plus --comma 1000
expect 0 '+¥1,000'                         format --plus --yen --comma 1000
expect 0 '0.00'                            format --plus --dec-fill --decimals 2 0
expect 0 '-0.00'                           format --dec-fill --decimals 2 -- -0.004
expect 0 '１２３４'                        format --full-width 1234
expect 0 '－１，２３４．５'                format --full-width --comma -- -1234.5
expect 0 '△1,234'                          format --triangle --comma -- -1234
expect 0 '5'                               format --triangle 5
expect 0 '△¥1,234'                         format --triangle --yen --comma -- -1234
expect 0 '△￥１，２３４'                   format --triangle --yen --comma --full-width -- -1234
expect 0 '      １２．３      '            format --center --full-width --width 10 12.3
expect 0 '              △１，２３４，５６７．５０' \
    format --dec-fill --right --comma --full-width --triangle --width 20 --decimals 2 -- -1234567.5
expect 0 '  -1,234,567.50'                 format --dec-fill --right --comma --width 15 --decimals 2 -- -1234567.5
# Each number keeps the decimals it was written with; --trim drops the trailing zeros, and
# --decimals, --round and --int-position keep their own meaning.
expect 0 '19.90\n1,234.50\n100.00\n0.000'   format --comma 19.90 1234.50 100.00 0.000
expect 0 '19.9\n1,234.5\n100\n0'            format --comma --trim 19.90 1234.50 100.00 0.000
expect 0 '-¥1,234.50\n+¥12.80\n+¥7.0'        format --comma --yen --plus -- -1234.50 12.80 7.0
expect 0 '１２．５０'                          format --full-width 12.50
expect 0 '     12.50'                        format --width 10 12.50
expect 0 '1234.5'                            format --decimals 2 1234.50
expect 0 '1234.500'                          format --dec-fill --decimals 3 1234.50
expect 0 '1,235,000'                         format --round half --int-position 3 --comma 1234567.50
expect 0 '1234000'                           format --int-position 3 1234567.50
# Rounding with no position rounds to whole units.
expect 0 '2\n-3\n0\n1'                      format --round half 1.5 -2.5 0.49 0.50
expect 0 '2'                                 format --round up 1.01
expect 0 '1'                                 format --round floor 1.99
expect 0 '0'                                 calc --round half 1 / 3
# Rounding: at the decimal width, at an integer position, and the cut without --round.
expect 0 '1234.57'                         format --round half --decimals 2 1234.5678
expect 0 '1234.57'                         format --round up --decimals 2 1234.5641
expect 0 '1.2'                             format --round floor --decimals 1 1.29
expect 0 '-1'                              format --round floor --decimals 0 -- -1.99
expect 0 '-0.01'                           format --dec-fill --round half --decimals 2 -- -0.005
expect 0 '0.00'                            format --dec-fill --round half --decimals 2 -- -0.004
expect 0 '1,235,000'                       format --round half --int-position 3 --comma 1234567
expect 0 '1,234,000'                       format --int-position 3 --comma 1234567
expect 0 '1235000.00'                      format --dec-fill --round half --decimals 2 --int-position 3 1234567.89
expect 0 '1'                               format --round up --round floor --decimals 0 1.5
expect 0 '2'                               format --round floor --round up --decimals 0 1.5
expect 0 '2'                               format --round HALF --decimals 0 1.5
# The raw flag word, alone and added to the named flags; 0x1000 and 0x8000 mean nothing.
expect 0 '1,234,567'                       format --flags 0x40 1234567
expect 0 '1,234,567'                       format --flags 64 1234567
expect 0 '△1,234'                          format --flags 0x4040 -- -1234
expect 0 '△¥1,234'                         format --flags 0x4000 --yen --comma -- -1234
expect 0 '1234'                            format --flags 0x9000 1234
expect 0 '1235'                            format --flags=0x0400 --decimals 0 1234.5
# Fields of any width: the library pads those below 64 bytes, lumonum the wider ones, by the
# same rule (an odd surplus puts the extra space after a centred text).
for width in 1 5 6 63 64 65 100 32767; do
    surplus=$((width > 5 ? width - 5 : 0))
    spaces() { printf '%*s' "$1" ''; }
    expect 0 "$(spaces "$surplus")1,234" format --right --width "$width" --comma 1234
    expect 0 "1,234$(spaces "$surplus")" format --left --width "$width" --comma 1234
    expect 0 "$(spaces $((surplus / 2)))1,234$(spaces $((surplus - surplus / 2)))" \
        format --center --width "$width" --comma 1234
done
for width in 31 32 40; do
    surplus=$((2 * width - 4))
    expect 0 "$(printf '%*s' "$surplus" '')１２" format --full-width --width "$width" 12
done
# Spellings: --opt=value, -w N, -wN, options after operands, several numbers.
expect 0 '    12'                          format --right --width=6 12
expect 0 '    12'                          format --right -w 6 12
expect 0 '    12'                          format --right -w6 12
expect 0 '1,234'                           format 1234 --comma
expect 0 '1,000\n2,000,000\n-3'            format --comma 1000 2000000 -3
expect 0 '-5\n-0.5\n12'                    format -5 -.5 +12
expect 0 '12'                              format ' 12 '
# calc: the main job, precedence, associativity, signs and what the library's operators give.
expect 0 '¥3,704'                          calc --comma --yen --round half --decimals 0 1234.5 '*' 3
expect 0 '¥3,704'                          calc --comma --yen --round half --decimals 0 '1234.5*3'
expect 0 '3703.5'                          calc 1234.5 '*' 3
expect 0 '7'                               calc '1 + 2 * 3'
expect 0 '9'                               calc '(1 + 2) * 3'
expect 0 '3'                               calc 10 - 4 - 3
expect 0 '2'                               calc 100 / 10 / 5
expect 0 '1'                               calc '7 % 3'
expect 0 '-1'                              calc '-7 % 3'
expect 0 '1.5'                             calc '5.5 % 2'
expect 0 '6'                               calc '-2 * -3'
expect 0 '5'                               calc '2 - -3'
expect 0 '-9'                              calc '-(1+2)*3'
expect 0 '5'                               calc '- - 5'
expect 0 '0.3'                             calc 0.1 + 0.2
expect 0 '0.333333333333333333'            calc 1 / 3
expect 0 '101.2'                           calc '(100 - 8) * 1.1'
expect 0 '2.25'                            calc '1.25 + 1'
expect 0 '999999999999999999'              calc '999999999 * 1000000001'
expect 0 '△1,234.57'                       calc --triangle --comma --round half --decimals 2 '0 - 1234.5678'
expect 0 "lumonum $VERSION"                --version
expect 0 "lumonum $VERSION"                -V
finish
