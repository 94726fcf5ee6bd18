#!/usr/bin/env bash
# Installs the build into a DESTDIR under the configured prefix and starts
# the installed program on a display of its own, driven as a user would.
#   run_installed.sh BUILD_DIR APP_ID WORK_DIR
set -euo pipefail
build=$1 id=$2 work=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -rf "$work"
mkdir -p "$work"
DESTDIR="$work/root" cmake --install "$build" --strip >"$work/install.log"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
program="$work/root$prefix/bin/quorvel"
[ -x "$program" ] || { echo "FAIL: no $program"; exit 1; }
# A display of its own, so that no other test's window takes the keys.
# xvfb-run -a can pick a display number that another server, started at the
# same moment by a parallel test, takes first; then the program finds no
# display at all, and the run is tried again on another number.
for attempt in 1 2 3; do
  if xvfb-run -a -s "-screen 0 1280x1024x24" "$here/drive_program.sh" "$program" "$id" >"$work/drive.log" 2>&1; then
    cat "$work/drive.log"
    exit 0
  fi
  grep -q "could not connect to display" "$work/drive.log" || break
  echo "== no display on attempt $attempt, trying another"
done
cat "$work/drive.log"
exit 1
