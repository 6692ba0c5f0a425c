#!/usr/bin/env bash
# Reads the real window as a screen reader does: the program, started as a new user starts it,
# on an accessibility bus of its own, read over AT-SPI by read_window.py in each language.
#
# usage: reader.sh TREEVIEW TRANSLATIONS.ts
set -euo pipefail
program=$1
ts=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
launcher=$(bus_launcher) || exit 1

# One session bus for the run, its accessibility bus started first; the Debian python3, which
# has the bindings (python3-pyatspi).
read_in() { # LANGUAGE
    XDG_CONFIG_HOME=$work/config-$1 XDG_STATE_HOME=$work/state-$1 \
        dbus-run-session -- bash -c '
        "$1" --launch-immediately >/dev/null 2>&1 &
        bus=$!
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2" --lang "$3" 50 25 75 >"$5/app-$3.log" 2>&1 &
        app=$!
        status=0
        /usr/bin/python3 "$4/read_window.py" "$app" "$3" "$6" || status=$?
        kill "$app" "$bus" 2>/dev/null
        wait 2>/dev/null
        exit $status' reader "$launcher" "$program" "$1" "$here" "$work" "$ts" 2>"$work/bus-$1.log" ||
        { fail "the window in $1, as a screen reader reads it"; cat "$work/app-$1.log" 2>/dev/null; }
}
read_in ru
read_in en

echo "reader: $failures failed"
[ "$failures" -eq 0 ]
