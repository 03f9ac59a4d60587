#!/usr/bin/env bash
# Both output encodings: UTF-8 by default, Shift_JIS as the library's bytes unchanged, and
# the UTF-8 output checked against iconv's conversion of the Shift_JIS output.
source "$(dirname "$0")/cli_lib.sh"

# The same results in both encodings, byte for byte.
#      status  UTF-8 / Shift_JIS bytes                                 arguments
expect 0 '\xC2\xA51,234'                                               format --yen --comma 1234
expect 0 '\x5C1,234'                                                   format --encoding shift_jis --yen --comma 1234
expect 0 '\xE2\x96\xB31,234'                                           format --triangle --comma -- -1234
expect 0 '\x81\xA21,234'                                               format --encoding shift_jis --triangle --comma -- -1234
expect 0 '\xEF\xBC\x8B\xEF\xBF\xA5\xEF\xBC\x91'                        format --full-width --plus --yen 1
expect 0 '\x81\x7B\x81\x8F\x82\x50'                                    format --encoding=shift_jis --full-width --plus --yen 1
expect 0 '\xEF\xBC\x8D\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95'            format --full-width -- -1.5
expect 0 '\x81\x7C\x82\x50\x81\x44\x82\x54'                            format --encoding shift_jis --full-width -- -1.5
expect 0 '\xE2\x96\xB3\xEF\xBF\xA5\xEF\xBC\x91'                        format --full-width --triangle --yen -- -1
expect 0 '\x81\xA2\x81\x8F\x82\x50'                                    format --encoding SJIS --full-width --triangle --yen -- -1
expect 0 '  \xEF\xBC\x91\xEF\xBC\x92'                                  format --full-width --right --width 3 12
expect 0 '  \x82\x50\x82\x51'                                          format --encoding Shift-JIS --full-width --right --width 3 12
expect 0 '\xC2\xA53,704'                                               calc --encoding UTF8 --yen --comma --round half --decimals 0 1234.5 '*' 3
expect 0 '\x5C3,704'                                                   calc --encoding shift_jis --yen --comma --round half --decimals 0 1234.5 '*' 3
expect 0 '1,234'                                                       format --encoding shift_jis --comma 1234
expect_input '-1\n2\n' 0 '\x81\xA2\x5C1\n\x5C2' format --encoding shift_jis --triangle --yen
expect_input '-1\n2\n' 0 '\xE2\x96\xB3\xC2\xA51\n\xC2\xA52' format --triangle --yen

# iconv's SHIFT_JIS reading of the library's bytes gives our UTF-8 output, with one documented
# exception: the full-width minus 0x817C, U+2212 for iconv and U+FF0D for us.
cases=(
    "--yen --comma 1234567"
    "--triangle --yen --comma -- -1234567.5"
    "--plus --yen 1000"
    "--full-width --comma 1234567.5"
    "--full-width --plus --yen 42"
    "--full-width --triangle --yen -- -42"
    "--full-width --center --width 12 3.14"
    "--full-width --comma -- -1234567.5"
    "--full-width --yen -- -7"
)
for options in "${cases[@]}"; do
    # shellcheck disable=SC2086
    "$LUMONUM" format --encoding shift_jis $options >"$work/sjis" 2>/dev/null
    # shellcheck disable=SC2086
    "$LUMONUM" format $options >"$work/utf8" 2>/dev/null
    checks=$((checks + 1))
    if ! iconv -f SHIFT_JIS -t UTF-8 <"$work/sjis" >"$work/iconv"; then
        fail "iconv cannot read the Shift_JIS output of: format $options"
        continue
    fi
    # U+2212 (E2 88 92) is iconv's reading of the full-width minus, U+FF0D (EF BC 8D) ours.
    LC_ALL=C sed 's/\xE2\x88\x92/\xEF\xBC\x8D/g' "$work/iconv" >"$work/iconv-fixed"
    if ! cmp -s "$work/iconv-fixed" "$work/utf8"; then
        fail "format $options: UTF-8 output differs from iconv's conversion:
    iconv: $(od -An -tx1 "$work/iconv" | head -n 2)
    ours:  $(od -An -tx1 "$work/utf8" | head -n 2)"
    fi
done
# The exception is really there, so the substitution above hides nothing else.
"$LUMONUM" format --encoding shift_jis --full-width -- -1 | iconv -f SHIFT_JIS -t UTF-8 >"$work/iconv"
checks=$((checks + 1))
printf '\xE2\x88\x92\xEF\xBC\x91\n' | cmp -s - "$work/iconv" || fail "iconv's full-width minus changed"
finish
