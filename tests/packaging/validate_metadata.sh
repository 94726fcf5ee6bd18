#!/usr/bin/env bash
# Runs a validator on a file and passes only when it reports nothing beyond
# its success line:  validate_metadata.sh desktop|metainfo FILE
set -uo pipefail
kind=$1 file=$2
case "$kind" in
  desktop)
    out=$(desktop-file-validate "$file" 2>&1); rc=$?
    echo "$out"
    # Silence is success; any error, warning or hint fails.
    [ "$rc" -eq 0 ] && [ -z "$out" ]
    ;;
  metainfo)
    out=$(appstreamcli validate --no-net "$file" 2>&1); rc=$?
    echo "$out"
    [ "$rc" -eq 0 ] && ! grep -qE '^[EW]: ' <<<"$out"
    ;;
  *) echo "unknown kind $kind"; exit 2 ;;
esac
