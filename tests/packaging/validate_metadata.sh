#!/usr/bin/env bash
# Runs a validator on a file and passes only when it reports nothing beyond
# its success line:  validate_metadata.sh desktop|metainfo|manpage FILE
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
  manpage)
    # Formatted as man shows it on a terminal, wide and narrow: troff
    # prints nothing when every line can be broken and set.
    out=
    for width in 80 40; do
      out+=$(MANWIDTH=$width man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null); rc=$?
      [ "$rc" -eq 0 ] || out+=" (man exit status $rc at width $width)"
    done
    echo "$out"
    [ -z "$out" ]
    ;;
  *) echo "unknown kind $kind"; exit 2 ;;
esac
