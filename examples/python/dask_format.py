"""Formats a CSV of amounts on a dask.distributed cluster with lumonumber.format_many.

    python3 examples/python/dask_format.py [--rows N] [--workers N] [--scheduler ADDRESS]
                                           [--csv PATH] [--out DIRECTORY]

Writes a CSV of N amounts (1,000,000 by default) into a temporary folder, or reads the CSV that
--csv names (written there with N rows when it does not exist; an existing one with --rows is
an error, not silently reused), reads it as dask partitions, renders every amount in yen with
commas and the triangle for negatives on the workers (format_many in map_partitions), and checks
the result, row by row in input order, against the same rendering done in this process. Without
--scheduler a local cluster of --workers processes is started; with it, the code runs unchanged
on the cluster at ADDRESS (tcp://host:8786), whose workers need lumonumber installed and the CSV
at the same path (a shared or object-store path: name it with --csv). --out writes the formatted rows there in input
order, as part-00000.csv, part-00001.csv, ... (one file a partition; the names sort in input
order). Exits 1 when the results differ.
"""

import argparse
import random
import sys
import tempfile
import time
from pathlib import Path

import dask.dataframe as dd
import pandas as pd
from dask.distributed import Client, LocalCluster

from lumonumber import format_many

OPTIONS = dict(comma=True, yen=True, triangle=True)


def write_amounts(path: Path, rows: int, seed: int = 20240605) -> None:
    """A CSV of rows invoice lines: an id and an amount of 1 to 12 digits, some with cents."""
    rng = random.Random(seed)
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write("id,amount\n")
        for i in range(rows):
            value = rng.randrange(10 ** rng.randint(1, 12))
            sign = "-" if rng.random() < 0.1 and value else ""
            cents = f".{rng.randrange(100):02d}" if rng.random() < 0.3 else ""
            out.write(f"{i},{sign}{value}{cents}\n")


def format_partition(frame: pd.DataFrame) -> pd.DataFrame:
    """One partition: the amounts rendered in C++, the GIL released, on whichever worker.

    One thread: each worker process has one core of the cluster's plan (threads_per_worker=1).
    """
    shown = format_many(frame["amount"].to_numpy(), threads=1, **OPTIONS)
    return frame.assign(shown=pd.Series(shown, index=frame.index, dtype=object))


def read_amounts(csv, blocksize):
    # As text: the written digits are kept and nothing passes through float.
    return dd.read_csv(csv, dtype={"id": "int64", "amount": str}, blocksize=blocksize)


def format_on_cluster(client: Client, csv: str, blocksize: str = "4MB") -> pd.DataFrame:
    frame = read_amounts(csv, blocksize)
    meta = frame._meta.assign(shown=pd.Series(dtype=object))
    formatted = frame.map_partitions(format_partition, meta=meta)
    return client.compute(formatted).result()


def format_here(csv: str) -> pd.DataFrame:
    frame = pd.read_csv(csv, dtype={"id": "int64", "amount": str})
    return format_partition(frame)


def same_result(distributed: pd.DataFrame, single: pd.DataFrame) -> bool:
    """True when both hold the same rows in the same order (each partition's index starts at 0,
    so the indexes are not compared)."""
    return distributed.reset_index(drop=True).equals(single.reset_index(drop=True))


def write_partitions(frame: pd.DataFrame, out: Path, partitions: int) -> list:
    """The rows in input order as part-00000.csv, ...: one file a partition, at most as many
    files as rows. Returns the paths written."""
    out.mkdir(parents=True, exist_ok=True)
    frame = frame.reset_index(drop=True)
    count = max(1, min(partitions, len(frame)))
    bounds = [len(frame) * p // count for p in range(count + 1)]
    paths = []
    for p in range(count):
        path = out / f"part-{p:05d}.csv"
        frame.iloc[bounds[p] : bounds[p + 1]].to_csv(path, index=False, encoding="utf-8")
        paths.append(path)
    return paths


def run(csv: str, workers: int = 3, scheduler: str = None, blocksize: str = "4MB"):
    """Returns (distributed result, single-process result, partitions, seconds on the cluster)."""
    if scheduler:
        client = Client(scheduler)
        cluster = None
    else:
        cluster = LocalCluster(
            n_workers=workers, threads_per_worker=1, processes=True, dashboard_address=None
        )
        client = Client(cluster)
    try:
        partitions = read_amounts(csv, blocksize).npartitions
        start = time.perf_counter()
        distributed = format_on_cluster(client, csv, blocksize)
        seconds = time.perf_counter() - start
    finally:
        client.close()
        if cluster is not None:
            cluster.close()
    return distributed, format_here(csv), partitions, seconds


DEFAULT_ROWS = 1_000_000


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rows", type=int,
                        help=f"rows of the CSV written (default {DEFAULT_ROWS:,})")
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--scheduler", help="address of a running scheduler, tcp://host:8786")
    parser.add_argument("--csv", help="a CSV with the columns id and amount (written if absent)")
    parser.add_argument("--out", help="a directory for the formatted rows as CSV, in input order")
    args = parser.parse_args(argv)
    if args.rows is not None and args.rows < 1:
        parser.error("--rows must be at least 1")
    if args.csv and Path(args.csv).exists() and args.rows is not None:
        parser.error(f"--csv {args.csv} exists: leave out --rows to read it, or name a new file")

    with tempfile.TemporaryDirectory(prefix="dask_format-") as scratch:
        csv = Path(args.csv) if args.csv else Path(scratch) / "amounts.csv"
        if not csv.exists():
            write_amounts(csv, args.rows or DEFAULT_ROWS)
        distributed, single, partitions, seconds = run(str(csv), args.workers, args.scheduler)
    if args.out:
        write_partitions(distributed, Path(args.out), partitions)
    identical = same_result(distributed, single)
    print(
        f"{len(distributed)} amounts in {partitions} partitions formatted in {seconds:.2f} s; "
        f"{'identical to' if identical else 'DIFFERENT from'} the single-process result"
    )
    print(distributed.head(3).to_string(index=False))
    return 0 if identical else 1


if __name__ == "__main__":
    sys.exit(main())
