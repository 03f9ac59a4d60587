"""Benchmark of format_many(values, comma=True) against Python's decimal and against lumonum.

    python3 python/bench/bench_format.py [--lumonum PATH] [--count N] [--repeat R]
                                         [--require decimal|lumonum]... [--retries N]

Generates N (default 1,000,000) integer amounts of 1 to 12 digits, a tenth of them negative,
as the text lines that a file or a CSV column gives, and times, best of R runs:

  format_many      format_many(values, comma=True) on the list of str: a list of str
  bytes output     format_many(values, comma=True, output="bytes"): a NumPy bytes array
  decimal loop     [format(Decimal(x), ",") for x in values]
  lumonum          lumonum format --comma, reading the same lines from a file, writing a file

and, for comparison only, both calls on one thread (threads=1), format_many on the same
amounts as a list of int and as a NumPy int64 array, and on the amounts in hundredths as floats
(a float64 array, read by the shortest text that gives each float back, to objects and to
bytes; a list of float; the float64 array with float="binary"), checked against format_many of
the floats' repr texts (of Number.from_float(x, binary=True) for the binary row). Before timing, every row's output is
checked against format_many's: a row that gives other texts does not run and says why. Prints
the times per value and the ratios; the targets are format_many at least 20 times as fast as
the decimal loop (the bytes output, whose texts are made without a Python object each, with
the threads the machine gives), and at most 3 times lumonum's time per value (the list of str).
The exit status is 1 when a target named by --require is missed (or its row could not run) in
every one of 1 + --retries measurements.
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile
import time
from decimal import Decimal
from pathlib import Path

from lumonumber import Number, format_many

ROOT = Path(__file__).resolve().parents[2]
DECIMAL_TARGET = 20.0  # format_many at least this many times as fast as the decimal loop
LUMONUM_TARGET = 3.0  # format_many at most this many times lumonum's time per value


def amounts(count, seed=20240605):
    rng = random.Random(seed)
    values = []
    for _ in range(count):
        value = rng.randrange(10 ** rng.randint(1, 12))
        values.append(str(-value if value and rng.random() < 0.1 else value))
    return values


def shortest_text(value):
    """repr of a float without the ".0" that marks a float: the digits a writer wrote."""
    text = repr(value)
    return text[:-2] if text.endswith(".0") else text


def best_of(repeat, job):
    """The shortest of `repeat` runs of job() in seconds, and job's last result."""
    best, result = float("inf"), None
    for _ in range(repeat):
        result = None  # the previous result is freed outside the timing
        start = time.perf_counter()
        result = job()
        best = min(best, time.perf_counter() - start)
    return best, result


def as_list(result):
    """A list, or a NumPy array's items as a list."""
    return result.tolist() if hasattr(result, "tolist") else list(result)


def find_lumonum(given):
    candidates = [given, os.environ.get("LUMONUM")] + [
        str(ROOT / "build" / name / "tools" / "lumonum")
        for name in ("py-lumonum", "release", "bench", "dev")
    ]
    for candidate in candidates:
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def time_lumonum(lumonum, lines_path, out_path, repeat):
    def job():
        with open(lines_path, "rb") as source, open(out_path, "wb") as sink:
            subprocess.run([lumonum, "format", "--comma"], stdin=source, stdout=sink, check=True)

    seconds, _ = best_of(repeat, job)
    return seconds, Path(out_path).read_text(encoding="utf-8").splitlines()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lumonum", help="the lumonum binary (default: $LUMONUM, then build/)")
    parser.add_argument("--count", type=int, default=1_000_000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--require", action="append", default=[], choices=("decimal", "lumonum"),
                        help="exit 1 when this target is missed (may be repeated)")
    parser.add_argument("--retries", type=int, default=1,
                        help="measure again up to this many times while a required target is "
                             "missed (a shared machine's noise), default 1")
    args = parser.parse_args(argv)

    values = amounts(args.count)
    for attempt in range(1 + max(0, args.retries)):
        if attempt:
            print(f"\nmeasuring again ({attempt} of {args.retries}): a required target was missed")
        failed = measure(args, values)
        if not failed:
            return 0
    return 1


def measure(args, values):
    """One measurement of every row; the required targets missed."""
    count = len(values)
    per_value = lambda seconds: seconds / count * 1e9  # noqa: E731

    threads = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    ours_seconds, ours = best_of(args.repeat, lambda: format_many(values, comma=True))
    print(f"amounts:          {count:,} integers of 1 to 12 digits, comma=True; "
          f"{threads} processors")
    print(f"format_many:      {ours_seconds:.3f} s  ({per_value(ours_seconds):.0f} ns a value)")

    import numpy

    missed = []
    encoded = [text.encode("ascii") for text in ours]
    # A run takes milliseconds, so it is given more runs than the others against the noise of
    # a shared machine.
    bytes_seconds, result = best_of(
        3 * args.repeat, lambda: format_many(values, comma=True, output="bytes")
    )
    if result.tolist() != encoded:
        print("bytes output:     its texts differ from format_many's")
        missed.append("decimal")
    print(f"bytes output:     {bytes_seconds:.3f} s  ({per_value(bytes_seconds):.0f} ns a value)")

    integers = [int(v) for v in values]
    array = numpy.array(integers, dtype=numpy.int64)
    floats = [value / 100 for value in integers]
    float_array = numpy.array(floats)
    # The floats as repr writes them (without the ".0" that only marks a float), rendered from
    # text; and as the library's binary conversion gives them.
    float_texts = format_many([shortest_text(value) for value in floats], comma=True)
    binary_texts = format_many([Number.from_float(value, binary=True) for value in floats],
                               comma=True)
    float_bytes = [text.encode("ascii") for text in float_texts]
    for name, data, options, expected in (
        ("  one thread", values, dict(threads=1), ours),
        ("  bytes, one thread", values, dict(threads=1, output="bytes"), encoded),
        ("  from int", integers, {}, ours),
        ("  from int64", array, {}, ours),
        ("  int64 to bytes", array, dict(output="bytes"), encoded),
        ("  from float64", float_array, {}, float_texts),
        ("  float64 to bytes", float_array, dict(output="bytes"), float_bytes),
        ("  from float", floats, {}, float_texts),
        ("  float64, binary", float_array, dict(float="binary"), binary_texts),
    ):
        first = format_many(data, comma=True, **options)
        if as_list(first) != expected:
            print(f"{name + ':':22}not run: its texts differ from those expected")
            continue
        first = None
        seconds, result = best_of(
            args.repeat, lambda data=data, options=options: format_many(data, comma=True, **options)
        )
        same = as_list(result) == expected
        print(f"{name + ':':22}{seconds:.3f} s  ({per_value(seconds):.0f} ns a value)"
              f"{'' if same else '  OUTPUT DIFFERS'}")

    sample = values[: min(count, 20000)]
    if [format(Decimal(x), ",") for x in sample] != ours[: len(sample)]:
        print("decimal loop:     not run: its texts differ from format_many's")
        missed.append("decimal")
    else:
        decimal_seconds, _ = best_of(
            max(1, args.repeat // 2), lambda: [format(Decimal(x), ",") for x in values]
        )
        ratio = decimal_seconds / bytes_seconds
        met = ratio >= DECIMAL_TARGET
        print(f"decimal loop:     {decimal_seconds:.3f} s  ({per_value(decimal_seconds):.0f} ns a "
              f"value); format_many is {ratio:.1f} times as fast with the bytes output (target "
              f"{DECIMAL_TARGET:.0f}: {'met' if met else 'MISSED'}), "
              f"{decimal_seconds / ours_seconds:.1f} times with the list of str")
        if not met and "decimal" not in missed:
            missed.append("decimal")

    lumonum = find_lumonum(args.lumonum)
    if lumonum is None:
        print("lumonum:          not run: no lumonum binary (build it or pass --lumonum)")
        missed.append("lumonum")
    else:
        with tempfile.TemporaryDirectory() as work:
            lines = Path(work) / "amounts.txt"
            lines.write_text("\n".join(values) + "\n", encoding="utf-8")
            lumonum_seconds, output = time_lumonum(lumonum, lines, Path(work) / "out.txt",
                                                   args.repeat)
        if output != ours:
            print("lumonum:          not run: its output differs from format_many's")
            missed.append("lumonum")
        else:
            ratio = ours_seconds / lumonum_seconds
            met = ratio <= LUMONUM_TARGET
            print(f"lumonum:          {lumonum_seconds:.3f} s  ({per_value(lumonum_seconds):.0f} "
                  f"ns a value, {lumonum}); format_many takes {ratio:.2f} times its time "
                  f"(target at most {LUMONUM_TARGET:.0f}: {'met' if met else 'MISSED'})")
            if not met:
                missed.append("lumonum")

    failed = [name for name in missed if name in args.require]
    if missed:
        print(f"targets missed: {', '.join(missed)}"
              f"{'' if failed else ' (not required in this run)'}")
    return failed


if __name__ == "__main__":
    sys.exit(main())
