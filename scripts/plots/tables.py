#!/usr/bin/env python3
"""From the benchmarks' JSON output (Google Benchmark) in DIR: the data files
and captions the gnuplot scripts read, and the tables of the two READMEs,
rewritten between their markers:

    <!-- plots.sh: TABLE -->
    ...
    <!-- plots.sh: end -->

    tables.py DIR SORT_README BITS_README
"""
import json
import os
import re
import sys

SORTS = ["std::sort", "std::stable_sort", "mergesort", "quicksort",
         "insertion_sort", "selection_sort", "bubble_sort"]
# Each sort of the library against its standard counterpart, in table order.
PAIRS = [("mergesort", "std::stable_sort"), ("quicksort", "std::sort"),
         ("insertion_sort", "std::sort"), ("selection_sort", "std::sort"),
         ("bubble_sort", "std::sort")]
SHAPES = [("random", "random"), ("sorted", "sorted"), ("reversed", "reversed"),
          ("few_distinct", "few distinct (8 values)")]
# libbits operation, its <bit> counterpart as benchmarked, as the table names it.
BITS = [("cnt_leading_set_bits", "std::countl_one", "std::countl_one"),
        ("cnt_leading_cleared_bits", "std::countl_zero", "std::countl_zero"),
        ("cnt_trailing_set_bits", "std::countr_one", "std::countr_one"),
        ("cnt_trailing_cleared_bits", "std::countr_zero", "std::countr_zero"),
        ("count_bit_set", "std::popcount", "std::popcount"),
        ("count_bit_clear", "32_minus_std::popcount", "32 - std::popcount"),
        ("left_rotate_bits", "std::rotl_by_1", "std::rotl(x, 1)"),
        ("right_rotate_bits", "std::rotr_by_1", "std::rotr(x, 1)"),
        ("left_rotate_n_bits", "std::rotl", "std::rotl(x, k)"),
        ("right_rotate_n_bits", "std::rotr", "std::rotr(x, k)")]
UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load(path):
    with open(path) as f:
        return json.load(f)


def cpu_ns(bench):
    return bench["cpu_time"] * UNIT_NS[bench["time_unit"]]


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return model


def caption(context, what):
    load_avg = context.get("load_avg", [0])[0]
    return ("%s: %d x %s at %d MHz (host %s), %s.\\n"
            "Run %s UTC under nice on a shared machine (load average %.0f); CPU time." % (
                what, context["num_cpus"], machine(), context["mhz_per_cpu"],
                context["host_name"], compiler(), context["date"][:16].replace("T", " "),
                load_avg))


def compiler():
    version = os.popen("g++ -dumpfullversion 2>/dev/null").read().strip()
    return "g++ %s -O2" % version if version else "g++ -O2"


def number(x):
    """A ratio as the tables print it: two decimals below 10, whole above."""
    if x >= 10:
        return "%d" % round(x)
    return "%.2f" % x


def replace_block(readme, table, text):
    with open(readme) as f:
        content = f.read()
    start = "<!-- plots.sh: %s -->\n" % table
    end = "<!-- plots.sh: end -->"
    pattern = re.escape(start) + r".*?" + re.escape(end)
    if not re.search(pattern, content, re.S):
        sys.exit("tables.py: no '%s' block in %s" % (table, readme))
    content = re.sub(pattern, lambda m: start + text + end, content, flags=re.S)
    with open(readme, "w") as f:
        f.write(content)


def sort_part(out, readme):
    times = {}  # (shape, sort, n) -> CPU ns
    context = None
    for name in ("sort_random.json", "sort_reversed.json"):
        path = os.path.join(out, name)
        if not os.path.exists(path):
            continue
        data = load(path)
        context = context or data["context"]
        for b in data["benchmarks"]:
            if b.get("error_occurred"):
                continue
            shape, sort, n = b["name"].split("/")
            times[(shape, sort, int(n))] = cpu_ns(b)
    sizes = sorted({n for (_, _, n) in times})

    # One data file per shape for the plot: n, then ns per element per sort.
    for shape, _ in SHAPES[:2]:
        with open(os.path.join(out, "sort_%s.dat" % shape), "w") as f:
            f.write("# n " + " ".join(SORTS) + "\n")
            for n in sizes:
                cells = ["%.4g" % (times[(shape, s, n)] / n) if (shape, s, n) in times else "NaN"
                         for s in SORTS]
                f.write("%d %s\n" % (n, " ".join(cells)))

    rows = ["| input | n | " + " | ".join("%s / %s" % p for p in PAIRS) + " |",
            "|---" * (2 + len(PAIRS)) + "|"]
    for shape, label in SHAPES:
        for n in sizes:
            cells = []
            for ours, std in PAIRS:
                if (shape, ours, n) in times and (shape, std, n) in times:
                    cells.append(number(times[(shape, ours, n)] / times[(shape, std, n)]))
                else:
                    cells.append("-")
            if all(c == "-" for c in cells):
                continue
            rows.append("| %s | %s | %s |" % (label, "{:,}".format(n), " | ".join(cells)))
    replace_block(readme, "sort table", "\n".join(rows) + "\n")
    return caption(context, "Sorts of libsortsearch and the standard library")


def bits_part(out, readme):
    data = load(os.path.join(out, "bits.json"))
    median = {b["run_name"]: cpu_ns(b) for b in data["benchmarks"]
              if b.get("aggregate_name") == "median"}
    rows = ["| libbits | ns | `<bit>` | ns | ratio | goal 1.2x |", "|---|---|---|---|---|---|"]
    with open(os.path.join(out, "bits.dat"), "w") as f:
        f.write("# operation ratio\n")
        for ours, std, shown in BITS:
            ratio = median[ours] / median[std]
            f.write('"%s" %.4g\n' % (ours, ratio))
            rows.append("| `%s` | %d | `%s` | %d | %s | %s |" % (
                ours, round(median[ours]), shown, round(median[std]),
                "%.2f" % ratio if ratio < 10 else "%.1f" % ratio,
                "met" if ratio <= 1.2 else "missed"))
    replace_block(readme, "bits table", "\n".join(rows) + "\n")
    return caption(data["context"], "libbits / <bit>, medians of 5 runs")


def main():
    out, sort_readme, bits_readme = sys.argv[1:4]
    captions = {"sort_caption": sort_part(out, sort_readme),
                "bits_caption": bits_part(out, bits_readme)}
    with open(os.path.join(out, "captions.gp"), "w") as f:
        for name, text in captions.items():
            f.write('%s = "%s"\n' % (name, text.replace('"', "'")))


if __name__ == "__main__":
    main()
