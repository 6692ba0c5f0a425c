#!/usr/bin/env bash
# The steps' player in the real window, driven as a screen reader's user drives it: the program
# started as a new user starts it, Show steps turned on with its key, a key added, and each
# button of the player pressed through the accessibility interface (press.py); after each, the
# frame's nodes on screen and what the player says.
#
# usage: player.sh TREEVIEW
set -uo pipefail
# A session bus of its own, with the accessibility bus on it.
if [ -z "${PLAYER_SESSION:-}" ]; then
    PLAYER_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
launcher=$(bus_launcher) || exit 1
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --lang ru 50 30 70 >"$work/app.log" 2>&1 &
app=$!
window=$(window_of $app)
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
sleep 0.5
client_geometry "$window"
height=$HEIGHT
click 40 12 # the key box
xdotool key ctrl+t
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window" | grep HEIGHT)"
[ "$HEIGHT" -gt "$height" ] && pass "the player makes the window taller" ||
    fail "the window is $HEIGHT high with the player, $height without"
xdotool key ctrl+a
xdotool type 40
xdotool key Return
sleep 0.3

# press NAME EXPECTED-PLACE EXPECTED-STATE: the button, then the player's words.
press() {
    local said
    said=$(/usr/bin/python3 "$here/press.py" $app "$1")
    if grep -qxF "$2" <<<"$said" && grep -qxF "$3" <<<"$said"; then pass "$1: $2, $3"
    else fail "$1: the player says $(tr '\n' '|' <<<"$said"), expected $2 and $3"; fi
    shoot
}
trail=ACACFF
# The tree's nodes: 30 at column 1 and depth 1, 50 at 2, 0, 70 at 3, 1; 40 goes to 2, 2.
press "К первому шагу" "шаг 1 из 3" "пауза"
fill "step 1: 50 lit" 2 0 $highlight
fill "step 1: 30 plain" 1 1 $grey
press "Шаг вперёд" "шаг 2 из 3" "пауза"
fill "step 2: 50 passed" 2 0 $trail
fill "step 2: 30 lit" 1 1 $highlight
fill "step 2: 70 plain" 3 1 $grey
press "Шаг вперёд" "шаг 3 из 3" "пауза"
fill "step 3: 30 passed" 1 1 $trail
fill "step 3: 40 placed and lit" 2 2 $highlight
press "К концу команды" "конец, шагов: 3" "готово"
fill "the end: 50 plain" 2 0 $grey
fill "the end: 30 plain" 1 1 $grey
fill "the end: 40 lit" 2 2 $highlight
press "Шаг назад" "шаг 3 из 3" "пауза"
fill "back: 30 passed again" 1 1 $trail
press "Пауза или продолжить" "шаг 3 из 3" "идёт показ"
# Steps off: the window is as a new user's again.
xdotool key ctrl+t
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window" | grep HEIGHT)"
[ "$HEIGHT" -eq "$height" ] && pass "steps off, the window is as high as before" ||
    fail "steps off, the window is $HEIGHT high, not $height"
echo "player: $failures failed"
[ "$failures" -eq 0 ]
