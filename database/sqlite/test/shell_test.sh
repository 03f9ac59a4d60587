#!/usr/bin/env bash
# The SQLite extension from the sqlite3 shell: `.load` finds it by its entry point, each query
# gives the library's result, and each fault is an error with the library's message.
#   bash database/sqlite/test/shell_test.sh BUILD_SQLITE_DIR
set -euo pipefail
dir="$1"
passed=0
failed=0

# check SQL EXPECTED: the shell's output (errors included) for one statement.
check() {
    local got
    got=$(cd "$dir" || exit 1; printf '.load ./lumonumber\n%s\n' "$1" | sqlite3 -batch 2>&1) || true
    if [ "$got" = "$2" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n  expected: %s\n  got:      %s\n' "$1" "$2" "$got"
    fi
}

check "SELECT lumo_format('-1234567.5', 'comma yen triangle decimals=0 round=half');" "△¥1,234,568"
check "SELECT lumo_format('19.90', '');" "19.90"
check "SELECT lumo_format(12345, 'kanji=financial');" "壱萬弐千参百四拾伍"
check "SELECT lumo_kanji('12345', 'receipt');" "金壱萬弐千参百四拾伍円也"
check "SELECT lumo_kanji('2026');" "二千二十六"
check "SELECT lumo_parse_formatted('△¥1,234.50');" "-1234.50"
check "SELECT lumo_add('0.1', '0.2'), lumo_sub('1', '0.9'), lumo_mul('1.08', '1980'), lumo_div('1', '3');" \
    "0.3|0.1|2138.4|0.333333333333333333"
check "SELECT lumo_round('1234.5678', 'half', 2), lumo_round('1234567', 'half', -3);" "1234.57|1235000"
check "SELECT lumo_sum(v) FROM (SELECT '0.1' AS v UNION ALL SELECT '0.2' UNION ALL SELECT NULL UNION ALL SELECT 3);" "3.3"
check "SELECT lumo_sum(v) IS NULL FROM (SELECT NULL AS v);" "1"
check "SELECT lumo_format(NULL, 'comma') IS NULL;" "1"

check "SELECT lumo_add('12abc', '1');" "Runtime error near line 2: lumonumber: unexpected character at byte 3 of '12abc'"
check "SELECT lumo_add(0.1, '1');" "Runtime error near line 2: lumonumber: a REAL is no exact decimal; pass the amount as TEXT"
check "SELECT lumo_div('5', '0');" "Runtime error near line 2: lumonumber: division by zero"
check "SELECT lumo_add('999999999999999998', '1');" "Runtime error near line 2: lumonumber: out of range (more than 18 integer digits)"
check "SELECT lumo_sub('1000000000000000', '999999999999999.999');" \
    "Runtime error near line 2: lumonumber: the operands need more than 18 digits at a common place count (alignment would cut digits)"
check "SELECT lumo_format('1', 'comma comas');" "Runtime error near line 2: lumonumber: unknown option \"comas\" at byte 7"
check "SELECT lumo_kanji('1', 'cursive');" "Runtime error near line 2: lumonumber: kanji: \"cursive\" is not plain, financial, digits or receipt"
check "SELECT lumo_round('1', 'nearest', 0);" "Runtime error near line 2: lumonumber: round: \"nearest\" is not floor, up or half"
check "SELECT lumo_sum(v) FROM (SELECT '1' AS v UNION ALL SELECT 'x');" "Runtime error near line 2: lumonumber: unexpected character at byte 1 of 'x'"

echo "sqlite3 shell: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
