#!/usr/bin/env bash
# shellcheck disable=SC2016 # the $N of --expr are lumonum's fields, never the shell's
# lumonum on exported tables: sum of fields (by number or header name, per --group-by key),
# calc --expr over the fields of each line, empty cells, -d and -f, --header alone, and the
# input encoding checked and converted.
source "$(dirname "$0")/cli_lib.sh"

sales='品名,数量,単価\nペン,3,120.5\n"ノート, A4",2,98\n消しゴム,,50\nペン,1,120.5\n'

# sum: exact totals, one line per field; with --header the field's name first.
expect_input '1\t10.25\n2\t0.75\n' 0 '3\n11' sum -f 1,2
expect_input 'a;1\nb;2\n' 0 '3' sum -d ';' -f 2
expect_input "$sales" 0 '数量,単価\n6,389' sum --csv --header -f 数量,単価
expect_input 'a\tb\n1\t2\n' 0 'b\t2\na\t1' sum --header -f b,a
expect_input "$sales" 0 '品名,数量,単価\nペン,4,241\n"ノート, A4",2,98\n消しゴム,0,50' \
    sum --csv --header -f 2-3 --group-by 品名
expect_input "$sales" 0 '品名,数量\nペン,4\n"ノート, A4",2\n消しゴム,0' \
    sum --csv --header -f 数量 --group-by 1
expect_input '1000\n2000.5\n' 0 '¥3,000.5' sum -f 1 --yen --comma
# 0.1 added ten times is 1, exactly.
expect_input '0.1\n0.1\n0.1\n0.1\n0.1\n0.1\n0.1\n0.1\n0.1\n0.1\n' 0 '1' sum -f 1
# Empty cells add nothing unless --empty says otherwise; bad ones are reported.
expect_input '1\n\n 2\n' 0 '3' sum -f 1
expect_input '1\n\n2\n' 1 '3' sum -f 1 --empty error
expect_stderr 'sum: line 2, field 1 "": no number (empty text)'
expect_input '1\nx\n2\n' 1 '3' sum -f 1
expect_stderr 'sum: line 2, field 1 "x": unexpected character'
expect_input '1\t2\n3\n' 1 '4\n2' sum -f 1,2
expect_stderr 'sum: line 2: no field 2 (the line has 1)'
# The limits: a total beyond 18 digits is flagged, a value cut in its alignment reported.
expect_input '999999999999999999\n1\n' 3 '1000000000000000000' sum -f 1
expect_stderr 'sum: field 1: warning: the result reached the 18-digit limit'
expect_input '1000000000000000\n0.001\n' 3 '1000000000000000' sum -f 1
expect_stderr 'sum: field 1: warning: adding line 2 cut digits off the total or the value'
expect_input 'a\n1\n' 2 '<none>' sum --header -f 合計
expect_stderr 'sum: no field of the header line is named "合計"'

# calc --expr: fields by name or $N; --append adds the result as a last field.
expect_input "$sales" 0 '品名,数量,単価,金額\nペン,3,120.5,361.5\n"ノート, A4",2,98,196\n消しゴム,,50,\nペン,1,120.5,120.5' \
    calc --csv --header --expr '数量 * 単価' --append 金額
expect_input "$sales" 0 '361.5\n196\n\n120.5' calc --csv --header --expr '$2 * $3'
expect_input 'q,p\n3,"1,000"\n' 0 'q,p,amount\n3,"1,000","3,000"' \
    calc --csv --header --input formatted --expr 'q * p' --append amount --comma
expect_input '3\t0.5\n2\tx\n' 1 '1.5\n' calc --expr '$1 * $2'
expect_stderr 'calc: line 2: field 2 "x": unexpected character'
expect_input '3\t0\n' 1 '' calc --expr '$1 / $2'
expect_stderr 'calc: line 1: division by zero at byte 4 of --expr'
expect_input 'a\n1\n' 1 '' calc --header --expr 'b + 1'
expect_stderr 'no field of the header line is named "b"'
expect_input '1000000000000000\t999999999999999.999\n' 3 '0.01' calc --expr '$1 - $2'
expect_stderr "calc: line 1: warning: the '-' at byte 4 cut digits off an operand"
expect_error 2 'option --expr reads standard input: give no EXPRESSION after calc' calc --expr '$1' 5

# format: fields named by the header line; --header alone is one line.
expect_input 'id,amount\n1,-1500\n' 0 'id,amount\n1,"△¥1,500"' \
    format --csv --header --field amount --triangle --yen --comma
expect_input 'id\tamount\n1\t2500\n' 0 'id\tamount\n1\t2,500' format --header -f amount --comma
expect_input 'a\n1\n' 2 '<none>' format --csv --header --field total
expect_stderr 'format: --field: no field of the header line is named "total"'
expect_input 'x\n1000\n' 0 'x\n1,000' format --header --comma

# The bytes passed through are checked in the input encoding and converted to the output's.
expect_bytes '\x8e\x52\x93\x63,-1234\r\n' 1 '\r\n' format --csv --field 2 --comma --yen --triangle
expect_stderr 'format: line 1: not UTF-8 at byte 1 (0x8E); it reads as Shift_JIS: try --input-encoding shift_jis'
expect_bytes '\x8e\x52\x93\x63,-1234\r\n' 0 '山田,"△¥1,234"\r\n' \
    format --csv --field 2 --comma --yen --triangle --input-encoding shift_jis
expect_bytes '山田,-1234\n' 0 '\x8e\x52\x93\x63,\x81\xa21234\n' \
    format --csv --field 2 --triangle --encoding shift_jis
expect_bytes '\x8e\x52\x93\x63,-1234\n' 0 '\x8e\x52\x93\x63,\x81\xa21234\n' \
    format --csv --field 2 --triangle --input-encoding sjis --encoding cp932
expect_bytes 'é,1\n' 1 '?,1\n' format --csv --field 2 --encoding shift_jis
expect_stderr 'has no Shift_JIS code'
# A Shift_JIS delimiter that can be the second byte of a character is refused with --csv.
expect_error 2 'take a delimiter below 0x40' sum --csv -d '|' -f 2 --input-encoding shift_jis
expect_bytes '\x81\x7c|1\n' 0 '1\n' sum -d '|' -f 2 --input-encoding shift_jis
# Long columns go the quick way (fields split in the block, digits added by column): their
# totals and messages must be the ones of the same lines read record by record, which a quoted
# CSV field forces; and where the total fits 18 digits, the exact sum of Python's decimal
# module. Every line has a character beyond ASCII, and a few lines are no UTF-8 at all (each
# reported and left out); the large set reaches the limit, with the warnings it gives.
if command -v python3 >/dev/null; then
    python3 - "$work" <<'PY'
import random
import sys
from decimal import Decimal

random.seed(24)
shapes = {
    "fits": ["9.999", "-9.999", "99999999", "-99999999.999", "0.5", "12", "-0.001",
             "1234.5678", "+3", "", "1e3", "7.", ".5", "00012.30"],
    "large": ["999999999999", "-999999999999.999", "99999999999999999", "0.001", "5"],
    # Every line a column's worth of nines: the 16-bit sums must move on before they overflow.
    "nines": ["9.999", "99.999", "999999.999", "-0.999"],
}
for set_name, choices in shapes.items():
    quick, slow = [], []
    total = Decimal(0)
    for i in range(60000):
        amount = random.choice(choices) if i % 7 else f"{random.randint(-10**9, 10**9)}.{i % 100:02d}"
        name = "\u5c71\u7530" if i % 1000 else "\udcff"  # 山田, or a lone byte 0xFF
        quick.append(f"{i},{name},{amount},x\n")
        # Quoted where valid: those lines take the record reader (the others do anyway).
        slow.append(f'{i},"{name}",{amount},x\n' if i % 1000 else quick[-1])
        if name == "\udcff":
            continue
        # '+3', '7.' and '.5' take the record by record way and are read there; '1e3' is a
        # fault, and an empty cell adds nothing.
        if amount and "e" not in amount:
            total += Decimal(amount)
    for path, lines in (("quick", quick), ("slow", slow)):
        with open(f"{sys.argv[1]}/{set_name}-{path}.csv", "w", errors="surrogateescape") as out:
            out.write("".join(lines))
    open(f"{sys.argv[1]}/{set_name}-exact.txt", "w").write(str(total))
PY
    for set in fits large nines; do
        for mode in "--csv" "-d ,"; do
            # shellcheck disable=SC2086 # two words: the option and its value
            "$LUMONUM" sum $mode -f 3 <"$work/$set-quick.csv" >"$work/quick.out" 2>"$work/quick.err"
            echo "$?" >>"$work/quick.out"
            "$LUMONUM" sum --csv -f 3 <"$work/$set-slow.csv" >"$work/slow.out" 2>"$work/slow.err"
            echo "$?" >>"$work/slow.out"
            checks=$((checks + 1))
            if ! cmp -s "$work/quick.out" "$work/slow.out" || ! cmp -s "$work/quick.err" "$work/slow.err"; then
                fail "sum $mode ($set): the quick path differs from record by record"
            fi
            checks=$((checks + 1))
            if [ "$set" != large ] && ! python3 -c 'import sys; from decimal import Decimal as D
sys.exit(D(open(sys.argv[1]).read()) != D(open(sys.argv[2]).readline()))' \
                "$work/$set-exact.txt" "$work/quick.out"; then
                fail "sum $mode: $(head -n 1 "$work/quick.out") is not the exact total $(cat "$work/$set-exact.txt")"
            fi
            if [ "$set" = large ]; then
                checks=$((checks + 1))
                grep -q 'warning' "$work/quick.err" || fail "sum $mode: the large set gave no warning"
            fi
        done
    done
fi
finish
