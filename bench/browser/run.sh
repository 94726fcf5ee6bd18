#!/usr/bin/env bash
# First-page benchmark, run by hand after a build:
#   bash bench/browser/run.sh [BUILD_DIR] [ROUNDS]
# Runs the bare QWebEngineView program and the browser (started as a process
# of its own by a link click, as the program does) in turn on an Xvfb display.
# Each loads the same page from 127.0.0.1; prints the medians from the click
# (or the view's creation) to the page's load beacon and from launch to it,
# and their ratios (target <= 1.10). Then the program's resident set before
# the browser opened and after it closed (target <= 1.05).
set -euo pipefail
build=${1:-build}
rounds=${2:-15}
bin=$build/bin
# Chromium will not start its sandbox as root; a normal user keeps it.
if [[ $(id -u) == 0 ]]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

run() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    rounds=$1; shift
    for program in "$@"; do "$program" >/dev/null 2>&1 || true; done   # warm the caches
    for ((i = 0; i < rounds; i++)); do
      for program in "$@"; do
        # A fresh empty home for each run: the browser keeps no files, so
        # the floor starts without the caches a profile on disk would keep.
        home=$(mktemp -d)
        echo "$program $(HOME=$home XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config BENCH_LAUNCH_NS=$(date +%s%N) "$program" 2>/dev/null)"
        rm -rf "$home"
      done
    done' _ "$rounds" "$bin/bench_browser_open" "$bin/bench_bare_web_view"
}

run | python3 -c '
import sys, statistics
created = {}; launched = {}
for line in sys.stdin:
    parts = line.split()
    if len(parts) != 3:
        continue
    key = "browser" if parts[0].endswith("bench_browser_open") else "bare"
    created.setdefault(key, []).append(float(parts[1]))
    launched.setdefault(key, []).append(float(parts[2]))
for key in ("browser", "bare"):
    c, l = statistics.median(created[key]), statistics.median(launched[key])
    print(f"{key:8s} creation->loaded median {c:7.1f} ms   launch->loaded median {l:7.1f} ms  ({len(created[key])} runs)")
# The measure that counts: a link click to the page, against the whole
# launch of the bare program to the page.
click = statistics.median(created["browser"]) / statistics.median(launched["bare"])
print(f"link click -> loaded against bare launch -> loaded: ratio of medians {click:.3f} (target <= 1.10)")
for name, series in (("from creation", created), ("from launch", launched)):
    pairs = statistics.median(b / f for b, f in zip(series["browser"], series["bare"]))
    medians = statistics.median(series["browser"]) / statistics.median(series["bare"])
    print(f"{name}: median of pair ratios {pairs:.3f}, ratio of medians {medians:.3f} (target <= 1.10)")
'

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  for i in 1 2 3 4 5; do "$1" --rss; done' _ "$bin/bench_browser_open" | python3 -c '
import sys, statistics
ratios = []
for line in sys.stdin:
    before, after = map(int, line.split())
    ratios.append(after / before)
    print(f"rss before {before} kB, after open+close {after} kB, ratio {after / before:.3f}")
print(f"median rss ratio {statistics.median(ratios):.3f} (target <= 1.05)")
'
