#!/usr/bin/env bash
# The fee table of this machine's build and of the arm64 build run under
# qemu-user, for the same COUNT amounts, must be the same bytes.
#   compare_fee_tables.sh NATIVE ARM64 COUNT EMULATOR [EMULATOR ARGS...]
set -euo pipefail
native=$1 arm64=$2 count=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$native" "$count" >"$work/native"
"$@" "$arm64" "$count" >"$work/arm64"
lines=$(wc -l <"$work/native")
[ "$lines" -eq "$count" ] || { echo "the native table has $lines lines, not $count" >&2; exit 1; }
if cmp "$work/native" "$work/arm64"; then
  echo "$count amounts: every fee the same on x86-64 and arm64"
else
  diff "$work/native" "$work/arm64" | head -20 >&2
  exit 1
fi
