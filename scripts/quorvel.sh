#!/usr/bin/env bash
# Quorvel's commands, for a Debian 12 machine (run as root, or with sudo):
#   scripts/quorvel.sh start   install what is missing, build, start the program
#   scripts/quorvel.sh test    install what is missing, build, run every test;
#                              then build again with AddressSanitizer and
#                              UndefinedBehaviorSanitizer and run every test again
#   scripts/quorvel.sh package install what is missing, build, write the Debian
#                              packages build/quorvel_<version>_<arch>.deb (the
#                              desktop program) and build/quorvel-fees_<version>_<arch>.deb
#                              (the command-line program)
#   scripts/quorvel.sh package arm64
#                              the same two packages cross-built for arm64:
#                              build-arm64/quorvel_<version>_arm64.deb and
#                              build-arm64/quorvel-fees_<version>_arm64.deb
# Each can be run again: installed packages, generated locales and the build
# are reused, and only what changed is rebuilt.
# The arm64 builds use Debian's multiarch packages: the arm64 architecture is
# added to dpkg, and the arm64 Qt and libxlsxwriter are installed beside the
# native ones (test installs Qt Core and libxlsxwriter for the arm64
# quorvel-fees it checks; package arm64 installs everything the program
# links). apt then also brings this machine's own libraries up to the arm64
# ones' versions, as both architectures of a library must match.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$here/build"  # the "normal" preset's tree
mode=${1:-}
target=${2:-}
case "$mode $target" in
  "start "|"test "|"package "|"package arm64") ;;
  *) echo "usage: $0 start|test|package|package arm64" >&2; exit 2 ;;
esac

packages=(
  cmake make pkg-config g++ clang libclang-rt-14-dev python3
  qt6-base-dev qt6-svg-dev qt6-webengine-dev libqt6webenginecore6-bin libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev xvfb xauth fonts-noto-cjk fonts-arphic-ukai locales
  poppler-utils cups
  qt6-translations-l10n
  dpkg-dev lintian desktop-file-utils appstream xdotool x11-utils
  openssl passwd procps
  libxlsxwriter-dev rapidjson-dev python3-openpyxl python3-jsonschema
  g++-aarch64-linux-gnu qemu-user-static
)
# quorvel-fees built for arm64 by the tests, and compared under qemu-user.
# libxlsxwriter's pkg-config file links -lz, yet its -dev package does not
# bring zlib's.
arm64_test_packages=(qt6-base-dev:arm64 libxlsxwriter-dev:arm64 zlib1g-dev:arm64 pkgconf:arm64)
# The whole program built for arm64, for its packages.
arm64_package_packages=(
  crossbuild-essential-arm64
  qt6-base-dev:arm64 qt6-svg-dev:arm64 qt6-webengine-dev:arm64 libgl-dev:arm64
  libxlsxwriter-dev:arm64 zlib1g-dev:arm64 pkgconf:arm64
)
case "$mode $target" in
  "test ") packages+=("${arm64_test_packages[@]}") ;;
  "package arm64") packages+=("${arm64_package_packages[@]}") ;;
esac
# The fee tests check that reading and writing amounts ignores the locale.
test_locales=(zh_CN.UTF-8 de_DE.UTF-8 fr_FR.UTF-8)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Prints how long a step took, after running it.
timed() {
  local label=$1 start=$SECONDS
  shift
  "$@"
  echo "== $label took $((SECONDS - start)) s"
}

install_packages() {
  local missing=() p
  # dpkg installs arm64 packages only once the architecture is added; apt
  # then needs its lists again.
  if printf '%s\n' "${packages[@]}" | grep -q ':arm64$' &&
     ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "== adding the arm64 architecture to dpkg"
    as_root dpkg --add-architecture arm64
  fi
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "== installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
  fi
}

generate_locales() {
  local wanted=() l have
  have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/-//g')
  for l in "${test_locales[@]}"; do
    local key
    key=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/-//g')
    grep -qx "$key" <<<"$have" || wanted+=("$l")
  done
  [ ${#wanted[@]} -gt 0 ] || return 0
  echo "== generating locales: ${wanted[*]}"
  for l in "${wanted[@]}"; do
    as_root sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen
}

# Builds one of the two trees of CMakePresets.json: "normal" (build/) or
# "sanitized" (build-asan/, the same program and tests under AddressSanitizer
# and UndefinedBehaviorSanitizer). Configuring again keeps the tree and
# rebuilds only what changed.
build_preset() {
  (cd "$here" && cmake --preset "$1" && cmake --build --preset "$1" -j"$(nproc)")
}

# Runs every test of one tree; ctest ends with its summary line.
run_tests() {
  (cd "$here" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$1" -j"$(nproc)" </dev/null)
}

has_display() { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }

timed "installing" install_packages
case "$mode" in
  start)
    build_preset normal
    program=("$build/bin/quorvel")
    # The browser's sandbox does not run as root: started through sudo, the
    # program runs as the user who asked for it.
    user=
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
      user=$SUDO_USER
      program=(runuser -u "$user" -- "${program[@]}")
    fi
    if has_display; then
      exec "${program[@]}"
    fi
    echo "== no display: starting on a virtual X display (Xvfb)"
    if [ -z "$user" ]; then
      exec xvfb-run -a -s "-screen 0 1280x1024x24" "${program[@]}"
    fi
    # The virtual display's authority file is written by root; the user gets
    # a copy of their own before the program starts.
    authority=$(mktemp -d)
    trap 'rm -rf "$authority"' EXIT
    chown "$user" "$authority"
    xvfb-run -a -f "$authority/Xauthority" -s "-screen 0 1280x1024x24" \
      sh -c 'chown "$1" "$XAUTHORITY" && shift && exec "$@"' _ "$user" "${program[@]}"
    ;;
  test)
    generate_locales
    build_preset normal
    # Qt WebEngine's sandbox cannot run as root; only the tests switch it off.
    if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
    failed=()
    echo "== every test"
    run_tests normal || failed+=("the normal build")
    build_preset sanitized
    echo "== every test under AddressSanitizer and UndefinedBehaviorSanitizer"
    run_tests sanitized || failed+=("the sanitized build")
    if [ ${#failed[@]} -gt 0 ]; then
      echo "== tests failed in ${failed[*]}" >&2
      exit 1
    fi
    ;;
  package)
    if [ "$target" = arm64 ]; then
      arm64_build="$here/build-arm64"
      cd "$here"
      timed "configuring for arm64" cmake --preset arm64
      timed "building for arm64" cmake --build --preset arm64 -j"$(nproc)"
      # dpkg-shlibdeps finds the arm64 libraries in their multiarch folders
      # and names the arm64 packages that hold them.
      (cd "$arm64_build" && timed "packaging for arm64" cpack -G DEB)
      for name in quorvel quorvel-fees; do
        deb=$(ls -t "$arm64_build"/"$name"_*_arm64.deb | head -1)
        lintian --fail-on error "$deb"
        echo "== $deb"
        echo "   Depends: $(dpkg-deb -f "$deb" Depends)"
      done
      exit 0
    fi
    build_preset normal
    # Depends is worked out by dpkg-shlibdeps from every ELF file in it.
    (cd "$build" && cpack -G DEB)
    for name in quorvel quorvel-fees; do
      deb=$(ls -t "$build"/"$name"_*.deb | head -1)
      lintian --fail-on error "$deb"
      echo "== $deb (install with: apt install $deb)"
    done
    ;;
esac
