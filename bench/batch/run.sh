#!/usr/bin/env bash
# Batch window paste benchmark, run by hand after a build:
#   bash bench/batch/run.sh [BUILD_DIR] [ROWS] [ROUNDS]
# Pastes ROWS rows (100 000) into the batch window and into a bare QTableView
# over a plain string model, in turn, offscreen; prints the medians of the
# time until the table shows them and of the peak resident memory, and their
# ratios (targets: time <= 1.10x, peak RSS <= 1.05x). Then, on the batch
# window alone, the longest hold of the window's thread for each command on
# ROWS rows (bench_batch_block; target: about 100 ms at most).
set -euo pipefail
build=${1:-build}
rows=${2:-100000}
rounds=${3:-5}
probe=$build/bin/bench_batch_paste
for ((i = 0; i < rounds; i++)); do
  for mode in batch bare; do
    echo "$mode $(QT_QPA_PLATFORM=offscreen "$probe" "$mode" "$rows" 2>/dev/null)"
  done
done | python3 -c '
import sys, statistics
t = {}; m = {}
for line in sys.stdin:
    mode, ms, rss = line.split()
    t.setdefault(mode, []).append(float(ms)); m.setdefault(mode, []).append(int(rss))
for mode in ("batch", "bare"):
    print(f"{mode:5s} median {statistics.median(t[mode]):8.1f} ms  peak RSS {statistics.median(m[mode])/1024:7.1f} MiB  ({len(t[mode])} runs)")
tb, tf = statistics.median(t["batch"]), statistics.median(t["bare"])
mb, mf = statistics.median(m["batch"]), statistics.median(m["bare"])
print(f"ratio time batch/bare = {tb / tf:.2f} (target <= 1.10)")
print(f"ratio peak RSS batch/bare = {mb / mf:.2f} (target <= 1.05)")
'
echo "command      longest block ms  whole ms"
QT_QPA_PLATFORM=offscreen "$build/bin/bench_batch_block" "$rows" 2>&1 | grep -v propagateSizeHints
