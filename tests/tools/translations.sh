#!/usr/bin/env bash
# The translations' check runs Qt 6's own lupdate, whatever the PATH holds: on Debian an
# lupdate on the PATH is qtchooser's, which runs Qt 5's or fails where only its chooser is
# left. Here the PATH's lupdate is one that always fails, as that chooser does.
set -euo pipefail
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\necho "lupdate: could not exec '\''/usr/lib/qt5/bin/lupdate'\''" >&2\nexit 1\n' >"$fake/lupdate"
chmod +x "$fake/lupdate"
if PATH="$fake:$PATH" "$(dirname "$0")/../../tools/translations.sh" check; then
    echo "ok: the check used Qt 6's lupdate, not the PATH's"
else
    echo "FAIL: the check ran the PATH's lupdate"
    exit 1
fi
