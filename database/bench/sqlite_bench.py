"""lumo_sum of the SQLite extension against SQLite's sum over REAL: exactness, then speed.

    /usr/bin/python3 database/bench/sqlite_bench.py EXTENSION [ROWS] [REPEAT]

EXTENSION names the built lumonumber.so (build/database/sqlite/lumonumber); Debian's python3
is needed, as its sqlite3 module can load extensions. Fills an in-memory table with ROWS
amounts (1,000,000 by default; two decimals, a tenth negative) as TEXT, as REAL and as
INTEGER cents, checks lumo_sum against the exact total (Python's Decimal), prints what sum
over REAL gives instead, then the best of REPEAT (5) timings of each sum. Exits 1 when lumo_sum
is not exact or when sum over REAL is (then the table shows nothing).
"""
import decimal
import sqlite3
import sys
import time


def amounts(rows):
    for i in range(1, rows + 1):
        cents = (i * 2654435761) % 100_000_000 * 10 + 1 + i % 9
        yield -cents if i % 10 == 0 else cents


def main():
    extension = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    repeat = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    db = sqlite3.connect(":memory:")
    db.enable_load_extension(True)
    db.load_extension(extension)
    db.enable_load_extension(False)
    db.execute("CREATE TABLE t (amount TEXT, real_amount REAL, cents INTEGER)")
    texts = []
    for cents in amounts(rows):
        text = str(decimal.Decimal(cents).scaleb(-2))
        texts.append(text)
        db.execute("INSERT INTO t VALUES (?, ?, ?)", (text, float(text), cents))
    exact = sum(decimal.Decimal(text) for text in texts)

    queries = {
        "lumo_sum(amount TEXT)": "SELECT lumo_sum(amount) FROM t",
        "sum(real_amount REAL)": "SELECT sum(real_amount) FROM t",
        "sum(cents INTEGER)": "SELECT sum(cents) FROM t",
    }
    results = {label: db.execute(query).fetchone()[0] for label, query in queries.items()}
    print("%d rows, exact total %s" % (rows, exact))
    for label, result in results.items():
        print("  %-24s gives %r" % (label, result))
    failed = False
    # lumo_sum trims trailing zeros, as the library's + does: compare as decimals.
    if decimal.Decimal(results["lumo_sum(amount TEXT)"]) != exact:
        print("lumo_sum is not exact")
        failed = True
    if decimal.Decimal(results["sum(real_amount REAL)"]) == exact:
        print("sum over REAL is exact on these rows: they show no difference")
        failed = True
    if failed:
        return 1

    best = {}
    for _ in range(repeat):
        for label, query in queries.items():
            start = time.perf_counter()
            db.execute(query).fetchone()
            elapsed = time.perf_counter() - start
            best[label] = min(best.get(label, elapsed), elapsed)
    print("best of %d:" % repeat)
    for label, seconds in best.items():
        print("  %-24s %8.1f ms  %6.1f ns a row" % (label, seconds * 1e3, seconds * 1e9 / rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
