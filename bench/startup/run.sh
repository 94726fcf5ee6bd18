#!/usr/bin/env bash
# Start-up benchmark, run by hand after a build:
#   bash bench/startup/run.sh [BUILD_DIR] [ROUNDS]
# Starts Quorvel and the bare floor program in turn on an Xvfb display, times
# launch -> greeting mapped, and prints the medians and their ratios
# (targets: time <= 1.10x, peak RSS <= 1.05x).
set -euo pipefail
build=${1:-build}
rounds=${2:-21}
bin=$build/bin
probe=$bin/bench_map_probe

run() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    probe=$1; rounds=$2; shift 2
    # The display may still be starting when the shell does.
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    for program in "$@"; do "$probe" "$program" >/dev/null; done   # warm the page and font caches
    for ((i = 0; i < rounds; i++)); do
      for program in "$@"; do echo "$program $("$probe" "$program")"; done
    done' _ "$probe" "$rounds" "$bin/quorvel" "$bin/bench_bare_greeting"
}

run | python3 -c '
import sys, statistics
t = {}; m = {}
for line in sys.stdin:
    name, ms, rss = line.split()
    key = "quorvel" if name.endswith("/quorvel") else "floor"
    t.setdefault(key, []).append(float(ms)); m.setdefault(key, []).append(int(rss))
for key in ("quorvel", "floor"):
    print(f"{key:8s} median {statistics.median(t[key]):7.1f} ms  peak RSS {statistics.median(m[key])/1024:6.1f} MiB  ({len(t[key])} runs)")
tq, tf = statistics.median(t["quorvel"]), statistics.median(t["floor"])
mq, mf = statistics.median(m["quorvel"]), statistics.median(m["floor"])
print(f"start-up ratio {tq / tf:.3f} (target <= 1.10)")
print(f"peak RSS ratio {mq / mf:.3f} (target <= 1.05)")
'
