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
expect 0 '345.67'                          format --int-digits 3 12345.67
expect 0 '.5'                              format --int-digits 0 0.5
expect 0 '1234.500'                        format --dec-fill --decimals 3 1234.5
expect 0 '1234.00'                         format --dec-fill --decimals 2 1234
expect 0 '1234.56'                         format --decimals 2 1234.5678
expect 0 '1234'                            format --decimals 0 1234.5
expect 0 '12.3      '                      format --left --width 10 12.3
expect 0 '      12.3'                      format --right --width 10 12.3
expect 0 '   12.3   '                      format --center --width 10 12.3
expect 0 '  12.3   '                       format --center --width 9 12.3
expect 0 '12.3'                            format --width 10 12.3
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
