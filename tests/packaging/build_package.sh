#!/usr/bin/env bash
# Builds the Debian package into OUTDIR, as `scripts/quorvel.sh package` does
# into the build folder:  build_package.sh BUILD_DIR OUTDIR
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out"
ls "$out"/*.deb
