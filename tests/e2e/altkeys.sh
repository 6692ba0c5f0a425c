#!/usr/bin/env bash
# Every button's Alt letter in the real window, as a new user starts it (no settings, the menu
# bar shown), then with the bar hidden: on a Latin and on a Russian keyboard layout, by the
# letter's own keysym and by the place of its key. Each press runs its button and opens no
# menu, and the keys typed after it reach the dialog: every row types its key without the
# mouse, after the row before.
#
# usage: altkeys.sh TREEVIEW LANGUAGE   (LANGUAGE as --lang takes it: ru or en)
set -euo pipefail
program=$1
language=$2
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Each button: its letter's own keysym, the keysym of its key's place on a Latin layout and on
# a Russian one.
declare -A own latin russian
if [ "$language" = ru ]; then
    own=([add]=Cyrillic_de [find]=Cyrillic_en [delete]=Cyrillic_u [solve]=Cyrillic_er
         [selected]=Cyrillic_ve [exit]=Cyrillic_ve)
    latin=([add]=l [find]=y [delete]=e [solve]=h [selected]=d [exit]=d)
    for b in "${!own[@]}"; do russian[$b]=${own[$b]}; done
else
    own=([add]=a [find]=f [delete]=d [solve]=s [selected]=e [exit]=x)
    for b in "${!own[@]}"; do latin[$b]=${own[$b]}; done
    russian=([add]=Cyrillic_ef [find]=Cyrillic_a [delete]=Cyrillic_ve [solve]=Cyrillic_yeru
             [selected]=Cyrillic_u [exit]=Cyrillic_che)
fi

"$program" --lang "$language" 50 25 75 10 30 60 90 >"$work/app.log" 2>&1 &
app=$!
win=$(window_of "$app")
[ -n "$win" ] || { echo "FAIL: the window did not appear"; cat "$work/app.log"; exit 1; }
sleep 0.5
client_geometry "$win"
[ "$bar" -gt 0 ] && pass "a first start shows the menu bar" || fail "a first start shows no menu bar"
# The pointer in the window gives it the keyboard; the key box has the focus.
move 48 17; sleep 0.2
shoot; client_crop 6 158 84 22 "$work/selected-unfocused.png"

# Alt with a keysym, pressed and let go as a user does; no menu may be open after it.
alt_key() { # WHAT KEYSYM
    xdotool key "alt+$2"; sleep 0.4
    local shown
    shown=$(windows_of "$app")
    [ "$shown" = 1 ] || { fail "$1: $shown windows show after Alt+$2, a menu among them"; xdotool key Escape Escape; }
}
type_key() { xdotool key ctrl+a; xdotool type --delay 30 "$1"; }
# The Russian buttons that share В take the focus in turn: Delete selected is pressed by
# Enter once it has it.
press_selected() { # WHAT KEYSYM
    alt_key "$1" "$2"
    if [ "$language" = ru ]; then
        shoot; client_crop 6 158 84 22 "$work/selected-now.png"
        if [ "$(compare -metric AE "$work/selected-now.png" "$work/selected-unfocused.png" null: 2>&1 || true)" = 0 ]; then
            alt_key "$1, again" "$2"
        fi
        xdotool key Return; sleep 0.3
    fi
}
rows() { # LAYOUT KEYSYM-TABLE: one round of every button but Exit
    local layout=$1 how=$2 k what
    local -n keys=$how
    for button in delete add find solve selected; do
        k=${keys[$button]}
        what="$button by Alt+$k ($how, $layout layout, menu bar ${bar}px)"
        case $button in
            delete) type_key 90; alt_key "$what" "$k"; shoot; outline "$what: 90 gone" 6 2 $grey ;;
            add) type_key 90; alt_key "$what" "$k"; shoot; fill "$what: 90 lit" 6 2 $highlight ;;
            # Found, 50 is lit, and off the path where it was on it.
            find) type_key 50; alt_key "$what" "$k"; shoot; fill "$what: 50 lit" 3 0 $highlight ;;
            solve) alt_key "$what" "$k"; shoot; fill "$what: 50 on the path" 3 0 $path ;;
            selected)
                press_selected "$what" "$k"; shoot
                if same_colour "$(pixel 150 86)" $path; then fail "$what: 50 is still on the path"
                else pass "$what: the path is gone"; fi
                # Ctrl+Z, typed with no click first, gives the tree back.
                xdotool key ctrl+z; sleep 0.3; shoot
                outline "$what, then Ctrl+Z: 50 back" 3 0 $blue
                # Enter left the focus on the button it pressed: back into the key box.
                if [ "$language" = ru ]; then click 48 17; fi
                ;;
        esac
    done
}
# Alt pressed and let go alone opens the first menu at its first press, and the next press
# closes it; Escape closes it too, and the rows below type on with no click.
presses=""
for want in 2 1 2; do
    xdotool key alt; sleep 0.4
    presses+=" $(windows_of "$app")"
done
[ "$presses" = " 2 1 2" ] && pass "Alt alone opens the menu, closes it and opens it again" ||
    fail "Alt alone three times: windows shown after each:$presses, not 2 1 2"
xdotool key Escape; sleep 0.3
[ "$(windows_of "$app")" = 1 ] && pass "Escape closed the menu" || fail "Escape left the menu open"

for shown in yes no; do
    if [ $shown = no ]; then
        xdotool key ctrl+m; sleep 0.5
        client_geometry "$win"
        [ "$bar" = 0 ] && pass "Ctrl+M hid the menu bar" || fail "Ctrl+M left $bar pixels above the client area"
    fi
    for layout in us ru; do
        setxkbmap "$layout"
        rows "$layout" own
        if [ $layout = us ] && [ "${own[add]}" != "${latin[add]}" ]; then rows "$layout" latin; fi
        if [ $layout = ru ] && [ "${own[add]}" != "${russian[add]}" ]; then rows "$layout" russian; fi
    done
done

# Exit by its letter ends the program, as its button does.
setxkbmap us
if [ "$language" = ru ]; then
    xdotool key "alt+${own[exit]}"; sleep 0.3
    # Focus on Exit, as the letter's second press gives it when the first went to Delete selected.
    shoot; client_crop 6 158 84 22 "$work/selected-now.png"
    [ "$(compare -metric AE "$work/selected-now.png" "$work/selected-unfocused.png" null: 2>&1 || true)" = 0 ] ||
        xdotool key "alt+${own[exit]}"
    sleep 0.3; xdotool key Return
else
    xdotool key "alt+${own[exit]}"
fi
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then fail "Exit's letter did not end the program"
else wait "$app" && status=0 || status=$?
    [ "$status" = 0 ] && pass "Exit's letter ended the program" || fail "the program ended with status $status"
fi
app=""

echo "altkeys: $failures failed"
[ "$failures" -eq 0 ]
