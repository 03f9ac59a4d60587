#!/usr/bin/env bash
# The invoice example prints its table exactly: amounts, tax rounded down, total, alignment.
#   invoice_test.sh INVOICE EXPECTED
set -u
actual="$(mktemp)"
trap 'rm -f "$actual"' EXIT
"$1" >"$actual"
status=$?
if [ "$status" != 0 ]; then
    echo "FAIL: the invoice example exited with status $status"
    exit 1
fi
if ! diff -u "$2" "$actual"; then
    echo "FAIL: the invoice example printed another table"
    exit 1
fi
echo "invoice_test.sh: the table matches"
