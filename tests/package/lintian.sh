#!/usr/bin/env bash
# Packs the build as scripts/package does and checks the Debian package with lintian: no
# error, and the package's control fields as a Debian maintainer would write them.
#
# usage: lintian.sh BUILD_DIR
set -uo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out/work" \
    -D CPACK_OUTPUT_FILE_PREFIX="$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"; echo "FAIL: cpack"; exit 1; fi
deb=$(ls "$out"/treeview_*.deb)
if report=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>/dev/null); then
    echo "ok: lintian finds no error"; else fail "lintian: $report"; fi
[ -n "$report" ] && echo "lintian says: $report"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] && echo "ok: Qt's translations recommended" \
    || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
# (The listing is taken whole first: grep -q leaving early would break the pipe.)
grep -q './usr/share/doc/treeview/copyright$' <<<"$(dpkg-deb -c "$deb")" || fail "no copyright file"
echo "package: $failures failed"
[ "$failures" -eq 0 ]
