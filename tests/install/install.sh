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
          usr/share/man/ru/man1/treeview.1.gz
          usr/share/doc/treeview/copyright
          usr/share/doc/treeview/changelog.gz
          "usr/share/icons/hicolor/scalable/apps/$id.svg")
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
got=$(cd "$dest" && find . -type f | sed 's|^\./||' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$got" = "$want" ]; then echo "ok: the installed files"; else
    fail "installed files differ:"; diff <(echo "$want") <(echo "$got") || true; fi

# Every size is the one scalable drawing, rendered at that size.
svg="$dest/usr/share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 22 24 32 48 64 128 256; do
    png="$dest/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    dims=$(identify -format '%wx%h' "$png")
    [ "$dims" = "${size}x$size" ] || fail "the ${size}px icon is $dims"
    rsvg-convert -w "$size" -h "$size" -o "$dest/rendered.png" "$svg"
    differing=$(compare -metric AE "$png" "$dest/rendered.png" null: 2>&1)
    [ "$differing" = 0 ] || fail "the ${size}px icon is not the SVG rendered ($differing pixels differ)"
    rm -f "$dest/rendered.png"
done

if out=$(desktop-file-validate "$dest/usr/share/applications/$id.desktop" 2>&1) && [ -z "$out" ]; then
    echo "ok: desktop-file-validate"; else fail "desktop-file-validate: $out"; fi
if out=$(appstreamcli validate --no-net --pedantic "$dest/usr/share/metainfo/$id.metainfo.xml" 2>&1); then
    echo "ok: appstreamcli validate"
    if grep -qE '^[EWIP]:' <<<"$out"; then fail "appstreamcli remarks: $out"; fi
else fail "appstreamcli validate: $out"; fi
# Each manual says what --help says in its language: each option, exit status and example.
# manual_agrees PAGE LOCALE SECTION...
manual_agrees() {
    local page=$1 locale=$2 manual help missing=0
    shift 2
    manual=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$dest/$page" 2>/dev/null)
    help=$(env -u DISPLAY -u LANGUAGE LC_ALL="$locale" "$dest/usr/bin/treeview" --help)
    grep -q '^TREEVIEW(1)' <<<"$manual" || fail "$page does not render"
    while read -r line; do
        grep -qF -- "$line" <<<"$manual" || { fail "$page lacks '$line' of --help"; missing=1; }
    done < <(sed -n 's/^  \(-[^ ].*[^ ]\)  .*/\1/p; s/^  \([0-9][0-9]*\) .*/\1/p; s/^  \(treeview .*\|seq .*\)/\1/p' <<<"$help")
    for section in "$@"; do
        grep -q "^$section" <<<"$manual" || { fail "$page has no $section"; missing=1; }
    done
    [ $missing -eq 0 ] && echo "ok: $page agrees with --help under $locale"
}
manual_agrees usr/share/man/man1/treeview.1.gz C SYNOPSIS OPTIONS "EXIT STATUS" EXAMPLES FILES
manual_agrees usr/share/man/ru/man1/treeview.1.gz ru_RU.UTF-8 ОБЗОР ПАРАМЕТРЫ "КОД ЗАВЕРШЕНИЯ" \
    ПРИМЕРЫ ФАЙЛЫ

# The help window's text of the Russian manual is the same under any locale, as a package
# builder's C locale renders it.
src=$(cd "$(dirname "$0")/../.." && pwd)
for locale in C ru_RU.UTF-8; do
    LC_ALL=$locale "$src/tools/render-manual.sh" "$build/desktop/ru/treeview.1" "$dest/manual-$locale.txt"
done
if grep -q 'ОБЗОР' "$dest/manual-C.txt" && cmp -s "$dest/manual-C.txt" "$dest/manual-ru_RU.UTF-8.txt"; then
    echo "ok: the Russian help text under the C locale"
else fail "the Russian help text differs under the C locale: $(grep -m1 -a 'treeview' "$dest/manual-C.txt")"; fi

# Informational options need no display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$dest/usr/bin/treeview" --version)
[ "$version" = "treeview $(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$dest/usr/share/metainfo/$id.metainfo.xml")" ] \
    && echo "ok: --version says $version" || fail "--version said '$version'"
grep -q '^Usage: treeview' <<<"$(env -u DISPLAY LC_ALL=C "$dest/usr/bin/treeview" --help)" && echo "ok: --help" || fail "--help"
set +e
err=$(env -u DISPLAY LC_ALL=C "$dest/usr/bin/treeview" --no-such-option 2>&1 >/dev/null); status=$?
set -e
if [ $status -eq 2 ] && [ "$(head -n1 <<<"$err")" = "treeview: unknown option '--no-such-option'" ]; then
    echo "ok: an unknown option"; else fail "unknown option: status $status, '$err'"; fi

echo "install: $failures failed"
[ "$failures" -eq 0 ]
