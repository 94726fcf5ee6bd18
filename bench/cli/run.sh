#!/usr/bin/env bash
# quorvel-fees benchmark, run by hand after a build:
#   bash bench/cli/run.sh [BUILD_DIR] [ROWS] [ROUNDS]
# Each figure is measured in one run of this script, the program and its
# floor in turn, each timed THREE times (median):
# 1. ROWS (1 000 000) mixed rows (mixed_rows.py: property amounts at band
#    edges and ties, ranges, refusals) through --batch - --format tsv, csv and
#    jsonl to standard output, against the Python 3 floor (python_floor.py,
#    which reads the same lines and prints them). Targets: TSV <= 1.0x,
#    JSON Lines <= 2.0x; every path's peak RSS <= 64 MB.
# 2. `| head -1` on the same rows, TSV and JSON Lines: target <= 0.2 s.
# 3. ROWS amounts, one a line, through --batch - --format fee against
#    bench_bare_fees, which reads the same lines, calls the same fee function
#    and prints with to_chars. Target <= 1.25x.
# 4. Start to first line for one amount, each program run ROUNDS times.
#    Target <= 1.5x.
set -euo pipefail
build=${1:-build}
rows=${2:-1000000}
rounds=${3:-31}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/mixed_rows.py" "$rows" "$work/mixed.tsv"
python3 -c "
import random
random.seed(7)
with open('$work/amounts', 'w') as f:
    for _ in range($rows):
        f.write(str(random.randrange(0, 20_000_000)) + '\n')
"
python3 - "$build/bin/quorvel-fees" "$build/bin/bench_bare_fees" "$here/python_floor.py" "$work" "$rounds" <<'PY'
import os, statistics, subprocess, sys, tempfile, time
program, bare, floor, work, rounds = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
mixed, amounts = os.path.join(work, "mixed.tsv"), os.path.join(work, "amounts")
# The floor prints through Python's own buffer. With PYTHONUNBUFFERED (set on
# some machines) every line would be a write of its own, five times slower,
# and every ratio against it would flatter the program.
os.environ.pop("PYTHONUNBUFFERED", None)
MB = 1024 * 1024

def timed(command, stdin=None, rss=True):
    """Seconds from start to end and peak resident set in bytes. The peak is
    GNU time's: a child this Python starts directly would count Python's own
    pages, which it takes over until it runs the program."""
    with open(stdin) if stdin else open(os.devnull) as source, open(os.devnull, "w") as sink, \
            tempfile.NamedTemporaryFile("r") as peak:
        wrapped = ["/usr/bin/time", "-f", "%M", "-o", peak.name, *command] if rss else command
        start = time.perf_counter()
        subprocess.run(wrapped, stdin=source, stdout=sink, stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
        kib = peak.read().strip().splitlines()
    return elapsed, int(kib[-1]) * 1024 if rss and kib else 0

def median_of(command, stdin=None, times=int(os.environ.get("BENCH_TIMES", "3"))):
    runs = [timed(command, stdin) for _ in range(times)]
    return statistics.median(t for t, _ in runs), max(m for _, m in runs)

def verdict(ok):
    return "ok" if ok else "MISSED"

print(f"{os.path.basename(mixed)}: {os.path.getsize(mixed) / MB:.1f} MiB, "
      f"{sum(1 for _ in open(mixed, encoding='utf-8')) - 1} rows")
python_time, python_rss = median_of([sys.executable, floor], mixed)
print(f"python floor            {python_time:7.2f} s   peak RSS {python_rss / MB:6.1f} MiB")
targets = {"tsv": 1.0, "jsonl": 2.0, "csv": None}
for form in ("tsv", "jsonl", "csv"):
    seconds, rss = median_of([program, "--batch", "-", "--format", form], mixed)
    ratio = seconds / python_time
    target = targets[form]
    against = f"ratio {ratio:5.2f} (target <= {target}: {verdict(ratio <= target)})" if target else f"ratio {ratio:5.2f}"
    print(f"--format {form:6s}         {seconds:7.2f} s   peak RSS {rss / MB:6.1f} MiB "
          f"(<= 64: {verdict(rss <= 64 * MB)})   {against}")

for form in ("tsv", "jsonl"):
    heads = []
    for _ in range(3):
        start = time.perf_counter()
        result = subprocess.run(["bash", "-c", f'"$0" --batch - --format {form} < "$1" | head -1 > /dev/null', program, mixed],
                                stderr=subprocess.PIPE)
        heads.append(time.perf_counter() - start)
        if result.stderr:
            print(f"  | head -1 ({form}) said: {result.stderr.decode(errors='replace').strip()}")
    head = statistics.median(heads)
    print(f"--format {form:6s} | head -1 {head:6.3f} s   (target <= 0.2: {verdict(head <= 0.2)})")

fee, fee_rss = median_of([program, "--batch", "-", "--format", "fee"], amounts)
bare_fee, bare_rss = median_of([bare], amounts)
print(f"--format fee, {os.path.getsize(amounts) and sum(1 for _ in open(amounts))} amounts: quorvel-fees {fee:.2f} s "
      f"({fee_rss / MB:.1f} MiB), bare {bare_fee:.2f} s ({bare_rss / MB:.1f} MiB), "
      f"ratio {fee / bare_fee:.2f} (target <= 1.25: {verdict(fee / bare_fee <= 1.25)})")

one = [timed([program, "财产案件", "150000"], rss=False)[0] for _ in range(rounds)]
bare_one = [timed([bare, "150000"], rss=False)[0] for _ in range(rounds)]
ratio = statistics.median(one) / statistics.median(bare_one)
print(f"start to first line: quorvel-fees {statistics.median(one) * 1000:.1f} ms, "
      f"bare {statistics.median(bare_one) * 1000:.1f} ms, ratio {ratio:.2f} (target <= 1.5: {verdict(ratio <= 1.5)})")
PY
