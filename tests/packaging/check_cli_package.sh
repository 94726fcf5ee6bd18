#!/usr/bin/env bash
# The command-line program's package holds the program, its manual pages,
# its completion, its schema, and its copyright and changelog, and nothing of
# the desktop program; its program runs from the unpacked tree.
#   check_cli_package.sh DEB
set -uo pipefail
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no package $deb"
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for path in /usr/bin/quorvel-fees /usr/share/man/man1/quorvel-fees.1.gz /usr/share/man/zh_CN/man1/quorvel-fees.1.gz \
            /usr/share/bash-completion/completions/quorvel-fees /usr/share/quorvel-fees/quorvel-fees.schema.json \
            /usr/share/doc/quorvel-fees/copyright /usr/share/doc/quorvel-fees/changelog.gz; do
  grep -qxF "$path" <<<"$listing" || fail "missing $path"
done
if grep -qE '^/usr/bin/quorvel$|/applications/|/icons/' <<<"$listing"; then
  fail "holds the desktop program's files"
fi
depends=$(dpkg-deb -f "$deb" Depends)
grep -qi 'libqt6core6' <<<"$depends" || fail "Depends names no Qt Core: $depends"
if grep -qiE 'libqt6(gui|widgets|webengine|printsupport)' <<<"$depends"; then
  fail "Depends names a Qt module beyond Core: $depends"
fi
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
[ "$("$tree/usr/bin/quorvel-fees" 财产案件 1337500)" = 16837 ] || fail "the packaged program computes otherwise"
echo "ok: $deb"
