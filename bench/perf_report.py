#!/usr/bin/env python3
"""The performance document and its chart from one lumonumber_bench run.

    lumonumber_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \\
        --benchmark_report_aggregates_only=true --benchmark_out=static.json \\
        --benchmark_out_format=json
    (the same with the shared-library build into shared.json)
    python3 bench/perf_report.py static.json --shared shared.json --threads threads.json \\
        --document docs/PERFORMANCE.md --svg docs/performance.svg

Reads Google Benchmark's JSON (the median aggregate where there are repetitions, else the
median of the runs). Every LumoNumber row is set beside its own floor (the row named
"<row>/floor: ...") and its best peer, with its target as a largest ratio to the floor; rows
that did not run are listed with the reason their start-up check gave. With --document, the
part of the document above the line KEEP_MARKER is written anew from the run and everything
from that line on is kept as it is (the notes on misses, the fast paths, other sections).
Without it the tables go to stdout. Python 3 standard library only.
"""
import argparse
import json
import math
import os
import platform
import re
import statistics
import subprocess
import sys
import textwrap
from collections import defaultdict

LUMO = "LumoNumber"
KEEP_MARKER = "<!-- perf_report.py: everything from this line on is kept as it is -->"

# Each row: its name, its target as the largest ratio to its own floor (None: reported only),
# and the target's wording.
ROWS = [
    ("Add/EqualPlaces", 3, "`+` equal places"),
    ("Add/MixedPlaces", 4, "`+` mixed places"),
    ("Subtract/EqualPlaces", 3, "`-` equal places"),
    ("Subtract/MixedPlaces", 4, "`-` mixed places"),
    ("Compare/Less", 3, "comparison"),
    ("Compare/Equal", 3, "comparison"),
    ("Multiply/Small", 3, "`*` below 10^8"),
    ("Multiply/Fits64", None, ""),
    ("Multiply/Wide18x18", 1.5, "`*` 18 x 18 digits"),
    ("Divide/Small", 1.3, "`/`"),
    ("Divide/Large", 1.3, "`/`"),
    ("Divide/Repeating", 1.3, "`/`"),
    ("Modulo/SamePlaces", 3, "`%`"),
    ("Modulo/DividendMore", 3, "`%`"),
    ("Modulo/DivisorMore", 3, "`%`"),
    ("Modulo/DivisorMoreLarge", 3, "`%`"),
    ("Modulo/Beyond", 3, "`%`"),
    ("Modulo/FarPlaces", None, ""),
    ("Round/Decimal", 4, "`Round`"),
    ("Round/Integer", 4, "`Round`"),
    ("Construct/Text", 1.2, "text constructor"),
    ("ParseStrict/Text", 1.2, "`ParseStrict`"),
    ("ParseFormatted/Long16MiB", None, ""),
    ("ParseFormatted/Long16MiBZeros", None, ""),
    ("Construct/Double", None, ""),
    ("Construct/Float", None, ""),
    ("GetString/Plain", 1.3, "`GetString`"),
    ("GetString/Comma", 1.3, "`GetString`"),
    ("GetString/CommaYen", 1.3, "`GetString`"),
    ("GetString/CommaHalf2", 1.3, "`GetString`"),
    ("GetString/FullWidthField20", 1.3, "`GetString` full width"),
    ("GetString/Buffer", 1.1, "`GetString` into a buffer"),
    ("Kanji/ToKanji", None, ""),
    ("Encoding/ShiftJisToUtf8", None, ""),
    ("Encoding/Utf8ToShiftJis", None, ""),
]
THREAD_ROWS = ["Threads/GetString", "Threads/Multiply"]
THREAD_TARGET = 0.9


def load(path):
    """(context, {name: median ns}, {name: median items/s}, {name: error message})."""
    with open(path) as f:
        data = json.load(f)
    runs = defaultdict(list)
    rates = defaultdict(list)
    aggregated = {}
    aggregated_rates = {}
    errors = {}
    repetitions = 1
    for b in data["benchmarks"]:
        name = b.get("run_name", b["name"])
        repetitions = max(repetitions, int(b.get("repetitions", 1)))
        if b.get("error_occurred"):
            errors[name] = b.get("error_message", "error")
            continue
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                aggregated[name] = b["real_time"]
                if "items_per_second" in b:
                    aggregated_rates[name] = b["items_per_second"]
        else:
            runs[name].append(b["real_time"])
            if "items_per_second" in b:
                rates[name].append(b["items_per_second"])
    times = {name: statistics.median(v) for name, v in runs.items()}
    times.update(aggregated)
    per_second = {name: statistics.median(v) for name, v in rates.items()}
    per_second.update(aggregated_rates)
    context = dict(data.get("context", {}))
    context["repetitions"] = repetitions
    return context, times, per_second, errors


def impl(name):
    return name.split("/", 2)[-1]


def build_rows(times, shared_times):
    rows = []
    for key, limit, wording in ROWS:
        ns = times.get(key + "/" + LUMO)
        if ns is None:
            continue
        floor = next((n for n in times if n.startswith(key + "/floor")), None)
        peers = {n: t for n, t in times.items()
                 if n.startswith(key + "/") and impl(n) != LUMO and "/floor" not in n}
        best = min(peers, key=peers.get) if peers else None
        row = {"key": key, "ns": ns, "shared": shared_times.get(key + "/" + LUMO),
               "floor": floor, "floor_ns": times.get(floor) if floor else None,
               "best": best, "best_ns": peers.get(best) if best else None,
               "limit": limit, "wording": wording}
        row["ratio"] = ns / row["floor_ns"] if row["floor_ns"] else None
        row["met"] = (row["ratio"] is not None and limit is not None and row["ratio"] <= limit)
        rows.append(row)
    return rows


def fmt_ns(ns):
    return "—" if ns is None else ("%.1f" % ns if ns < 1000 else "%.0f" % ns)


def floor_label(name):
    return impl(name).replace("floor: ", "") if name else "—"


def table(rows):
    out = ["| Row | LumoNumber, static (ns) | shared (ns) | Floor (ns) | × floor | "
           "Best peer (ns) | × best peer | Target | Result |",
           "|---|---:|---:|---|---:|---|---:|---|---|"]
    for r in rows:
        floor = "%s (%s)" % (floor_label(r["floor"]), fmt_ns(r["floor_ns"])) if r["floor"] \
            else "—"
        ratio = "%.2f" % r["ratio"] if r["ratio"] else "—"
        peer = "%s (%s)" % (impl(r["best"]), fmt_ns(r["best_ns"])) if r["best"] else "—"
        peer_ratio = "%.2f" % (r["ns"] / r["best_ns"]) if r["best"] else "—"
        if r["limit"] is None:
            target, result = "—", "reported"
        else:
            target = "≤ %g × floor" % r["limit"]
            result = "met" if r["met"] else "**missed**"
        out.append("| %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
            r["key"], fmt_ns(r["ns"]), fmt_ns(r["shared"]), floor, ratio, peer, peer_ratio,
            target, result))
    return "\n".join(out) + "\n"


def thread_table(rates):
    out = ["| Row | threads | items/s (millions) | × one thread | target (≥ %.1f × N) | Result |"
           % THREAD_TARGET, "|---|---:|---:|---:|---:|---|"]
    results = []
    for key in THREAD_ROWS:
        found = {}
        for name, rate in rates.items():
            m = re.match(re.escape(key + "/" + LUMO) + r".*threads:(\d+)$", name)
            if m:
                found[int(m.group(1))] = rate
        if 1 not in found:
            continue
        for n in sorted(found):
            scale = found[n] / found[1]
            target = THREAD_TARGET * n
            ok = n == 1 or scale >= target
            results.append((key, n, ok))
            out.append("| %s | %d | %.1f | %.2f | %s | %s |" % (
                key, n, found[n] / 1e6, scale, "—" if n == 1 else "%.1f" % target,
                "—" if n == 1 else ("met" if ok else "**missed**")))
    return "\n".join(out) + "\n", results


def not_run(errors):
    if not errors:
        return "Every floor and peer passed its start-up check.\n"
    out = ["| Row | Why it did not run |", "|---|---|"]
    for name in sorted(errors):
        out.append("| %s | %s |" % (name, errors[name].replace("|", "\\|")))
    return "\n".join(out) + "\n"


def every_row(times, shared_times):
    out = ["| Benchmark | static (ns) | shared (ns) |", "|---|---:|---:|"]
    for name in sorted(times):
        if name.startswith("Threads/"):
            continue
        shared = shared_times.get(name) if impl(name) == LUMO else None
        out.append("| %s | %s | %s |" % (name, fmt_ns(times[name]), fmt_ns(shared)))
    return "\n".join(out) + "\n"


def cpu_name():
    try:
        with open("/proc/cpuinfo") as f:
            text = f.read()
    except OSError:
        return platform.processor() or "unknown CPU"
    model = re.search(r"^model name\s*:\s*(.+)$", text, re.M)
    family = re.search(r"^cpu family\s*:\s*(\d+)$", text, re.M)
    number = re.search(r"^model\s*:\s*(\d+)$", text, re.M)
    mhz = re.search(r"^cpu MHz\s*:\s*([\d.]+)$", text, re.M)
    count = len(re.findall(r"^processor\s*:", text, re.M))
    parts = [model.group(1).strip() if model else "unknown CPU"]
    if family and number:
        parts.append("family %s model %s" % (family.group(1), number.group(1)))
    if mhz:
        parts.append("%.0f MHz" % float(mhz.group(1)))
    parts.append("%d logical CPUs visible" % count)
    return ", ".join(parts)


def compiler_version():
    try:
        out = subprocess.run(["g++", "-dumpfullversion"], capture_output=True, text=True,
                             check=True).stdout.strip()
        return "GCC " + out
    except (OSError, subprocess.CalledProcessError):
        return "GCC"


def svg(rows, context):
    bar, gap, label_width, plot_width = 9, 8, 230, 560
    colors = [("LumoNumber (static)", "#2a6fb0"), ("floor", "#9a9a9a"),
              ("best peer", "#e08a2c")]
    low, high = 0.5, 2000.0

    def x(ns):
        ns = min(max(ns, low), high)
        return label_width + plot_width * (math.log10(ns) - math.log10(low)) / (
            math.log10(high) - math.log10(low))

    shown = [r for r in rows if r["ns"] < high]
    height = 60 + len(shown) * (3 * bar + gap) + 40
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
             'font-family="sans-serif" font-size="11">' % (label_width + plot_width + 170, height),
             '<rect width="100%" height="100%" fill="white"/>',
             '<text x="10" y="18" font-size="14">LumoNumber: median ns per operation '
             '(log scale), against its floor and best peer</text>']
    for tick in [0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000]:
        tx = x(tick)
        parts.append('<line x1="%.1f" y1="40" x2="%.1f" y2="%d" stroke="#e5e5e5"/>' %
                     (tx, tx, height - 35))
        parts.append('<text x="%.1f" y="%d" text-anchor="middle">%g</text>' %
                     (tx, height - 22, tick))
    y = 45
    for r in shown:
        parts.append('<text x="%d" y="%d" text-anchor="end">%s</text>' %
                     (label_width - 6, y + 2 * bar, r["key"]))
        for (label, color), value, name in zip(
                colors, [r["ns"], r["floor_ns"], r["best_ns"]],
                [LUMO, floor_label(r["floor"]), impl(r["best"]) if r["best"] else ""]):
            if value:
                parts.append('<rect x="%d" y="%d" width="%.1f" height="%d" fill="%s">'
                             '<title>%s: %.1f ns</title></rect>' %
                             (label_width, y, x(value) - label_width, bar - 1, color, name, value))
                parts.append('<text x="%.1f" y="%d" font-size="9">%.1f</text>' %
                             (x(value) + 3, y + bar - 2, value))
            y += bar
        y += gap
    lx = label_width + plot_width + 20
    for i, (label, color) in enumerate(colors):
        parts.append('<rect x="%d" y="%d" width="10" height="10" fill="%s"/>' %
                     (lx, 50 + 16 * i, color))
        parts.append('<text x="%d" y="%d">%s</text>' % (lx + 14, 59 + 16 * i, label))
    parts.append('<text x="10" y="%d" fill="#666">%s; run of %s</text>' %
                 (height - 6, cpu_name(), context.get("date", "")))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def targets_summary(rows, thread_results):
    met = [r for r in rows if r["limit"] is not None and r["met"]]
    missed = [r for r in rows if r["limit"] is not None and not r["met"]]
    lines = ["Met: %d of %d ratio targets%s." % (
        len(met), len(met) + len(missed),
        "" if not missed else "; missed: " + ", ".join(
            "%s (%.2f, target %g)" % (r["key"], r["ratio"] or float("nan"), r["limit"])
            for r in missed))]
    threads_missed = [(k, n) for k, n, ok in thread_results if not ok]
    if thread_results:
        lines.append("Threads: %s." % (
            "every count met its target" if not threads_missed else "missed at " + ", ".join(
                "%s on %d threads" % (k, n) for k, n in threads_missed)))
    return "\n\n".join(lines) + "\n"


def prose(text):
    """A paragraph, or a "- " bullet, wrapped at 100 columns as the rest of the document."""
    if text.startswith("- "):
        return textwrap.fill(text, 100, subsequent_indent="  ", break_on_hyphens=False,
                             break_long_words=False)
    return textwrap.fill(text, 100, break_on_hyphens=False, break_long_words=False)


def document(context, shared_context, threads_context, rows, rates, errors, times, shared_times,
             chart):
    load_avg = context.get("load_avg")
    load_text = ", ".join("%.2f" % v for v in load_avg) if load_avg else "not recorded"
    thread_text, thread_results = thread_table(rates)
    shared_note = ("the shared library (`-DBUILD_SHARED_LIBS=ON`) in a second run straight "
                   "after, same flags: its column shows what a call through the PLT adds"
                   if shared_times else "no shared-library run was given")
    parts = [
        "# Performance\n",
        "How fast LumoNumber is next to the floor of each job (what a careful programmer would "
        "hand-write on plain integers for exactly that job) and next to what a user would pick "
        "instead, and which speed targets it meets. Every figure below comes from one run of the "
        "benchmark binary of each build (and one of the thread rows), written here by "
        "`bench/perf_report.py`.\n",
        "## Reproducing\n",
        "```sh\n"
        "cmake --preset bench -B build/bench                       # GCC, Release, static\n"
        "cmake --preset bench -B build/bench-shared -DBUILD_SHARED_LIBS=ON\n"
        "cmake --build build/bench --target lumonumber_bench\n"
        "cmake --build build/bench-shared --target lumonumber_bench\n"
        "run() { \"$@\" --benchmark_min_time=0.2 --benchmark_repetitions=7 \\\n"
        "    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \\\n"
        "    --benchmark_out_format=json; }\n"
        "run taskset -c 9 build/bench/bench/lumonumber_bench --benchmark_filter=-Threads \\\n"
        "    --benchmark_out=static.json\n"
        "run taskset -c 9 build/bench-shared/bench/lumonumber_bench --benchmark_filter=-Threads \\\n"
        "    --benchmark_out=shared.json\n"
        "run build/bench/bench/lumonumber_bench --benchmark_filter=^Threads --benchmark_out=threads.json\n"
        "python3 bench/perf_report.py static.json --shared shared.json --threads threads.json \\\n"
        "    --document docs/PERFORMANCE.md --svg docs/performance.svg\n"
        "```\n",
        "The peers need Debian's `libbenchmark-dev`, `libdfp-dev`, `libboost-dev`, `libfmt-dev` "
        "and `libicu-dev`, and the `ja_JP.UTF-8` locale for grouped `snprintf`; `.ci/bench.sh` "
        "installs them when missing, runs every row once briefly (the start-up checks included) "
        "and fails when a floor's check fails. No timing is asserted anywhere.\n",
        "## How the rows are checked\n",
        "Before a floor or a peer is timed, it runs once on every input of its row (4096 values "
        "or pairs made before timing, `bench/BenchData.cpp`) and its results are compared with "
        "the library's (`bench/RowCheck.h`): the same bytes for rendering, the same number for "
        "arithmetic (and the same overflow flag where the floor works one out), allowing only a "
        "peer's documented precision (decimal64 agrees to 16 significant digits, decimal128 and "
        "cpp_dec_float_50 to the library's 18). A row whose check fails does not run; its "
        "reason is in [Rows that did not run](#rows-that-did-not-run). Each row has exactly one "
        "floor, in `bench/BaselineBench.cpp`, with units as constants where the row fixes them.\n",
        "## The run\n",
        "- CPU: %s (from `/proc/cpuinfo`); %s CPUs as Google Benchmark counts them; the machine "
        "is shared with other work (load average at the start of the run: %s)%s." % (
            cpu_name(), context.get("num_cpus", "?"), load_text,
            "; every row but the thread rows ran on one CPU (`taskset`), the thread rows in a "
            "run of their own, free to use every CPU" if threads_context else ""),
        "- Compiler: %s (the `g++` of this machine), `-O3` (CMake Release); the static "
        "`liblumonumber.a` in the main columns, and %s." % (compiler_version(), shared_note),
        "- Google Benchmark from Debian (it prints \"Library was built as DEBUG\": that is the "
        "harness's own build, not ours).",
        "- Each figure is the median of %s repetitions, interleaved at random, in ns per "
        "operation with the loop included." % context.get("repetitions", "5"),
        "- Run of %s%s%s.\n" % (
            context.get("date", "?"),
            "; shared run of %s" % shared_context.get("date", "?") if shared_context else "",
            "; thread rows of %s" % threads_context.get("date", "?") if threads_context else ""),
        "![LumoNumber, floor and best peer per row, ns (log scale)](%s)\n" % chart,
        "## Rows\n",
        table(rows),
        "## Targets\n",
        targets_summary(rows, thread_results),
        "## Threads\n",
        "`GetString` (commas) and `*` (operands below 10^8) on N threads, each thread on data "
        "of its own; throughput of all threads together against one thread.\n",
        thread_text,
        "## Rows that did not run\n",
        not_run(errors),
        "## Every row of the run\n",
        every_row(times, shared_times),
    ]
    wrapped = []
    for part in parts:
        if part.startswith(("#", "|", "```", "![")):
            wrapped.append(part)
            continue
        paragraphs = part.rstrip("\n").split("\n\n")
        ending = "\n" if part.endswith("\n") else ""
        wrapped.append("\n\n".join(prose(p) for p in paragraphs) + ending)
    return "\n".join(wrapped) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("json", help="Google Benchmark JSON of the static-library build")
    parser.add_argument("--shared", help="Google Benchmark JSON of the shared-library build")
    parser.add_argument("--threads", help="Google Benchmark JSON of the thread rows, when they "
                        "ran apart from the others (e.g. unpinned while the rest ran on one CPU)")
    parser.add_argument("--document", help="rewrite this document above its keep marker")
    parser.add_argument("--svg", help="write the chart here")
    args = parser.parse_args()
    context, times, rates, errors = load(args.json)
    threads_context = {}
    if args.threads:
        threads_context, _, rates, thread_errors = load(args.threads)
        errors.update(thread_errors)
    shared_context, shared_times = {}, {}
    if args.shared:
        shared_context, shared_times, _, _ = load(args.shared)
    rows = build_rows(times, shared_times)
    if not rows:
        sys.exit("no LumoNumber rows in %s" % args.json)
    if args.svg:
        with open(args.svg, "w") as f:
            f.write(svg(rows, context))
    if not args.document:
        sys.stdout.write(table(rows))
        sys.stdout.write("\n" + thread_table(rates)[0] + "\n" + not_run(errors))
        return
    kept = KEEP_MARKER + "\n"
    if os.path.exists(args.document):
        with open(args.document) as f:
            old = f.read()
        at = old.find(KEEP_MARKER)
        if at >= 0:
            kept = old[at:]
    chart = os.path.relpath(args.svg, os.path.dirname(args.document)) if args.svg \
        else "performance.svg"
    with open(args.document, "w") as f:
        f.write(document(context, shared_context, threads_context, rows, rates, errors, times,
                         shared_times, chart))
        f.write(kept)


if __name__ == "__main__":
    main()
