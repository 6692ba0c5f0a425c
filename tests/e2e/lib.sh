# The real window's tests share these: an X server of their own (Xvfb, no window manager), the
# program started as a new user starts it, and the screen read back. Sourced, after setting
# program (the treeview to run); sets work (a folder removed at the end), failures and DISPLAY.
# Under QT_SCALE_FACTOR=N (a whole number) every place on screen is N times as far.
scale=${QT_SCALE_FACTOR:-1}
work=$(mktemp -d)
failures=0

# Xvfb picks a display number nobody uses and says which once it is ready. By default it
# resets when its last client leaves and refuses whoever connects meanwhile: the program
# started right after an xdotool call would find no display. -noreset keeps it answering.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n 1 "$work/display")"
[ "$display" != ":" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
cleanup() {
    kill "${app:-}" "${bus:-}" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# A new user's settings and state: none. Each test names its own folders.
export QT_QPA_PLATFORM=xcb XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The program that starts an accessibility bus (at-spi2-core), where Debian puts it.
bus_launcher() {
    local candidate
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && { echo "$candidate"; return 0; }
    done
    echo "FAIL: at-spi-bus-launcher is not installed (at-spi2-core)" >&2
    return 1
}
pass() { echo "ok: $*"; }

# The first visible window of a process, once it shows (empty when none does in 30 s, and
# then what the X server said goes to the test's output).
window_of() { # PID
    local w=""
    for _ in $(seq 300); do
        w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1) && [ -n "$w" ] && break
        sleep 0.1
    done
    if [ -z "$w" ]; then
        kill -0 "$xvfb" 2>/dev/null && echo "Xvfb on $DISPLAY still runs" >&2 ||
            echo "Xvfb on $DISPLAY has ended" >&2
        cat "$work/xvfb.log" >&2
    fi
    echo "$w"
}
# How many windows of a process show: the dialog, and each menu, box or window it opens.
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

# The dialog's client area is 502 by 240 of its own pixels; what the window has above it is
# its menu bar. Sets X and Y to the client area's top left on screen, WIDTH and HEIGHT to the
# window's size, and bar to the menu bar's height.
client_geometry() { # WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")" # X, Y, WIDTH, HEIGHT
    bar=$((HEIGHT - scale * 240))
    Y=$((Y + bar))
}

# Client coordinates of the controls' centres, in the dialog's own pixels.
move() { xdotool mousemove $((X + scale * $1)) $((Y + scale * $2)); }
click() { move "$1" "$2"; sleep 0.05; xdotool click 1; sleep 0.3; }
shoot() { sleep 0.2; import -window root "$work/shot.png"; }
client_pixel() {
    convert "$work/shot.png" -format "%[hex:p{$((X + scale * $1)),$((Y + scale * $2))}]" info:
}
# A block of the client area from the last shot, as a picture.
client_crop() { # x, y, width, height, OUT.png
    convert "$work/shot.png" -crop "$((scale * $3))x$((scale * $4))+$((X + scale * $1))+$((Y + scale * $2))" \
        +repage "$5"
}
# Whether two RRGGBB colours match: exactly at scale 1, where the view is the canvas; within
# the smoothing of an outline's edge above it, where the shapes are drawn at the screen's pixels.
same_colour() {
    [ "${1^^}" = "${2^^}" ] && return 0
    [ "$scale" -gt 1 ] || return 1
    local i a b
    for i in 0 2 4; do
        a=$((16#${1:i:2})) b=$((16#${2:i:2}))
        [ $((a > b ? a - b : b - a)) -le 8 ] || return 1
    done
}
expect_client() { # what, client x, client y, RRGGBB
    local got tries=0
    got=$(client_pixel "$2" "$3")
    # A slow machine may not have repainted yet: look again for a while before failing.
    while ! same_colour "$got" "$4" && [ $tries -lt 10 ]; do
        sleep 0.2; shoot; got=$(client_pixel "$2" "$3"); tries=$((tries + 1))
    done
    if same_colour "$got" "$4"; then pass "$1"; else fail "$1: at client ($2, $3) got #$got, expected #$4"; fi
}
# The colour on screen of canvas point (x, y): the view starts at client (118, 22).
pixel() { client_pixel $((118 + $1)) $((22 + $2)); }
expect() { expect_client "$1" $((118 + $2)) $((22 + $3)) "$4"; } # what, canvas x, canvas y, RRGGBB
grey=C0C0C0 blue=0000FF highlight=8E8EFF path=E8E8FF
# A node at column c and depth d is centred at (50c, 50(d + 1)); its fill is sampled 14
# pixels above the centre, clear of the label, and its outline 20 pixels to the left.
fill() { expect "$1 fill" $((50 * $2)) $((50 * ($3 + 1) - 14)) "$4"; }
outline() { expect "$1 outline" $((50 * $2 - 20)) $((50 * ($3 + 1))) "$4"; }
