#!/usr/bin/env bash
# quorvel-fees benchmark, run by hand after a build:
#   bash bench/cli/run.sh [BUILD_DIR] [AMOUNTS] [ROUNDS]
# 1. AMOUNTS (1 000 000) amounts on standard input, one fee a line:
#    quorvel-fees --batch - --format fee against bench_bare_fees, which reads
#    the same lines, calls the same fee function and prints with to_chars.
# 2. Start to first line for one amount, each program run ROUNDS times.
# Prints the medians and the ratios (targets: <= 1.5x and <= 2x).
set -euo pipefail
build=${1:-build}
amounts=${2:-1000000}
rounds=${3:-31}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 -c "
import random
random.seed(7)
with open('$work/amounts', 'w') as f:
    for _ in range($amounts):
        f.write(str(random.randrange(0, 20_000_000)) + '\n')
"
python3 - "$build/bin/quorvel-fees" "$build/bin/bench_bare_fees" "$work/amounts" "$rounds" <<'PY'
import statistics, subprocess, sys, time
program, bare, amounts, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

def timed(command, stdin=None):
    source = open(stdin) if stdin else None
    start = time.perf_counter()
    subprocess.run(command, stdin=source if source else subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=False)
    elapsed = time.perf_counter() - start
    if source:
        source.close()
    return elapsed

batch = [timed([program, "--batch", "-", "--format", "fee"], amounts) for _ in range(3)]
floor = [timed([bare], amounts) for _ in range(3)]
print(f"1M amounts: quorvel-fees {statistics.median(batch):.2f} s, bare {statistics.median(floor):.2f} s, "
      f"ratio {statistics.median(batch) / statistics.median(floor):.2f}")
one = [timed([program, "财产案件", "150000"]) for _ in range(rounds)]
bare_one = [timed([bare, "150000"]) for _ in range(rounds)]
print(f"one amount: quorvel-fees {statistics.median(one) * 1000:.1f} ms, bare {statistics.median(bare_one) * 1000:.1f} ms, "
      f"ratio {statistics.median(one) / statistics.median(bare_one):.2f}")
PY
