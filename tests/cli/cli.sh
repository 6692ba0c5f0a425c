#!/usr/bin/env bash
# The command line of the real program, with no display: keys, --keys-from, --solve and
# --export, bad input, failed writes and Ctrl+C, each with its exit status, what it says
# on standard error and the file written or not.
#
# usage: cli.sh TREEVIEW
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/environment.sh"

# run NAME STATUS STDERR-PATTERN FILE-WRITTEN(yes/no) ARGS... ; standard input from $stdin
stdin=/dev/null
run() {
    local name=$1 want=$2 pattern=$3 written=$4
    shift 4
    rm -f "$work/out.png" "$work/out.svg"
    "$program" "$@" <"$stdin" >"$work/stdout" 2>"$work/stderr"
    local status=$?
    local ok=1
    [ "$status" -eq "$want" ] || { fail "$name: status $status, expected $want"; ok=0; }
    if [ -n "$pattern" ] && ! grep -qE -- "$pattern" "$work/stderr"; then
        fail "$name: standard error lacks /$pattern/: $(head -c 300 "$work/stderr")"; ok=0; fi
    if [ -z "$pattern" ] && [ -s "$work/stderr" ]; then
        fail "$name: unexpected standard error: $(head -c 300 "$work/stderr")"; ok=0; fi
    local any=no
    [ -e "$work/out.png" ] || [ -e "$work/out.svg" ] && any=yes
    [ "$any" = "$written" ] || { fail "$name: file written: $any, expected $written"; ok=0; }
    [ $ok -eq 1 ] && echo "ok: $name"
}
# The colour (RRGGBB) of a picture's pixel.
colour() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

printf '50 25, 75\n10,30 60\t90\n' >"$work/keys.txt"
grey=C0C0C0 path=E8E8FF highlight=8E8EFF

run "keys as arguments" 0 "" yes --export "$work/out.png" 50 25 75 10 30 60 90
[ "$(identify -format %wx%h "$work/out.png")" = 340x190 ] || fail "the picture's size"
# A node at column c and depth d has its fill at (50c - 5, 50(d + 1) - 19) in the picture.
[ "$(colour "$work/out.png" 295 131)" = "$highlight" ] || fail "90, added last, is lit"
[ "$(colour "$work/out.png" 145 31)" = "$grey" ] || fail "50 is plain"

# --scale draws the PNG larger, as shapes: 1 is today's picture to the byte; at 3 the lit
# fill is at the scaled place and an outline is three pixels wide, not one pixel enlarged.
cp "$work/out.png" "$work/plain.png"
run "scale 1" 0 "" yes --scale 1 --export "$work/out.png" 50 25 75 10 30 60 90
cmp -s "$work/out.png" "$work/plain.png" || fail "--scale 1 differs from no --scale"
run "scale 3" 0 "" yes --scale 3 --export "$work/out.png" 50 25 75 10 30 60 90
[ "$(identify -format %wx%h "$work/out.png")" = 1020x570 ] || fail "the 3x picture's size"
[ "$(colour "$work/out.png" 886 394)" = "$highlight" ] || fail "90's fill at 3x"
# 90's left outline, at (275.5, 145.5) times 3: pixels 826 and 827 of row 436.
[ "$(colour "$work/out.png" 826 436)$(colour "$work/out.png" 827 436)" = 0000FF0000FF ] ||
    fail "90's outline at 3x is not three pixels wide"
for bad in 0 9 x -1 0x2 nan inf 1e9 "" 1,5; do
    run "scale '$bad'" 2 "needs a number above 0 and at most 8" no --scale "$bad" --export "$work/out.png" 5
done
# Below 1 the picture is drawn smaller, as shapes.
run "scale 0.5" 0 "" yes --scale 0.5 --export "$work/out.png" 50 25 75 10 30 60 90
[ "$(identify -format %wx%h "$work/out.png")" = 170x95 ] || fail "the half-size picture's size"
# A PNG too large for its format is refused, naming the scale at which it fits, which then
# writes it.
run "a PNG too large" 1 "with --scale 0\.[0-9]+ it fits" no \
    --random 2000 --max 99999 --seed 1 --export "$work/out.png"
fits=$(grep -oE -- "--scale 0\.[0-9]+" "$work/stderr" | cut -d' ' -f2)
run "the same PNG at --scale $fits" 0 "" yes --random 2000 --max 99999 --seed 1 --scale "$fits" \
    --export "$work/out.png"
# (read from its header: ImageMagick's policy may refuse so wide an image)
width=$(od -An -tu1 -j16 -N4 "$work/out.png" | awk '{ print ((($1 * 256) + $2) * 256 + $3) * 256 + $4 }')
[ "$width" -le 32767 ] && [ "$width" -gt 31000 ] || fail "the PNG at --scale $fits is $width pixels wide"
# Asked larger than fits, the scale named is the largest below the one asked.
run "a PNG too large at --scale 8" 1 "with --scale [0-9.]+ it fits" no \
    --random 300 --max 9999 --seed 1 --scale 8 --export "$work/out.png"
fits=$(grep -oE -- "--scale [0-9.]+" "$work/stderr" | cut -d' ' -f2)
awk -v s="$fits" 'BEGIN { exit !(s > 1 && s < 8) }' || fail "the scale named for --scale 8 is $fits"
run "the same PNG at --scale $fits" 0 "" yes --random 300 --max 9999 --seed 1 --scale "$fits" \
    --export "$work/out.png"
run "scale an SVG" 2 "an SVG picture scales by itself" no --scale 2 --export "$work/out.svg" 5

run "keys from a file" 0 "" yes --keys-from "$work/keys.txt" --export "$work/out.png"
[ "$(identify -format %wx%h "$work/out.png")" = 340x190 ] || fail "the file's tree"
stdin="$work/keys.txt"
run "keys from standard input" 0 "" yes --keys-from - --export "$work/out.svg"
grep -q '<svg' "$work/out.svg" || fail "an SVG picture"
stdin=/dev/null

# Another renderer (librsvg) shows the SVG at the PNG's size, each node's fill at its place.
run "an SVG" 0 "" yes --solve --export "$work/out.svg" 50 25 75 10 30 60 90
mv "$work/out.svg" "$work/tree.svg"
run "the same PNG" 0 "" yes --solve --export "$work/out.png" 50 25 75 10 30 60 90
rsvg-convert "$work/tree.svg" -o "$work/rendered.png"
[ "$(identify -format %wx%h "$work/rendered.png")" = "$(identify -format %wx%h "$work/out.png")" ] \
    || fail "the SVG's size is not the PNG's"
for place in "145 31" "95 81" "245 81" "45 131" "145 131" "195 131" "295 131"; do
    set -- $place
    [ "$(colour "$work/rendered.png" "$1" "$2")" = "$(colour "$work/out.png" "$1" "$2")" ] \
        || fail "the SVG's fill at $1,$2"
done

# A million keys make a picture too large for a PNG; the SVG is written as it is made, so
# its peak memory is about that of the refused PNG (the tree and its recorded picture).
awk 'BEGIN { srand(7); for (i = 0; i < 1000000; i++) printf "%d\n", int(rand() * 4294967296) }' \
    >"$work/million.txt"
peak() { # peak resident kB of the command, and its status
    /usr/bin/time -f "%M" -o "$work/peak" "$@" 2>/dev/null >/dev/null; echo "$? $(tail -n 1 "$work/peak")"; }
read -r png_status png_kb < <(peak "$program" --keys-from "$work/million.txt" --export "$work/out.png")
read -r svg_status svg_kb < <(peak "$program" --keys-from "$work/million.txt" --export "$work/out.svg")
if [ "$png_status" -eq 1 ] && [ "$svg_status" -eq 0 ] && [ $((svg_kb * 2)) -le $((png_kb * 3)) ]; then
    echo "ok: a million-key SVG in $svg_kb kB, the refused PNG $png_kb kB"
else fail "million keys: PNG $png_status, $png_kb kB; SVG $svg_status, $svg_kb kB"; fi
rm -f "$work/out.svg" "$work/million.txt"

# Random trees: the same seed gives the same tree, another seed another; the keys are checked.
run "random keys with a seed" 0 "" yes --random 30 --seed 7 --export "$work/out.svg"
cp "$work/out.svg" "$work/random1.svg"
run "the same seed again" 0 "" yes --random 30 --seed 7 --export "$work/out.svg"
cmp -s "$work/out.svg" "$work/random1.svg" || fail "the same seed gave another tree"
run "another seed" 0 "" yes --random 30 --seed 8 --export "$work/out.svg"
cmp -s "$work/out.svg" "$work/random1.svg" && fail "another seed gave the same tree"
run "random keys and a largest key too small" 2 "option '--max' must be at least 9, to give 10" no \
    --random 10 --max 5 --export "$work/out.svg"
run "no random keys" 2 "option '--random' needs a number of keys from 1 to 1000000" no \
    --random 0 --export "$work/out.svg"
run "a seed without --random" 2 "go with '--random'" no --seed 3 --export "$work/out.svg"

message="^treeview: no path: the tree needs at least two nodes$"
run "solve with no node" 0 "$message" yes --solve --export "$work/out.png"
run "solve with one node" 0 "$message" yes --solve --export "$work/out.png" 5 5
run "solve with many nodes" 0 "" yes --solve --export "$work/out.png" 50 25 75 10 30 60 90
[ "$(colour "$work/out.png" 145 31)" = "$path" ] || fail "50 on the path"

for token in -1 4294967296 12a 0x10 "" +5 " 7"; do
    run "bad key '$token'" 2 "^treeview: not a key: '${token//+/\\+}' \(argument 4\)" no \
        --export "$work/out.png" 5 "$token"
done
printf '1\n2\r\n\nx3\n' >"$work/bad.txt"
run "bad key in a file" 2 "not a key: 'x3' \(line 4 of '$work/bad.txt', key 3\)" no \
    --keys-from "$work/bad.txt" --export "$work/out.png"
run "unreadable file" 1 "cannot open the keys file '$work/none.txt': No such file or directory" no \
    --keys-from "$work/none.txt" --export "$work/out.png"
run "unknown option" 2 "^treeview: unknown option '--nope'" no --nope --export "$work/out.png"
run "picture of another kind" 2 "must end in .png or .svg" no --export "$work/out.gif" 5
run "Qt's own options pass" 0 "" yes -style fusion -platform offscreen --export "$work/out.png" 5
run "folder missing" 1 "^treeview: " no --export "$work/none/out.png" 5
# A scale that would draw the picture under one pixel is a bad option, which names the least
# scale that draws it; at that scale it is drawn.
run "a scale under one pixel" 2 "under one pixel; the smallest --scale that draws it is 0\.0072$" no \
    --scale 1e-12 --export "$work/out.png" 1 2
run "the smallest scale that draws" 0 "" yes --scale 0.0072 --export "$work/out.png" 1 2
rm -f "$work/out.png"
grep -q -- '--keys-from FILE' <<<"$("$program" --help)" && echo "ok: --help lists the options" \
    || fail "--help lists the options"
# Options are checked before any input is read: help, the version and a bad option never wait
# for standard input to end.
mkfifo "$work/endless"
sleep 60 >"$work/endless" & # a writer that never writes, nor ends the input
writer=$!
for early in "--help:0" "--version:0" "--nope:2"; do
    option=${early%%:*} want=${early##*:}
    timeout 10 "$program" --keys-from - "$option" <"$work/endless" >/dev/null 2>&1; status=$?
    [ "$status" = "$want" ] && echo "ok: --keys-from - $option ends at once with $want" ||
        fail "--keys-from - $option: status $status (124 is waiting for the input), not $want"
done
kill "$writer" 2>/dev/null; wait "$writer" 2>/dev/null
# Words wrapped onto the next line keep their spaces: no word runs into a bracket or a comma.
for locale in C ru_RU.UTF-8; do
    glued=$(LC_ALL=$locale "$program" --help | LC_ALL=C.UTF-8 grep -E '[[:alpha:]]\(|[,;)][[:alpha:]]' || true)
    [ -z "$glued" ] && echo "ok: --help's wrapped lines under $locale" \
        || fail "--help runs words together under $locale: $glued"
done

# A long input of random keys: the run shows its progress and stops on Ctrl+C.
awk 'BEGIN { srand(3); for (i = 0; i < 6000000; i++) printf "%d\n", int(rand() * 4294967296) }' \
    >"$work/long.txt"
# (A shell starts a background job with SIGINT ignored, which the program keeps; a terminal's
# Ctrl+C reaches a program that does not ignore it.)
env --default-signal=INT "$program" --keys-from "$work/long.txt" --export "$work/out.png" \
    2>"$work/stderr" &
pid=$!
# Once the progress line shows (after a second of adding), as a user would see it.
for _ in $(seq 300); do grep -q 'keys added' "$work/stderr" && break; sleep 0.1; done
kill -INT $pid
wait $pid
status=$?
if [ $status -eq 130 ] && grep -q 'keys added' "$work/stderr" && grep -q 'stopped' "$work/stderr" \
    && [ ! -e "$work/out.png" ]; then echo "ok: Ctrl+C stops a long run";
else fail "Ctrl+C: status $status, $(tr '\r' '\n' <"$work/stderr" | tail -n 3)"; fi

# --play writes a command's steps: a PDF of a page a step and one for the end, its texts
# searchable, or a picture a frame, named in order.
example=(50 30 70 20 40 60 80)
run "play add as a document" 0 "" no --lang en "${example[@]}" --play add:45 --export "$work/steps.pdf"
[ "$(pdfinfo "$work/steps.pdf" | awk '/^Pages:/ {print $2}')" = 5 ] || fail "a page a step and the end"
page4=$(pdftotext -f 4 -l 4 "$work/steps.pdf" - | tr -s ' \n' ' ')
[[ "$page4" == *"Step 4 of 4: 45 is placed as the right child of 40"*"a new node takes the empty place"* ]] ||
    fail "page 4 lacks its step and its listing: $page4"
[[ "$(pdftotext -f 5 -l 5 "$work/steps.pdf" -)" == *"After the command"* ]] || fail "the last page is the end"
run "play a walk to standard output" 0 "" no "${example[@]}" --play levels --export - --format pdf
[ "$(pdfinfo "$work/stdout" | awk '/^Pages:/ {print $2}')" = 8 ] || fail "seven visits and the end"
rm -f "$work"/frame-*.png
run "play find as pictures" 0 "" no "${example[@]}" --play find:60 --export "$work/frame.png"
grep -q "4 frames written" "$work/stdout" || fail "the frames are counted: $(cat "$work/stdout")"
[ "$(cd "$work" && ls frame-*.png | tr '\n' ' ')" = "frame-01.png frame-02.png frame-03.png frame-04.png " ] ||
    fail "the frames' names: $(cd "$work" && ls frame-*)"
# 50 passed is the trail's colour in the third frame; at the end it is plain again.
[ "$(colour "$work/frame-03.png" 145 31)" = ACACFF ] || fail "the trail in frame 3"
[ "$(colour "$work/frame-04.png" 145 31)" = "$grey" ] || fail "no trail at the end"
for bad in "" add add:x add:-1 find: solve:3 walk; do
    run "play '$bad'" 2 "option '--play' needs a command" no "${example[@]}" --play "$bad" --export "$work/x.pdf"
done
run "a PDF without --play" 2 "needs --play COMMAND" no 5 --export "$work/x.pdf"
run "frames to standard output" 2 "needs --format pdf" no 5 --play find:5 --export -
run "solve with one node" 1 "no path" no 5 --play solve --export "$work/x.pdf"
run "nothing to play" 1 "no steps to play" no --play inorder --export "$work/x.pdf"
[ ! -e "$work/x.pdf" ] || fail "a failed --play wrote its file"

# Under a Russian locale (or --lang ru) the terminal speaks Russian, and --lang en English.
while IFS='|' read -r locale args expected; do
    # shellcheck disable=SC2086
    got=$(LC_ALL=$locale "$program" $args 2>&1 </dev/null)
    if [[ "$got" == *"$expected"* ]]; then echo "ok: $locale $args: $expected"
    else fail "$locale $args: lacks '$expected': $(head -c 300 <<<"$got")"; fi
done <<LOCALES
ru_RU.UTF-8|--help|Использование: treeview [ПАРАМЕТР...] [КЛЮЧ...]
ru_RU.UTF-8|--export x.png 5 x|treeview: не ключ: 'x' (аргумент 4)
ru_RU.UTF-8|--bad|Подробнее: 'treeview --help'.
ru_RU.UTF-8|--solve --export $work/solve.png|Похоже, ничего не найдено или нет пути больше 0...
ru_RU.UTF-8|--lang en --bad|treeview: unknown option '--bad'
C|--lang ru --bad|treeview: неизвестный параметр '--bad'
en_US.UTF-8|--help|Usage: treeview [OPTION...] [KEY...]
de_DE.UTF-8|--bad|treeview: unknown option '--bad'
C|--lang xx|treeview: option '--lang' needs a language: ru or en
LOCALES

echo "cli: $failures failed"
[ "$failures" -eq 0 ]
