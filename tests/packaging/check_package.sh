#!/usr/bin/env bash
# Checks the built package's file list and control fields:
#   check_package.sh DEB APP_ID PRIVATE_DIR BUILD_DIR SOURCE_DIR ICON_SIZE...
# - the program, its private pieces (the browser, the batch window's
#   module), the desktop entry, the metainfo and every icon size are in it,
#   under /usr;
# - no file in it names the build or the source tree;
# - Depends comes from dpkg-shlibdeps and names the fonts, the SVG plug-ins
#   and Qt's translations; Recommends names the icon theme.
set -euo pipefail
deb=$1 id=$2 private=$3 build=$4 source=$5
shift 5
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(
  /usr/bin/quorvel
  "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  /usr/share/doc/quorvel/copyright
  /usr/share/doc/quorvel/changelog.gz
  /usr/share/man/man1/quorvel.1.gz
)
for size in "$@"; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$listing" || fail "missing $path"
done
# The private pieces: the browser program and the batch window's module.
grep -qE "^/usr/$private/quorvel-browser\$" <<<"$listing" \
  || fail "no browser in /usr/$private"
grep -qE "^/usr/$private/quorvel-batch-window\.so\$" <<<"$listing" \
  || fail "no batch window module in /usr/$private"
# Nothing outside /usr.
if grep -vE '^/usr(/|$)|^/$' <<<"$listing"; then fail "files outside /usr"; fi

# No build-tree or source-tree paths anywhere in the installed files.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
for path in "$build" "$source"; do
  if found=$(grep -rlaF "$path" "$tree"); then fail "names $path: $found"; fi
done

# Each PNG has the size of its folder.
for size in "$@"; do
  png="$tree/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || continue
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6webenginewidgets6 libqt6svg6 libxlsxwriter4 \
               qt6-translations-l10n fonts-noto-cjk fonts-arphic-ukai; do
  grep -qE "(^|, )$package( |,|\$)" <<<"$depends" || fail "Depends lacks $package"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -qE "(^|, )hicolor-icon-theme( |,|\$)" <<<"$recommends" || fail "Recommends lacks hicolor-icon-theme"
for field in Section Priority Homepage Maintainer; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field"
done

[ "$failures" -eq 0 ] && echo "package checks passed"
exit "$failures"
