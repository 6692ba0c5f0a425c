# What the command line's tests share, sourced once $work is made: no display; the
# program's runtime, state and settings folders in $work; the terminal in English (the C
# locale); and the count of failures.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
unset LANGUAGE LC_MESSAGES
export LC_ALL=C
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
