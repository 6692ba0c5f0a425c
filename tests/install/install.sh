#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as a package would, checks the installed
# files, validates the desktop entry and the metainfo, and runs the installed program's
# informational options.
#
# usage: install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null

expected=(usr/bin/treeview
          "usr/share/applications/$id.desktop"
          "usr/share/metainfo/$id.metainfo.xml"
          usr/share/man/man1/treeview.1.gz
          "usr/share/icons/hicolor/scalable/apps/$id.svg")
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
got=$(cd "$dest" && find . -type f | sed 's|^\./||' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$got" = "$want" ]; then echo "ok: the installed files"; else
    fail "installed files differ:"; diff <(echo "$want") <(echo "$got") || true; fi

for size in 16 22 24 32 48 64 128 256; do
    dims=$(identify -format '%wx%h' "$dest/usr/share/icons/hicolor/${size}x$size/apps/$id.png")
    [ "$dims" = "${size}x$size" ] || fail "the ${size}px icon is $dims"
done

if out=$(desktop-file-validate "$dest/usr/share/applications/$id.desktop" 2>&1) && [ -z "$out" ]; then
    echo "ok: desktop-file-validate"; else fail "desktop-file-validate: $out"; fi
if out=$(appstreamcli validate --no-net --pedantic "$dest/usr/share/metainfo/$id.metainfo.xml" 2>&1); then
    echo "ok: appstreamcli validate"
    if grep -qE '^[EWIP]:' <<<"$out"; then fail "appstreamcli remarks: $out"; fi
else fail "appstreamcli validate: $out"; fi
man -l "$dest/usr/share/man/man1/treeview.1.gz" >/dev/null 2>&1 || zcat "$dest/usr/share/man/man1/treeview.1.gz" | grep -q '^.TH TREEVIEW 1' || fail "the manual page"

# Informational options need no display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$dest/usr/bin/treeview" --version)
[ "$version" = "treeview $(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$dest/usr/share/metainfo/$id.metainfo.xml")" ] \
    && echo "ok: --version says $version" || fail "--version said '$version'"
env -u DISPLAY "$dest/usr/bin/treeview" --help | grep -q '^Usage: treeview' && echo "ok: --help" || fail "--help"
set +e
err=$(env -u DISPLAY "$dest/usr/bin/treeview" --no-such-option 2>&1 >/dev/null); status=$?
set -e
if [ $status -eq 2 ] && [ "$(head -n1 <<<"$err")" = "treeview: unknown option '--no-such-option'" ]; then
    echo "ok: an unknown option"; else fail "unknown option: status $status, '$err'"; fi

echo "install: $failures failed"
[ "$failures" -eq 0 ]
