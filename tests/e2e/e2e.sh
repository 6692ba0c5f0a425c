#!/usr/bin/env bash
# Drives the real program in an X window under Xvfb, as a user would: types keys, clicks
# buttons, resizes the window, and reads the screen back at the places where the tree's
# nodes are drawn. Needs no window manager.
#
# usage: e2e.sh TREEVIEW [SCREENSHOT.png|-] [LANGUAGE]   (LANGUAGE as --lang takes it)
# Under QT_SCALE_FACTOR=N (a whole number) every place on screen is N times as far.
set -euo pipefail
program=$1
screenshot=${2:-}
[ "$screenshot" = - ] && screenshot=""
language=${3:-}
language_args=()
[ -n "$language" ] && language_args=(--lang "$language")
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The window as a new user starts it: no settings, so its menu bar shows above the client area.
"$program" "${language_args[@]}" >"$work/app.log" 2>&1 &
app=$!
win=$(window_of "$app")
[ -n "$win" ] || { echo "FAIL: the window did not appear"; cat "$work/app.log"; exit 1; }
sleep 0.5
client_geometry "$win"
echo "window $win at $X,$((Y - bar)) size ${WIDTH}x$HEIGHT, its menu bar $bar high"
[ "$bar" -gt 0 ] && pass "a first start shows the menu bar" || fail "a first start shows no menu bar"

# Starts another program with the arguments, its output in LOG, and makes its window the one
# the helpers below read, keeping the first window's place in first_x and first_y; its
# process is other. Fails, saying so, when no window shows.
start_other() { # LOG ARGUMENT...
    local log=$1 w
    shift
    "$program" "${language_args[@]}" "$@" >"$log" 2>&1 &
    other=$!
    w=$(window_of "$other")
    if [ -z "$w" ]; then
        echo "FAIL: the window of $* did not appear"; cat "$log"; failures=$((failures + 1)); return 1
    fi
    sleep 0.5
    first_x=$X first_y=$Y
    client_geometry "$w"
}

key_box() { click 48 17; xdotool key ctrl+a; }
enter_key() { key_box; xdotool type --delay 30 "$1"; xdotool key Return; sleep 0.3; }
button() {
    case $1 in
        add) click 48 52 ;; find) click 48 78 ;; delete) click 48 104 ;;
        solve) click 48 143 ;; selected) click 48 169 ;; exit) click 48 221 ;;
    esac
}
# The view (without its frame) from the last shot, and whether it equals an earlier one.
view_crop() { client_crop 118 22 370 190 "$1"; }
same_view() { # what, earlier crop
    local differing
    view_crop "$work/now.png"
    differing=$(compare -metric AE "$work/now.png" "$2" null: 2>&1 || true)
    if [ "$differing" = 0 ]; then echo "ok: $1"; else
        echo "FAIL: $1 ($differing pixels differ)"; failures=$((failures + 1)); fi
}

move 48 17
for k in 50 25 75 10 30 60 90; do enter_key "$k"; done
shoot
fill "90, just added" 6 2 $highlight
fill "50" 3 0 $grey
outline "50" 3 0 $blue
fill "60" 4 2 $grey
outline "10" 1 2 $blue

key_box; xdotool type --delay 30 25; button find; shoot
fill "25, found" 2 1 $highlight
fill "90, drawn again" 6 2 $grey

key_box; xdotool type --delay 30 90; button delete; shoot
fill "90, deleted" 6 2 $grey
outline "90, deleted" 6 2 $grey

button solve; shoot
for node in "50 3 0" "25 2 1" "75 5 1" "60 4 2"; do
    set -- $node; fill "$1, on the path" "$2" "$3" $path
done
fill "10, off the path" 1 2 $grey
fill "30, off the path" 3 2 $grey

view_crop "$work/before-selected.png"
button selected; shoot
# 25 takes its successor 30; 60 and 75 go; 50 takes its predecessor 30: 30 over 10.
fill "30 at the root" 2 0 $grey
outline "30 at the root" 2 0 $blue
fill "10 below it" 1 1 $grey
outline "no node left at 50's place" 3 0 $grey
view_crop "$work/after-selected.png"

# Undo gives back the picture before Delete selected, redo the one after it.
key_box; xdotool key ctrl+z; sleep 0.3; shoot
same_view "Ctrl+Z gave back the picture before Delete selected" "$work/before-selected.png"
xdotool key ctrl+shift+z; sleep 0.3; shoot
same_view "Ctrl+Shift+Z gave back the picture after it" "$work/after-selected.png"

# Ctrl+S saves the tree through the dialog; a second program started on the file shows the
# same picture (lit where the second one lights the last key it adds: 10, last in pre-order).
key_box; xdotool type --delay 30 10; button find; shoot
view_crop "$work/saved-view.png"
xdotool key ctrl+s
for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -ge 2 ] && break; sleep 0.1
done
sleep 0.5
xdotool key ctrl+a; xdotool type --delay 10 "$work/saved"; xdotool key Return
for _ in $(seq 50); do [ -s "$work/saved.keys" ] && break; sleep 0.1; done
if [ "$(cat "$work/saved.keys" 2>/dev/null)" = "$(printf '30\n10')" ]; then
    echo "ok: Ctrl+S saved the tree as saved.keys"
else echo "FAIL: Ctrl+S saved no tree ($(ls "$work"))"; failures=$((failures + 1)); fi
if start_other "$work/second.log" --keys-from "$work/saved.keys"; then
    shoot
    same_view "the tree file opened by --keys-from shows the same picture" "$work/saved-view.png"
    X=$first_x Y=$first_y
fi
second=$other
# SIGTERM (as the end of a session sends it) closes the window as Exit does, keeping the tree.
rm -f "$work/state/io.github.treeview.treeview/last.keys"
kill "$second" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then
    echo "FAIL: SIGTERM did not end the second program"; failures=$((failures + 1)); kill -9 "$second"
fi
wait "$second" 2>/dev/null && status=0 || status=$?
if [ "$status" -eq 143 ] &&
    [ "$(cat "$work/state/io.github.treeview.treeview/last.keys" 2>/dev/null)" = "$(printf '30\n10')" ]; then
    echo "ok: SIGTERM ended the program with 143, keeping its tree"
else echo "FAIL: SIGTERM gave status $status, last tree: $(cat "$work/state/io.github.treeview.treeview/last.keys" 2>&1)"
    failures=$((failures + 1)); fi
sleep 0.3
# A tree far larger than the canvas starts with its root in view, not on an empty grey.
seq 1 2000 | shuf --random-source=<(yes) >"$work/big.keys"
if XDG_STATE_HOME=$work/big-state start_other "$work/big.log" --keys-from "$work/big.keys"; then
    shoot
    client_crop 118 22 352 188 "$work/big-view.png"
    drawn=$(convert "$work/big-view.png" -fill black -opaque "#$grey" -fill white +opaque black \
        -format "%[fx:int(mean * w * h)]" info:)
    if [ "$drawn" -gt 200 ]; then echo "ok: 2,000 keys read start at their root ($drawn pixels drawn)"
    else echo "FAIL: the view of 2,000 keys read is empty ($drawn pixels drawn)"; failures=$((failures + 1)); fi
    X=$first_x Y=$first_y
fi
kill "$other" 2>/dev/null || true
wait "$other" 2>/dev/null || true

# A US layout: the mnemonics are found by the keys' places, and Alt is never text.
setxkbmap us
# English texts have their own letters, matched as typed: Alt+A adds.
add_key=alt+l
[ "$language" = en ] && add_key=alt+a
key_box; xdotool type --delay 30 95; xdotool key $add_key; sleep 0.4; shoot
fill "95, added by ${add_key^}" 3 1 $highlight
xdotool key alt+q Return; sleep 0.4; shoot
fill "95, added again after Alt+Q" 3 1 $highlight
outline "no key 0 from the letter q" 1 2 $grey

# The wheel over the view moves the picture, and back; the frame's title above the view, below
# the menu bar, stays as it was.
move $((118 + 200)) $((22 + 120))
expect "30's outline before the wheel" 80 50 $blue
client_crop 114 0 360 20 "$work/title.png"
xdotool click 5; sleep 0.3; shoot
got=$(pixel 80 50)
if [ "${got^^}" = "$grey" ]; then echo "ok: the wheel moved the picture"; else
    echo "FAIL: the wheel did not move the picture (#$got)"; failures=$((failures + 1)); fi
client_crop 114 0 360 20 "$work/title-now.png"
differing=$(compare -metric AE "$work/title-now.png" "$work/title.png" null: 2>&1 || true)
[ "$differing" = 0 ] && pass "the wheel left the frame's title as it was" ||
    fail "the wheel drew over the frame's title ($differing pixels differ)"
xdotool click 4; sleep 0.3; shoot
expect "30's outline after the wheel back" 80 50 $blue
move 48 17

# The picture's context menu: its first command copies the whole tree to the clipboard.
move $((118 + 200)) $((22 + 120)); sleep 0.1
xdotool click 3; sleep 0.5
xdotool key Down Return; sleep 0.5
if xclip -selection clipboard -t image/png -o >"$work/clip.png" 2>/dev/null &&
    [ "$(identify -format %wx%h "$work/clip.png" 2>/dev/null)" = 190x140 ]; then
    echo "ok: the picture reached the clipboard"
else echo "FAIL: the clipboard holds no 190x140 picture ($(identify -format %wx%h "$work/clip.png" 2>&1))"
    failures=$((failures + 1)); fi
move 48 17

# The same command by its key, with the focus in the key box.
echo "not a picture" | xclip -selection clipboard -i
key_box; xdotool key ctrl+shift+c; sleep 0.5
if xclip -selection clipboard -t image/png -o >"$work/clip.png" 2>/dev/null &&
    [ "$(identify -format %wx%h "$work/clip.png" 2>/dev/null)" = 190x140 ]; then
    echo "ok: Ctrl+Shift+C copied the picture"
else echo "FAIL: Ctrl+Shift+C left no 190x140 picture on the clipboard"; failures=$((failures + 1)); fi

# Zoomed, the view shows the whole picture scaled. The tree is now 30 over 10 and 95, a picture
# of 190 by 140 from (5, 5) of the canvas; 95 is lit at (150, 100).
key_box; xdotool type --delay 30 95; button find; shoot
view_crop "$work/hundred.png"
# Where the canvas's point shows at a zoom, the picture centred in the 352 by 188 view where
# it is the smaller.
zoom_pixel() { # what, zoom, canvas x, canvas y, RRGGBB
    local at
    at=$(awk -v z="$2" -v x="$3" -v y="$4" 'function ceil(v) { return v == int(v) ? v : int(v) + 1 }
        function pad(side, view) { s = ceil(side * z - 1e-6); return s < view ? int((view - s) / 2) : 0 }
        BEGIN { printf "%d %d", 118 + pad(190, 352) + (x - 5) * z, 22 + pad(140, 188) + (y - 5) * z }')
    expect_client "$1" ${at} "$5"
}
key_box; xdotool key ctrl+minus; sleep 0.3; shoot
zoom_pixel "Ctrl+minus: 95 lit at 80 %" 0.8 150 86 $highlight
zoom_pixel "Ctrl+minus: the canvas around the picture" 0.8 -40 -40 $grey
xdotool key ctrl+9; sleep 0.3; shoot
zoom_pixel "Ctrl+9: 95 lit in the fitted picture" "$(awk 'BEGIN { print 188 / 140 }')" 150 86 $highlight
zoom_pixel "Ctrl+9: 10 in the fitted picture" "$(awk 'BEGIN { print 188 / 140 }')" 50 86 $grey
xdotool key ctrl+0; sleep 0.3; shoot
same_view "Ctrl+0 gave back the picture at 100 %" "$work/hundred.png"

# Steps: Ctrl+T, then Add 20 plays a frame for each node its search compares (30, then 10),
# lit in the tree before, those passed in the trail's colour, then the node placed, and ends
# on the picture Add gives with steps off.
key_box; xdotool key ctrl+t; sleep 0.2
enter_key 20
xdotool key alt+Home; shoot
fill "step 1: 30 lit" 2 0 $highlight
fill "step 1: 10 as before" 1 1 $grey
xdotool key alt+Right; shoot
fill "step 2: 10 lit" 1 1 $highlight
fill "step 2: 30 passed" 2 0 ACACFF
xdotool key alt+Right; shoot
fill "step 3: 10 passed, 20 placed below it" 1 1 ACACFF
xdotool key alt+Right; shoot
view_crop "$work/steps-end.png"
xdotool key alt+Left; xdotool key alt+Left; shoot
fill "back to step 2: 10 lit" 1 1 $highlight
xdotool key alt+End; shoot
same_view "Alt+End: the end of Add" "$work/steps-end.png"
xdotool key ctrl+t; sleep 0.2; xdotool key ctrl+z; sleep 0.3
enter_key 20; shoot
same_view "the same Add with steps off ends on the same picture" "$work/steps-end.png"
key_box; xdotool type --delay 30 20; button delete

# Tree facts: F2 opens a window of its own, which follows each command in the dialog; its
# Copy button puts its text on the clipboard. The first line counts the nodes.
key_box; xdotool key F2
facts=""
for _ in $(seq 50); do
    facts=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$win" | head -n 1 || true)
    [ -n "$facts" ] && break
    sleep 0.1
done
facts_nodes() { # the number of nodes the facts window's copied text starts with
    local FX FY FWIDTH FHEIGHT
    eval "$(xdotool getwindowgeometry --shell "$facts" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/F\1=/p')"
    xdotool mousemove $((FX + FWIDTH - scale * 50)) $((FY + FHEIGHT - scale * 20)) click 1
    sleep 0.3
    { xclip -selection clipboard -o 2>/dev/null || true; } | head -n 1 | { grep -o '[0-9]\+' || true; } | head -n 1
}
if [ -z "$facts" ]; then echo "FAIL: F2 showed no facts window"; failures=$((failures + 1)); else
    # Below the dialog, clear of it, within the screen.
    xdotool windowmove "$facts" 0 $((Y + HEIGHT + 5))
    xdotool windowsize "$facts" $((scale * 400)) $((1024 - Y - HEIGHT - 10)); sleep 0.3
    nodes=$(facts_nodes)
    enter_key 77
    after=$(facts_nodes)
    if [ -n "$nodes" ] && [ "$after" = $((nodes + 1)) ]; then
        echo "ok: the facts window counted $nodes nodes, then $after after Add"
    else echo "FAIL: the facts window counted '$nodes', then '$after' after Add"; failures=$((failures + 1)); fi
    key_box; xdotool key F2; sleep 0.3
    if xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -qvx "$win"; then
        echo "FAIL: F2 did not close the facts window"; failures=$((failures + 1))
    else echo "ok: F2 closed the facts window"; fi
    key_box; xdotool type --delay 30 77; button delete
fi

# The menu bar: F10 opens its first menu and Escape closes it; Ctrl+M hides it, the client
# area's pixels the same at the window's top, the window shorter by the bar's height; Ctrl+M
# shows it again.
windows_before=$(windows_of "$app")
key_box; xdotool key F10; sleep 0.5
windows_open=$(windows_of "$app")
xdotool key Escape; sleep 0.3
if [ "$windows_open" -gt "$windows_before" ]; then echo "ok: F10 opened the first menu"
else echo "FAIL: F10 opened no menu"; failures=$((failures + 1)); fi
shoot; view_crop "$work/bar-view.png"
key_box; xdotool key ctrl+m; sleep 0.5
shown_bar=$bar
client_geometry "$win"
[ "$bar" = 0 ] && pass "Ctrl+M hid the menu bar of $shown_bar pixels" || fail "the window keeps $bar pixels above its client area after Ctrl+M"
shoot
same_view "the view is the same without the bar" "$work/bar-view.png"
# The key box, now at the window's top.
key_box; xdotool key ctrl+m; sleep 0.5
client_geometry "$win"
[ "$bar" = "$shown_bar" ] && pass "Ctrl+M showed the bar again" || fail "the bar is $bar high after Ctrl+M, not $shown_bar"

# A wider and taller window: the view grows with it.
before=$(client_pixel 540 100)
xdotool windowsize "$win" $((scale * 600)) $((scale * 320))
for _ in $(seq 15); do
    sleep 0.2; shoot; after=$(client_pixel 540 100)
    [ "${after^^}" = "$grey" ] && break
done
if [ "${after^^}" = "$grey" ] && [ "${before^^}" != "$grey" ]; then echo "ok: the view grew";
else echo "FAIL: the view did not grow (#$before, then #$after)"; failures=$((failures + 1)); fi

if [ -n "$screenshot" ]; then
    xdotool windowsize "$win" "$WIDTH" "$HEIGHT"; sleep 0.5
    for k in 30 10 95 95; do key_box; xdotool type --delay 30 "$k"; button delete; done
    for k in 50 25 75 10 30 60 90 5; do enter_key "$k"; done
    button solve; key_box; xdotool type --delay 30 60; button find
    # The README's picture shows the window with its menu bar.
    shoot
    convert "$work/shot.png" -crop "${WIDTH}x$HEIGHT+$X+$((Y - bar))" +repage "$screenshot"
fi

button exit
for _ in $(seq 150); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "FAIL: Exit did not end the program"; failures=$((failures + 1));
else wait "$app" && status=0 || status=$?
    if [ "$status" -eq 0 ]; then echo "ok: Exit ended the program"; else
        echo "FAIL: the program ended with status $status"; cat "$work/app.log"; failures=$((failures + 1)); fi
fi
app=""
if [ -s "$work/state/io.github.treeview.treeview/last.keys" ]; then echo "ok: Exit kept the last tree"
else echo "FAIL: Exit kept no last tree"; failures=$((failures + 1)); fi

# Qt's own texts in the real window: the key box's menu as the program shows it, against the
# same program with Qt's translations out of its reach (a qt.conf beside a copy of it).
menu_shot() { # PROGRAM OUT.png
    "$1" >"$work/menu.log" 2>&1 &
    local pid=$! w="" windows=0
    w=$(window_of "$pid")
    if [ -z "$w" ]; then
        echo "FAIL: the window did not appear"; cat "$work/menu.log"
        kill "$pid" 2>/dev/null || true; return 1
    fi
    sleep 0.5
    client_geometry "$w"
    move 48 17; sleep 0.3
    xdotool click 3
    # The menu is a window of its own; the shot waits for it.
    for _ in $(seq 100); do
        windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) || true
        [ "$windows" -ge 2 ] && break
        sleep 0.1
    done
    sleep 0.3
    import -window root -crop "$((scale * 300))x$((scale * 220))+$((X + scale * 48))+$((Y + scale * 17))" +repage "$2"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$windows" -ge 2 ] || { echo "FAIL: no menu opened on the key box"; return 1; }
}
if [ "$language" != en ]; then # in English Qt's texts are its own, translated or not
    mkdir -p "$work/untranslated"
    cp "$program" "$work/untranslated/treeview"
    plugins=$(dirname "$(dirname "$(ls /usr/lib/*/qt6/plugins/platforms/libqxcb.so | head -n 1)")")
    printf '[Paths]\nPrefix=/usr\nPlugins=%s\nTranslations=%s\n' "$plugins" "$work/none" \
        >"$work/untranslated/qt.conf"
    differing=0
    if menu_shot "$program" "$work/menu-program.png" &&
        menu_shot "$work/untranslated/treeview" "$work/menu-untranslated.png"; then
        differing=$(compare -metric AE "$work/menu-program.png" "$work/menu-untranslated.png" null: 2>&1 || true)
    fi
    if [ "${differing%%.*}" -gt 500 ] 2>/dev/null; then echo "ok: the key box's menu is translated ($differing pixels differ)";
    else echo "FAIL: the key box's menu is the same without Qt's translations ($differing pixels differ)"
        failures=$((failures + 1)); fi
fi

echo "e2e: $failures failed"
[ "$failures" -eq 0 ]
