#!/usr/bin/env bash
# quorvel-fees --batch over the same COUNT generated amounts, one a line (as
# bench/cli/run.sh makes them), from this machine's build and from the arm64
# build run under qemu-user: the two outputs must be the same bytes.
#   compare_batch_outputs.sh NATIVE ARM64 COUNT EMULATOR [EMULATOR ARGS...]
# An ARM64 of "-" means the arm64 build could not be configured here, as
# the arm64 Qt Core or libxlsxwriter is not installed: the test is skipped.
set -euo pipefail
native=$1 arm64=$2 count=$3
shift 3
if [ "$arm64" = - ]; then
  echo "skipped: the arm64 quorvel-fees is not built, as qt6-base-dev:arm64, libxlsxwriter-dev:arm64 or another arm64 package it needs is missing" \
       "(bash scripts/quorvel.sh test installs them)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$work/amounts" "$count" <<'PY'
import random, sys
random.seed(7)
with open(sys.argv[1], "w") as f:
    for _ in range(int(sys.argv[2])):
        f.write(str(random.randrange(0, 20_000_000)) + "\n")
PY
# The same environment for both, so that nothing but the machine differs.
export LC_ALL=C.UTF-8
"$native" --batch "$work/amounts" >"$work/native"
"$@" "$arm64" --batch "$work/amounts" >"$work/arm64"
lines=$(wc -l <"$work/native")
[ "$lines" -gt "$count" ] || { echo "the native output has $lines lines for $count amounts" >&2; exit 1; }
if cmp "$work/native" "$work/arm64"; then
  echo "$count amounts: quorvel-fees --batch gives the same $(wc -c <"$work/native") bytes on x86-64 and arm64"
else
  diff "$work/native" "$work/arm64" | head -20 >&2
  exit 1
fi
