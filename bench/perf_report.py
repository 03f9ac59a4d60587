#!/usr/bin/env python3
"""Table and chart of a lumonumber_bench run.

    lumonumber_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \\
        --benchmark_out=results.json --benchmark_out_format=json
    python3 bench/perf_report.py results.json --markdown table.md --svg docs/performance.svg \\
        --all rows.md

Reads Google Benchmark's JSON (the median aggregate where there are repetitions, else the
median of the runs), writes a Markdown table with every LumoNumber row, its baseline, its best
peer and its target, met or not, and an SVG bar chart (log scale) of the same rows. Python 3
standard library only.
"""
import argparse
import json
import math
import statistics
import sys
from collections import defaultdict

LUMO = "LumoNumber"

# Each LumoNumber row: its baseline, where its peers are found, and its target as
# (reference row, largest ratio, also faster than this row or None).
ROWS = [
    ("Add/EqualPlaces", "Add/EqualPlaces/long long", ["Add/EqualPlaces/"],
     ("Add/EqualPlaces/decimal64", 1 / 3, None)),
    ("Add/MixedPlaces", "Add/EqualPlaces/long long", ["Add/MixedPlaces/"],
     ("Add/MixedPlaces/decimal64", 1 / 3, None)),
    ("Subtract/EqualPlaces", "Add/EqualPlaces/long long", ["Add/EqualPlaces/"],
     ("Add/EqualPlaces/decimal64", 1 / 3, None)),
    ("Subtract/MixedPlaces", "Add/EqualPlaces/long long", ["Add/MixedPlaces/"],
     ("Add/MixedPlaces/decimal64", 1 / 3, None)),
    ("Compare/Less", "Add/EqualPlaces/long long", ["Compare/Less/"], None),
    ("Compare/Equal", "Add/EqualPlaces/long long", ["Compare/Less/"], None),
    ("Multiply/Small", "Multiply/Small/long long", ["Multiply/Small/"],
     ("Multiply/Small/decimal64", 1 / 2, None)),
    ("Multiply/Fits64", "Multiply/Small/long long", ["Multiply/Fits64/"], None),
    ("Multiply/Wide18x18", "Multiply/Wide18x18/__int128 multiply-and-cut",
     ["Multiply/Wide18x18/"], ("Multiply/Wide18x18/__int128 multiply-and-cut", 2, None)),
    ("Divide/Small", "Divide/Small/__int128 exact quotient", ["Divide/Small/"],
     ("Divide/Small/__int128 exact quotient", 2, "Divide/Small/decimal64")),
    ("Divide/Large", "Divide/Large/__int128 exact quotient", ["Divide/Large/"],
     ("Divide/Large/__int128 exact quotient", 2, "Divide/Large/decimal64")),
    ("Divide/Repeating", "Divide/Repeating/__int128 exact quotient", ["Divide/Repeating/"],
     ("Divide/Repeating/__int128 exact quotient", 2, "Divide/Repeating/decimal64")),
]
for case in ["SamePlaces", "DividendMore", "DivisorMore", "DivisorMoreLarge", "FarPlaces",
             "Beyond"]:
    ROWS.append(("Modulo/" + case, "Modulo/%s/long long" % case, ["Modulo/%s/" % case],
                 ("Modulo/%s/long long" % case, 4, None)))
ROWS += [
    ("Round/Decimal", "Round/Decimal/long long half-up", ["Round/Decimal/"],
     ("Round/Decimal/long long half-up", 5, None)),
    ("Round/Integer", "Round/Integer/long long half-up", ["Round/Integer/"],
     ("Round/Integer/long long half-up", 5, None)),
    ("Construct/Text", "Construct/Text/hand-written parse", ["Construct/Text/"],
     ("Construct/Text/hand-written parse", 1.5, None)),
    ("Construct/Double", None, ["Construct/Double/"],
     ("Construct/Double/decimal64", 3, None)),
    ("Construct/Float", None, ["Construct/Double/"], None),
]
for case in ["Plain", "Comma", "CommaYen", "CommaHalf2"]:
    ROWS.append(("GetString/" + case, "GetString/Comma/hand-written to_string",
                 ["GetString/CommaHalf2/", "GetString/CommaYen/"],
                 ("GetString/Comma/hand-written to_string", 1.5, None)))
ROWS.append(("GetString/FullWidthField20", "GetString/FullWidthField20/hand-written Shift_JIS",
             ["GetString/CommaHalf2/", "GetString/CommaYen/"],
             ("GetString/FullWidthField20/hand-written Shift_JIS", 1.5, None)))

BASELINE_WORDS = ("long long", "__int128", "hand-written")


def medians(path):
    with open(path) as f:
        data = json.load(f)
    runs = defaultdict(list)
    aggregated = {}
    for b in data["benchmarks"]:
        if b.get("error_occurred"):
            continue
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                aggregated[name] = b["real_time"]
        else:
            runs[name].append(b["real_time"])
    result = {name: statistics.median(times) for name, times in runs.items()}
    result.update(aggregated)
    return data.get("context", {}), result


def peers_of(times, prefixes):
    found = {}
    for name, ns in times.items():
        impl = name.split("/", 2)[-1]
        if impl == LUMO or any(word in impl for word in BASELINE_WORDS):
            continue
        if any(name.startswith(prefix) for prefix in prefixes):
            found[name] = ns
    return found


def short(name):
    return name.split("/", 2)[-1] if name else "—"


def build_rows(times):
    rows = []
    for key, baseline, prefixes, target in ROWS:
        ns = times.get(key + "/" + LUMO)
        if ns is None:
            continue
        base_ns = times.get(baseline) if baseline else None
        peers = peers_of(times, prefixes)
        best = min(peers, key=peers.get) if peers else None
        verdict = "—"
        target_text = "—"
        if target:
            reference, limit, faster_than = target
            ref_ns = times.get(reference)
            if ref_ns:
                ratio = ns / ref_ns
                ok = ratio <= limit
                target_text = "≤ %s × %s" % (("1/%d" % round(1 / limit)) if limit < 1 else
                                              ("%g" % limit), short(reference))
                detail = "%.2f" % ratio
                if faster_than:
                    other = times.get(faster_than)
                    if other:
                        ok = ok and ns < other
                        target_text += ", < %s" % short(faster_than)
                        detail += ", %.2f × %s" % (ns / other, short(faster_than))
                verdict = ("met (%s)" if ok else "**missed** (%s)") % detail
            else:
                target_text = "reference row %s missing" % short(reference)
        rows.append({
            "key": key, "ns": ns, "baseline": baseline, "base_ns": base_ns,
            "best": best, "best_ns": peers.get(best) if best else None,
            "target": target_text, "verdict": verdict,
        })
    return rows


def markdown(rows):
    out = ["| Operation | LumoNumber ns | Baseline (ns) | × baseline | Best peer (ns) | "
           "× best peer | Target | Result |",
           "|---|---:|---|---:|---|---:|---|---|"]
    for r in rows:
        base = "%s (%.1f)" % (short(r["baseline"]), r["base_ns"]) if r["base_ns"] else "—"
        base_ratio = "%.2f" % (r["ns"] / r["base_ns"]) if r["base_ns"] else "—"
        peer = "%s (%.1f)" % (short(r["best"]), r["best_ns"]) if r["best"] else "—"
        peer_ratio = "%.2f" % (r["ns"] / r["best_ns"]) if r["best"] else "—"
        out.append("| %s | %.1f | %s | %s | %s | %s | %s | %s |" % (
            r["key"], r["ns"], base, base_ratio, peer, peer_ratio, r["target"], r["verdict"]))
    return "\n".join(out) + "\n"


def every_row(times):
    out = ["| Benchmark | ns |", "|---|---:|"]
    for name in sorted(times):
        out.append("| %s | %.1f |" % (name, times[name]))
    return "\n".join(out) + "\n"


def svg(rows, context):
    bar, gap, label_width, plot_width = 9, 8, 230, 560
    colors = [("LumoNumber", "#2a6fb0"), ("baseline", "#9a9a9a"), ("best peer", "#e08a2c")]
    low, high = 0.5, 2000.0

    def x(ns):
        ns = min(max(ns, low), high)
        return label_width + plot_width * (math.log10(ns) - math.log10(low)) / (
            math.log10(high) - math.log10(low))

    height = 60 + len(rows) * (3 * bar + gap) + 40
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
             'font-family="sans-serif" font-size="11">' % (label_width + plot_width + 150, height),
             '<rect width="100%" height="100%" fill="white"/>',
             '<text x="10" y="18" font-size="14">LumoNumber: median ns per operation '
             '(log scale), against its baseline and best peer</text>']
    for tick in [0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000]:
        tx = x(tick)
        parts.append('<line x1="%.1f" y1="40" x2="%.1f" y2="%d" stroke="#e5e5e5"/>' %
                     (tx, tx, height - 35))
        parts.append('<text x="%.1f" y="%d" text-anchor="middle">%g</text>' %
                     (tx, height - 22, tick))
    y = 45
    for r in rows:
        parts.append('<text x="%d" y="%d" text-anchor="end">%s</text>' %
                     (label_width - 6, y + 2 * bar, r["key"]))
        for (label, color), value, name in zip(
                colors, [r["ns"], r["base_ns"], r["best_ns"]],
                [LUMO, short(r["baseline"]), short(r["best"])]):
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
    host = context.get("host_name", "")
    cpus = context.get("num_cpus", "")
    mhz = context.get("mhz_per_cpu", "")
    parts.append('<text x="10" y="%d" fill="#666">%s, %s CPUs at %s MHz, %s</text>' %
                 (height - 6, host, cpus, mhz, context.get("date", "")))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("json", help="Google Benchmark JSON output")
    parser.add_argument("--markdown", help="write the table here (default: stdout)")
    parser.add_argument("--svg", help="write the chart here")
    parser.add_argument("--all", help="write a table of every row of the run, sorted, here")
    args = parser.parse_args()
    context, times = medians(args.json)
    rows = build_rows(times)
    if not rows:
        sys.exit("no LumoNumber rows in %s" % args.json)
    table = markdown(rows)
    if args.markdown:
        with open(args.markdown, "w") as f:
            f.write(table)
    else:
        sys.stdout.write(table)
    if args.svg:
        with open(args.svg, "w") as f:
            f.write(svg(rows, context))
    if args.all:
        with open(args.all, "w") as f:
            f.write(every_row(times))


if __name__ == "__main__":
    main()
