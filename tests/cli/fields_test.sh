#!/usr/bin/env bash
# --field: only the chosen fields of each line are rendered and every other byte passes through,
# with tab, other delimiters and CSV; fields that cannot be read are reported and kept.
source "$(dirname "$0")/cli_lib.sh"

# Tab by default; lists and ranges as cut takes them; the rest of the line as it was.
expect_input 'a\t1234\tb\n' 0 'a\t1,234\tb' format --field 2 --comma
expect_input '1000\t2000\t3000\t4000\t5000\t6000\n' 0 '1,000\t2000\t3000\t4,000\t5,000\t6000' \
    format --field 1,4-5 --comma
expect_input '1000\t2000\t3000\t4000\n' 0 '1,000\t2,000\t3000\t4000' format --field -2 --comma
expect_input '1000\t2000\t3000\t4000\n' 0 '1000\t2000\t3,000\t4,000' format --field 3- --comma
expect_input '1000\t2000\n1000\n' 1 '1000\t2,000\n1000' format --field 2- --comma
expect_stderr 'format: line 2: no field 2 (the line has 1)'
expect_input 'x;12.50;y\n' 0 'x;¥12.50;y' format --field 2 --delimiter ';' --yen
expect_input '  12 \tx\n' 0 '12\tx' format --field 1
# Line ends pass through: CRLF stays CRLF, a last line without one stays without.
expect_bytes 'a\t1000\r\nb\t2000' 0 'a\t1,000\r\nb\t2,000' format --field 2 --comma
expect_bytes 'name\tamount\r\nx\t1000\r\n' 0 'name\tamount\r\nx\t1,000\r\n' \
    format --header 1 --field 2 --comma
# --header passes lines through in whole-line mode too.
expect_input 'amount\n1000\n' 0 'amount\n1,000' format --header 1 --comma

# A field that cannot be read is reported with its line and field and kept; the run goes on.
expect_input 'a\t12abc\n' 1 'a\t12abc' format --field 2 --comma
expect_stderr 'format: line 1, field 2 "12abc": unexpected character '\''a'\'' at byte 3'
expect_input '1000\t\n2000\tx\n' 1 '1,000\t\n2,000\tx' format --field 1-2 --comma --empty error
expect_stderr 'format: line 1, field 2 "": no number (empty text)'
expect_stderr 'format: line 2, field 2 "x": unexpected character'
expect_input '1000\t\n' 0 '1,000\t' format --field 1-2 --comma   # an empty cell is kept
expect_input '1000\t \n' 0 '1,000\t0' format --field 1-2 --comma --empty zero
expect_input '1000\t2000\n1000\n\n' 1 '1000\t2,000\n1000\n' format --field 2 --comma
expect_stderr 'format: line 2: no field 2 (the line has 1)'
expect_stderr 'format: line 3: no field 2 (the line has 1)'
# A rendered text that would hold the delimiter is refused: the line keeps its fields.
expect_input 'x,1234\n' 1 'x,1234' format --field 2 --delimiter , --comma
expect_stderr 'format: line 1, field 2 "1234": its rendered text "1,234" holds the delimiter'
expect_input 'x 1234\n' 1 'x 1234' format --field 2 --delimiter ' ' --width 8
# Warnings name the field; the field is rendered.
expect_input 'a\t12345.67\n' 3 'a\t345.67' format --field 2 --int-digits 3
expect_stderr 'format: line 1, field 2 "12345.67": warning: --int-digits 3 cuts'

# CSV: quoted fields, doubled quotes, delimiters and line ends inside quotes, CRLF.
expect_input 'a,1234,b\n' 0 'a,"1,234",b' format --csv --field 2 --comma
expect_input 'a,"1234",b\n' 0 'a,1234,b' format --csv --field 2
expect_input '"x, ""y""",1234\n' 0 '"x, ""y""",1234.00' format --csv --field 2 --dec-fill --decimals 2
expect_bytes '"two\r\nlines",1000\r\n"one",2000\r\n' 0 '"two\r\nlines","1,000"\r\n"one","2,000"\r\n' \
    format --csv --field 2 --comma
expect_input '"a\n""b""\nc",1000,"d,e"\n' 0 '"a\n""b""\nc","1,000","d,e"' format --csv --field 2 --comma
expect_input 'x;1234;y\n' 0 'x;1,234;y' format --csv --delimiter ';' --field 2 --comma
expect_input 'x;-1234\n' 0 'x;マイナス千二百三十四' format --csv --delimiter ';' --field 2 --kanji plain
expect_input 'id,amount\n1,-1500\n' 0 'id,amount\n1,"△¥1,500"' format --csv --header 1 --field 2 --triangle --yen --comma
expect_input 'a,,b\n' 1 'a,,b' format --csv --field 2 --empty error
expect_stderr 'format: line 1, field 2 "": no number (empty text)'
expect_input 'a,,b\n' 0 'a,,b' format --csv --field 2
# Faults of CSV itself: the field is kept and named by the line it starts on.
expect_input 'x,"12"3,y\n' 1 'x,"12"3,y' format --csv --field 2
expect_stderr 'format: line 1, field 2 "\"12\"3": text after the closing quote; left unchanged'
expect_bytes '1\n2,"12\n' 1 '1\n2,"12\n' format --csv --field 2
expect_stderr 'format: line 1: no field 2 (the line has 1)'
expect_stderr 'format: line 2, field 2 "\"12\x0A": quoted field not closed; left unchanged'
expect_input '"a\nb",x\n1,2\n' 1 '"a\nb",x\n1,2' format --csv --field 2
expect_stderr 'format: line 2, field 2 "x"'
expect_input 'a,b\n1,x\n' 1 'a,b\n1,x' format --csv --header 1 --field 2
expect_stderr 'format: line 2, field 2 "x"'

# Shift_JIS lines: a delimiter byte of 0x40 or more inside a double-byte character is no
# delimiter; the line is written in the output encoding (UTF-8 unless --encoding says otherwise),
# the bytes passed through converted as well.
expect_bytes '\x81\x7C|-1234\n' 0 '\x81\x7C|\x81\xA21,234\n' \
    format --field 2 --delimiter '|' --input-encoding shift_jis --encoding shift_jis --triangle --comma
expect_bytes '\x81\x7C|-1234\n' 0 '\xEF\xBC\x8D|\xE2\x96\xB31,234\n' \
    format --field 2 --delimiter '|' --input-encoding shift_jis --triangle --comma
expect_bytes '\x8B\xE0\x8A\x7A\t\x81\xA2\x5C1,234\n' 0 '\x8B\xE0\x8A\x7A\t-1234\n' \
    format --field 2 --input formatted --input-encoding shift_jis --encoding shift_jis
expect_bytes 'x\t1234\n' 0 'x\t\x5C1,234\n' format --field 2 --encoding shift_jis --yen --comma

# Too long lines and records pass through unchanged with --field, and are reported.
{
    printf 'a\t1000\n'
    head -c 1048577 /dev/zero | tr '\0' 'x'
    printf '\tzz\r\nb\t2000\n'
} >"$work/long.tsv"
"$LUMONUM" format --field 2 --comma <"$work/long.tsv" >"$work/stdout" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
sed 's/\t1000$/\t1,000/; s/\t2000$/\t2,000/' "$work/long.tsv" >"$work/expected"
{ [ "$status" = 1 ] && cmp -s "$work/stdout" "$work/expected"; } ||
    fail "a long line with --field: status $status; $(cmp "$work/stdout" "$work/expected" 2>&1)"
expect_stderr 'format: line 2: longer than 1048576 bytes; passed through unchanged'
{
    printf 'a,1000\n"'
    for _ in $(seq 300); do
        head -c 4000 /dev/zero | tr '\0' 'y'
        printf '\r\n'
    done
    printf '",zz\nb,2000\n'
} >"$work/long.csv"
"$LUMONUM" format --csv --field 2 --yen <"$work/long.csv" >"$work/stdout" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
sed 's/^a,1000$/a,¥1000/; s/^b,2000$/b,¥2000/' "$work/long.csv" >"$work/expected"
{ [ "$status" = 1 ] && cmp -s "$work/stdout" "$work/expected"; } ||
    fail "a long CSV record: status $status; $(cmp "$work/stdout" "$work/expected" 2>&1)"
expect_stderr 'format: line 2: record longer than 1048576 bytes; passed through unchanged'

# Many lines across the reader's blocks: only field 3 changes, as awk changes it.
awk 'BEGIN {
    srand(11)
    for (i = 0; i < 200000; i++)
        printf "%d\titem %d\t%d\t%s\n", i, i % 97, int(rand() * 1000000), (i % 3 ? "x" : "")
}' >"$work/many.tsv"
awk -F'\t' -v OFS='\t' '{
    s = $3; out = ""
    while (length(s) > 3) { out = "," substr(s, length(s) - 2) out; s = substr(s, 1, length(s) - 3) }
    $3 = s out
    print
}' "$work/many.tsv" >"$work/expected"
"$LUMONUM" format --field 3 --comma <"$work/many.tsv" >"$work/stdout" 2>"$work/stderr"
status=$?
checks=$((checks + 1))
{ [ "$status" = 0 ] && cmp -s "$work/stdout" "$work/expected"; } ||
    fail "200000 lines: status $status; $(cmp "$work/stdout" "$work/expected" 2>&1 | head -n 1)"
finish
