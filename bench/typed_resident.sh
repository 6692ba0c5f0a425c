#!/usr/bin/env bash
# Prints the resident memory (kB) of a program's window as a user meets it: started with fresh
# settings in the X server of $DISPLAY, its window made 1900 by 1000 below its menu bar, and
# 1,000 random keys typed into it, each ended with Enter. Usage: typed_resident.sh PROGRAM [ARG...]
set -euo pipefail
state=$(mktemp -d)
export QT_QPA_PLATFORM=xcb XDG_STATE_HOME=$state/state XDG_CONFIG_HOME=$state/config
"$@" 2>/dev/null &
app=$!
trap 'kill $app 2>/dev/null; wait 2>/dev/null; rm -rf "$state"' EXIT
window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --pid $app 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window" >&2; exit 1; }
sleep 0.5
# Both programs open with a client area 240 pixels high below their menu bars.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowsize "$window" 1900 $((HEIGHT - 240 + 1000))
sleep 0.5
xdotool windowfocus --sync "$window"
# The same keys for every program: 32-bit numbers from a fixed seed.
for key in $(awk 'BEGIN { srand(99); for (i = 0; i < 1000; i++) printf "%d\n", int(rand() * 4294967296) }'); do
    xdotool type --delay 0 "$key"
    xdotool key Return
done
sleep 1
awk '/^VmRSS:/ { print $2 }' /proc/$app/status
