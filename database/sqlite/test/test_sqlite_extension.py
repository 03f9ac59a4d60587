"""The SQLite extension from Python's sqlite3 module (Debian's /usr/bin/python3, whose module
can load extensions): exact sums where SQLite's own sum over REAL is not, the invoice report
of the README, and faults raised as sqlite3.OperationalError with the library's message.

    /usr/bin/python3 -m unittest database/sqlite/test/test_sqlite_extension.py
with LUMONUMBER_SQLITE_EXTENSION naming the built lumonumber.so (build/database/sqlite/).
"""
import os
import sqlite3
import unittest

EXTENSION = os.environ.get("LUMONUMBER_SQLITE_EXTENSION", "build/database/sqlite/lumonumber")


def connect():
    db = sqlite3.connect(":memory:")
    db.enable_load_extension(True)
    db.load_extension(EXTENSION)
    db.enable_load_extension(False)
    return db


class ExactSumTest(unittest.TestCase):
    def test_sum_of_tenths_is_exact_where_real_is_not(self):
        db = connect()
        db.execute("CREATE TABLE t (amount TEXT, real_amount REAL)")
        db.executemany("INSERT INTO t VALUES (?, ?)", [("0.1", 0.1)] * 1000 + [("0.2", 0.2)] * 7)
        exact, floating = db.execute("SELECT lumo_sum(amount), sum(real_amount) FROM t").fetchone()
        self.assertEqual(exact, "101.4")
        self.assertNotEqual(floating, 101.4)  # the float sum is off in its last bits

    def test_sum_skips_nulls_and_gives_null_for_no_rows(self):
        db = connect()
        self.assertEqual(
            db.execute("SELECT lumo_sum(v) FROM (SELECT '1.50' v UNION ALL SELECT NULL "
                       "UNION ALL SELECT 2)").fetchone(), ("3.5",))  # + trims zeros
        self.assertEqual(db.execute("SELECT lumo_sum(NULL)").fetchone(), (None,))


class InvoiceTest(unittest.TestCase):
    def test_invoice_report(self):
        db = connect()
        db.execute("CREATE TABLE invoice_lines (item TEXT, unit_price TEXT, quantity TEXT)")
        db.executemany("INSERT INTO invoice_lines VALUES (?, ?, ?)",
                       [("コピー用紙 A4", "498", "12"), ("ボールペン", "88.5", "15"),
                        ("値引き", "-1200", "1")])
        lines = db.execute(
            "SELECT item, lumo_format(lumo_mul(unit_price, quantity), "
            "'comma yen triangle decimals=0 round=half') FROM invoice_lines").fetchall()
        self.assertEqual(lines, [("コピー用紙 A4", "¥5,976"), ("ボールペン", "¥1,328"),
                                 ("値引き", "△¥1,200")])
        total = db.execute(
            "WITH s AS (SELECT lumo_sum(lumo_round(lumo_mul(unit_price, quantity), 'half', 0)) "
            "AS subtotal FROM invoice_lines), t AS (SELECT subtotal, "
            "lumo_round(lumo_mul(subtotal, '0.10'), 'floor', 0) AS tax FROM s) "
            "SELECT lumo_format(subtotal, 'comma yen'), lumo_format(tax, 'comma yen'), "
            "lumo_format(lumo_add(subtotal, tax), 'comma yen'), "
            "lumo_kanji(lumo_add(subtotal, tax), 'receipt') FROM t").fetchone()
        self.assertEqual(total, ("¥6,104", "¥610", "¥6,714", "金六千七百拾四円也"))


class IntegerTest(unittest.TestCase):
    def test_every_integer_of_18_digits_reads(self):
        db = connect()
        self.assertEqual(
            db.execute("SELECT lumo_format(999999999999999999, 'comma'), "
                       "lumo_sub(-999999999999999999, -1), lumo_round(123, 'half', -1)").fetchone(),
            ("999,999,999,999,999,999", "-999999999999999998", "120"))
        for value in (10**18, -10**18, 2**63 - 1):
            with self.subTest(value=value):
                with self.assertRaises(sqlite3.OperationalError) as caught:
                    db.execute("SELECT lumo_format(?, 'comma')", (value,)).fetchall()
                self.assertIn("integer of more than 18 digits", str(caught.exception))


class RoundPlacesTest(unittest.TestCase):
    def test_places_is_an_integer_or_a_text_of_one(self):
        db = connect()
        for places, expected in ((1, "1.3"), ("1", "1.3"), ("-1", "0"), ("+0", "1")):
            with self.subTest(places=places):
                self.assertEqual(db.execute("SELECT lumo_round('1.25', 'half', ?)",
                                            (places,)).fetchone(), (expected,))

    def test_other_places_are_refused(self):
        db = connect()
        for places in ("abc", "2x", "", " 1", "1.0", 1.9, b"\x01"):
            with self.subTest(places=places):
                with self.assertRaises(sqlite3.OperationalError) as caught:
                    db.execute("SELECT lumo_round('1.5', 'half', ?)", (places,)).fetchall()
                self.assertIn("places", str(caught.exception))


class FaultTest(unittest.TestCase):
    CASES = [
        ("SELECT lumo_add('1', '')", "no number at byte 1"),
        ("SELECT lumo_mul('123456789012345678', '10')", "out of range"),
        ("SELECT lumo_div('1', 0)", "division by zero"),
        ("SELECT lumo_format('1', 'decimals=x')", 'decimals: "x"'),
        ("SELECT lumo_format('-1', 'kanji=receipt')", "receipt style"),
        ("SELECT lumo_parse_formatted('1,23')", "commas not between groups"),
        ("SELECT lumo_sum(v) FROM (SELECT '0.001' v UNION ALL SELECT '1000000000000000')",
         "cut digits"),
        # A text is read to its end, past a zero byte.
        ("SELECT lumo_format('1', cast(x'636f6d6d6100626f677573' as text))",
         'unknown option "comma\\x00bogus"'),
        ("SELECT lumo_kanji('1', cast(x'706c61696e0078' as text))", 'kanji: "plain\\x00x"'),
        ("SELECT lumo_round('1', cast(x'68616c660078' as text), 0)", 'round: "half\\x00x"'),
    ]

    def test_each_fault_is_an_error_with_the_library_message(self):
        db = connect()
        for sql, message in self.CASES:
            with self.subTest(sql=sql):
                with self.assertRaises(sqlite3.OperationalError) as caught:
                    db.execute(sql).fetchall()
                self.assertIn(message, str(caught.exception))

    def test_a_message_quotes_a_short_prefix_in_utf8(self):
        db = connect()
        for value, quoted in (
                (b"1\xff2", "'1\\xFF2'"),
                ("１２\\", "'１２\\\\'"),
                ("x" * 10_000_000, "'" + "x" * 40 + "...'"),
                ("1" + "あ" * 20, "'1" + "あ" * 13 + "...'")):
            with self.subTest(quoted=quoted):
                with self.assertRaises(sqlite3.OperationalError) as caught:
                    db.execute("SELECT lumo_add(cast(? AS text), '1')", (value,)).fetchall()
                self.assertTrue(str(caught.exception).endswith(" of " + quoted),
                                str(caught.exception))


if __name__ == "__main__":
    unittest.main()
