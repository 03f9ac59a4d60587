"""Speed of the PostgreSQL extension against numeric, on a running server with the extension
installed; psql must be on the PATH.

    python3 database/bench/pg_bench.py --host SOCKET_DIR --port PORT [--rows 10000000]
        [--repeat 5] [--attempts 3] [--check]

Loads ROWS amounts (two decimals, the last one never 0, a tenth of them negative, up to
999,999,999.99) into a numeric table and the same values into a lumonumber table of a fresh
database lumonumber_bench, then times, best of REPEAT runs interleaved:

- sum(x) over each table without parallel workers (one process);
- sum(x) over the lumonumber table with 4 parallel workers, the leader taking no part
  (parallel_leader_participation off), against the same sum in one process: 4 processes
  scan against 1. The plan is forced with parallel_setup_cost, parallel_tuple_cost and
  min_parallel_table_scan_size at 0. (A plan of one worker without the leader is the serial
  plan plus a Gather: the planner does not choose it.)
- sum(length(lumo_format(x, 'comma'))) over the lumonumber table against
  sum(length(to_char(x::numeric, 'FM999,999,999,999,990.99'))) over the same table: the text of
  each amount from the same column, the way to_char gets one of a lumonumber; and, for what a
  numeric table costs, sum(length(to_char(x, ...))) over the numeric one (no target);
- count(x) over the lumonumber table in one process and with 4 workers, the server's scan with a
  transition that only counts (no target): beside the ratios, two bounds, numeric's sum against
  that scan (what a sum costing nothing beyond count would reach) and the scan's own gain from
  4 workers.

Before timing, every total must be the same (as numeric), EXPLAIN must show the workers
launched, and the two texts must be the same on every row. With --check, a ratio below its
target is measured again up to ATTEMPTS times in all (timings on a shared machine are noisy),
and the script exits with status 1 when it is still below. Prints one line per row and per
ratio; exits 2 when a comparison fails.
"""
import argparse
import re
import subprocess
import sys

DATABASE = "lumonumber_bench"
TO_CHAR_PATTERN = "FM999,999,999,999,990.99"

SERIAL = "SET max_parallel_workers_per_gather = 0;"
PARALLEL = ("SET parallel_setup_cost = 0; SET parallel_tuple_cost = 0; "
            "SET min_parallel_table_scan_size = 0; SET parallel_leader_participation = off; "
            "SET max_parallel_workers_per_gather = {workers};")

# label: (settings, query)
ROWS = {
    "sum numeric": (SERIAL, "SELECT sum(x) FROM amounts_numeric"),
    "sum lumonumber": (SERIAL, "SELECT sum(x) FROM amounts_lumo"),
    "sum lumonumber, 4 workers": (PARALLEL.format(workers=4), "SELECT sum(x) FROM amounts_lumo"),
    "to_char numeric": (SERIAL, "SELECT sum(length(to_char(x, '%s'))) FROM amounts_numeric"
                        % TO_CHAR_PATTERN),
    "to_char lumonumber::numeric": (SERIAL, "SELECT sum(length(to_char(x::numeric, '%s'))) "
                                    "FROM amounts_lumo" % TO_CHAR_PATTERN),
    "lumo_format lumonumber": (SERIAL, "SELECT sum(length(lumo_format(x, 'comma'))) "
                               "FROM amounts_lumo"),
    # What the server's scan costs with a transition that only counts: no target, the bounds
    # below.
    "count lumonumber": (SERIAL, "SELECT count(x) FROM amounts_lumo"),
    "count lumonumber, 4 workers": (PARALLEL.format(workers=4), "SELECT count(x) FROM amounts_lumo"),
}

# (name, faster row, slower row, target): the slower row's time over the faster one's.
TARGETS = [
    ("sum: lumonumber against numeric", "sum lumonumber", "sum numeric", 2.0),
    ("sum: 4 workers against one process", "sum lumonumber, 4 workers", "sum lumonumber", 3.0),
    ("format: lumo_format against to_char(x::numeric)", "lumo_format lumonumber",
     "to_char lumonumber::numeric", 3.0),
]

# (name, faster row, slower row): ratios printed without a target. The first is what a sum of
# lumonumber would reach against numeric if its adding cost nothing beyond count's; the second
# how the scan alone gains from 4 workers.
BOUNDS = [
    ("bound: numeric sum against the scan alone", "count lumonumber", "sum numeric"),
    ("bound: the scan alone, 4 workers against one", "count lumonumber, 4 workers",
     "count lumonumber"),
]


class Server:
    def __init__(self, host, port, user):
        self.base = ["psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", host, "-p", str(port),
                     "-U", user]

    def run(self, script, database=DATABASE):
        done = subprocess.run(self.base + ["-d", database, "-At"], input=script, text=True,
                              capture_output=True)
        if done.returncode != 0:
            raise RuntimeError("psql failed:\n" + done.stderr)
        return done.stdout

    def value(self, query, database=DATABASE):
        return self.run(query + ";\n", database).strip()


def load(server, rows):
    server.run("DROP DATABASE IF EXISTS %s;\nCREATE DATABASE %s;\n" % (DATABASE, DATABASE),
               "postgres")
    server.run(f"""
CREATE EXTENSION lumonumber;
CREATE TABLE amounts_numeric AS
    SELECT (CASE WHEN i % 10 = 0 THEN -1 ELSE 1 END
            * (((i * 2654435761) % 10000000000) * 10 + 1 + i % 9) / 100.0)::numeric(14, 2) AS x
    FROM generate_series(1::bigint, {rows}) AS i;
CREATE TABLE amounts_lumo AS SELECT x::lumonumber AS x FROM amounts_numeric;
VACUUM ANALYZE amounts_numeric;
VACUUM ANALYZE amounts_lumo;
""")


def compare_results(server, rows):
    """The comparisons each timed row must pass first; a list of the failures."""
    failures = []
    totals = {label: server.value(settings + "SELECT s::numeric FROM (%s) AS q(s)" % query)
              for label, (settings, query) in ROWS.items() if label.startswith("sum")}
    if len(set(totals.values())) != 1:
        failures.append("the totals differ: %s" % totals)
    print("total of %d rows: %s" % (rows, totals["sum numeric"]))
    for label, workers in (("sum lumonumber", 0), ("sum lumonumber, 4 workers", 4)):
        settings, query = ROWS[label]
        plan = server.run(settings + "EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF) " + query + ";\n")
        found = re.search(r"Workers Launched: (\d+)", plan)
        launched = int(found.group(1)) if found else 0
        if launched != workers:
            failures.append("%s: EXPLAIN shows other than %d workers launched:\n%s"
                            % (label, workers, plan))
    # The lumonumber table holds x::lumonumber of the numeric one's rows: the texts are
    # compared over those casts row by row, and over the lumonumber table itself through the
    # cast that the timed peer takes.
    for table, ours, theirs in (("amounts_numeric", "x::lumonumber", "x"),
                                ("amounts_lumo", "x", "x::numeric")):
        differing = server.value(
            "SELECT count(*) FROM %s WHERE lumo_format(%s, 'comma') IS DISTINCT FROM "
            "to_char(%s, '%s')" % (table, ours, theirs, TO_CHAR_PATTERN))
        if differing != "0":
            failures.append("lumo_format(%s) and to_char(%s) over %s: the texts of %s of %d "
                            "rows differ" % (ours, theirs, table, differing, rows))
        else:
            print("lumo_format(%s) and to_char(%s) over %s: the same text on all %d rows"
                  % (ours, theirs, table, rows))
    return failures


def time_rows(server, labels, repeat):
    """Best time in ms of each row over repeat rounds, each round running every row once."""
    script = ["\\timing on"]
    for _ in range(repeat):
        for label in labels:
            settings, query = ROWS[label]
            script += ["RESET ALL;", settings, "\\echo @" + label, query + ";"]
    best = {}
    label = None
    for line in server.run("\n".join(script) + "\n").splitlines():
        if line.startswith("@"):
            label = line[1:]
        elif line.startswith("Time: ") and label is not None:
            ms = float(line.split()[1])
            best[label] = min(best.get(label, ms), ms)
            label = None
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", required=True)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--user", default="postgres")
    parser.add_argument("--rows", type=int, default=10_000_000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--attempts", type=int, default=3)
    parser.add_argument("--check", action="store_true", help="fail when a target is missed")
    args = parser.parse_args()

    server = Server(args.host, args.port, args.user)
    load(server, args.rows)
    failures = compare_results(server, args.rows)
    if failures:
        print("\n".join(failures))
        return 2
    time_rows(server, list(ROWS), 1)  # warm-up: the tables into the server's buffers

    missed = []
    for attempt in range(1, args.attempts + 1):
        best = time_rows(server, list(ROWS), args.repeat)
        print("attempt %d, best of %d, %d rows:" % (attempt, args.repeat, args.rows))
        for label in ROWS:
            print("  %-30s %9.1f ms  %6.1f ns a row"
                  % (label, best[label], best[label] * 1e6 / args.rows))
        missed = []
        for name, faster, slower, target in TARGETS:
            ratio = best[slower] / best[faster]
            met = ratio >= target
            print("  %-50s %5.2f x (target %.1f: %s)"
                  % (name, ratio, target, "met" if met else "missed"))
            if not met:
                missed.append(name)
        for name, faster, slower in BOUNDS:
            print("  %-50s %5.2f x (no target)" % (name, best[slower] / best[faster]))
        if not missed or not args.check:
            break
    if missed and args.check:
        print("targets missed after %d attempts: %s" % (args.attempts, ", ".join(missed)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
