"""Formats a CSV of amounts on a dask.distributed cluster with lumonumber.format_many.

    python3 examples/python/dask_format.py [--rows N] [--workers N] [--scheduler ADDRESS]
                                           [--csv PATH] [--out DIRECTORY]

Writes a CSV of N amounts (1,000,000 by default) unless --csv names one, reads it as dask
partitions, renders every amount in yen with commas and the triangle for negatives on the
workers (format_many in map_partitions), and checks the result against the same rendering
done in this process. Without --scheduler a local cluster of --workers processes is started;
with it, the code runs unchanged on the cluster at ADDRESS (tcp://host:8786), whose workers need
lumonumber installed and the CSV at the same path (a shared or object-store path). --out writes
the formatted partitions as CSV files there. Exits 1 when the results differ.
"""

import argparse
import random
import sys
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
    distributed = distributed.sort_values("id").reset_index(drop=True)
    single = single.sort_values("id").reset_index(drop=True)
    return distributed.equals(single)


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


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--scheduler", help="address of a running scheduler, tcp://host:8786")
    parser.add_argument("--csv", help="a CSV with the columns id and amount (written if absent)")
    parser.add_argument("--out", help="a directory for the formatted partitions as CSV")
    args = parser.parse_args(argv)

    csv = Path(args.csv or "amounts.csv")
    if not csv.exists():
        write_amounts(csv, args.rows)
    distributed, single, partitions, seconds = run(str(csv), args.workers, args.scheduler)
    if args.out:
        Path(args.out).mkdir(parents=True, exist_ok=True)
        dd.from_pandas(distributed, npartitions=partitions).to_csv(
            str(Path(args.out) / "part-*.csv"), index=False, encoding="utf-8"
        )
    identical = same_result(distributed, single)
    print(
        f"{len(distributed)} amounts in {partitions} partitions formatted in {seconds:.2f} s; "
        f"{'identical to' if identical else 'DIFFERENT from'} the single-process result"
    )
    print(distributed.head(3).to_string(index=False))
    return 0 if identical else 1


if __name__ == "__main__":
    sys.exit(main())
