#!/bin/sh
# Renders a manual page as plain UTF-8 text for the program's own help window, its lines
# left-aligned so that a proportional font shows them evenly: render-manual.sh PAGE.1 OUT.txt
set -eu
sed '/^\.TH/a .ad l' "$1" | groff -K utf8 -man -Tutf8 -P-cbou -rLL=76n -rHY=0 |
    sed -e 's/‐/-/g' -e 's/−/-/g' >"$2"
