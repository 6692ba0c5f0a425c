#!/usr/bin/env bash
# The command line against what a careless or hostile environment gives it: every kind of
# export target, keys that are not keys, options that are not ours, no display, signals in
# the middle of a write. Each case with its exit status, what it says, and the files after.
#
# usage: hardening.sh TREEVIEW [sanitized]
set -uo pipefail
program=$(realpath "$1")
sanitized=${2:-}
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/environment.sh"
ok() { echo "ok: $*"; }

# check NAME STATUS STDERR-PATTERN ARGS... ; runs in $work, standard input from $stdin
stdin=/dev/null
check() {
    local name=$1 want=$2 pattern=$3
    shift 3
    (cd "$work" && "$program" "$@" <"$stdin" >"$work/stdout" 2>"$work/stderr")
    local status=$?
    if [ "$status" -ne "$want" ]; then
        fail "$name: status $status, expected $want: $(head -c 300 "$work/stderr")"; return 1; fi
    if [ -n "$pattern" ] && ! grep -qE -- "$pattern" "$work/stderr"; then
        fail "$name: standard error lacks /$pattern/: $(head -c 300 "$work/stderr")"; return 1; fi
    if [ -z "$pattern" ] && [ -s "$work/stderr" ]; then
        fail "$name: unexpected standard error: $(head -c 300 "$work/stderr")"; return 1; fi
    ok "$name"
}
is_png() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = "211PNG" ]; }

mkdir "$work/pictures"
cd "$work" || exit 1

# --- Export targets -------------------------------------------------------------------------

# A regular file is replaced whole, keeping its mode.
echo old >pictures/kept.png
chmod 640 pictures/kept.png
check "a regular file" 0 "" --export pictures/kept.png 5 &&
    { is_png pictures/kept.png && [ "$(stat -c %a pictures/kept.png)" = 640 ] ||
          fail "the file is not the picture with its mode kept: $(stat -c %a pictures/kept.png)"; }
check "no file yet" 0 "" --export pictures/new.png 5 && { is_png pictures/new.png || fail "no picture"; }

# A link to a file: the file is replaced, the link stays a link.
echo old >pictures/target.png
ln -s target.png pictures/link.png
check "a link to a file" 0 "" --export pictures/link.png 5 &&
    { [ -L pictures/link.png ] && is_png pictures/target.png || fail "the link or its file"; }

# A link that leads nowhere would make a file elsewhere: refused.
ln -s "$work/elsewhere/x.png" pictures/dangling.png
mkdir "$work/elsewhere"
check "a dangling link" 1 "cannot write 'pictures/dangling.png': it is a link that leads to no file" \
    --export pictures/dangling.png 5 && { [ ! -e "$work/elsewhere/x.png" ] || fail "a file was made"; }

# A link to a device is written into; the device stays a device.
ln -s /dev/null pictures/null.png
check "a link to a device" 0 "" --export pictures/null.png 5 &&
    { [ -c /dev/null ] && [ -L pictures/null.png ] || fail "/dev/null was replaced"; }

# A FIFO is written into, not replaced.
mkfifo pictures/fifo.png
timeout 30 cat pictures/fifo.png >"$work/from-fifo" &
reader=$!
check "a FIFO" 0 "" --export pictures/fifo.png 5
wait $reader
[ -p pictures/fifo.png ] && is_png "$work/from-fifo" || fail "the FIFO was replaced or got no picture"

# Standard output (through a link that names the format), as a pipe and as a file the shell
# opened: written into, never replaced.
ln -s /dev/stdout pictures/stdout.png
(cd "$work" && "$program" --export pictures/stdout.png 5 2>"$work/stderr" | od -An -c | head -n 1 >"$work/head")
grep -q 'P   N   G' "$work/head" && ok "standard output, a pipe" || fail "standard output, a pipe: $(cat "$work/stderr")"
(cd "$work" && "$program" --export pictures/stdout.png 5 >"$work/redirected" 2>"$work/stderr")
[ $? -eq 0 ] && is_png "$work/redirected" && ok "standard output, a file" ||
    fail "standard output, a file: $(cat "$work/stderr")"
[ -L pictures/stdout.png ] || fail "the link to standard output was replaced"

mkdir folder.png
check "a folder named .png" 1 "it is a folder" --export folder.png 5 && { [ -d folder.png ] || fail "the folder"; }

# A socket is refused (made by Python when there is one to make it).
if command -v python3 >/dev/null; then
    python3 -c "import socket; s = socket.socket(socket.AF_UNIX); s.bind('pictures/socket.png')"
    check "a socket" 1 "it is a socket" --export pictures/socket.png 5
fi

# In a sticky folder anyone may write to, another user's link is not followed (as the
# kernel's fs.protected_symlinks rule has it); the user's own link is.
mkdir -m 1777 shared
echo "private" >"$work/private.png"
ln -s "$work/private.png" shared/foreign.png
ln -s "$work/private.png" shared/own.png
if [ "$(id -u)" -eq 0 ] && chown -h nobody shared/foreign.png 2>/dev/null; then
    check "another user's link in a sticky folder" 1 "link of another user's in a shared sticky folder" \
        --export shared/foreign.png 5 &&
        { [ "$(cat "$work/private.png")" = private ] || fail "the private file was overwritten"; }
else
    echo "skip: another user's link (needs root)"
fi
check "the user's own link in a sticky folder" 0 "" --export shared/own.png 5
# The same for a link to a folder on the way: another user's folder, through their link.
echo "private" >"$work/private2.png"
if [ "$(id -u)" -eq 0 ] && mkdir shared/theirs && ln -s "$work/private2.png" shared/theirs/tree.png &&
    ln -s theirs shared/x && chown -h nobody shared/x shared/theirs shared/theirs/tree.png 2>/dev/null; then
    check "another user's folder link in a sticky folder" 1 "link of another user's in a shared sticky folder" \
        --export shared/x/tree.png 5 &&
        { [ "$(cat "$work/private2.png")" = private ] || fail "the private file was overwritten"; }
else
    echo "skip: another user's folder link (needs root)"
fi
mkdir shared/mine && ln -s mine shared/my-link
check "the user's own folder link in a sticky folder" 0 "" --export shared/my-link/tree.png 5

# The keys file is never the picture's file.
printf '5 3 8\n' >keys.png
check "the keys file as the picture" 2 "would overwrite the keys file" \
    --keys-from keys.png --export keys.png && { [ "$(cat keys.png)" = "5 3 8" ] || fail "the keys file changed"; }
ln -s keys.png keys-link.png
check "the keys file through a link" 2 "would overwrite the keys file" \
    --keys-from keys.png --export keys-link.png

# A name that is not UTF-8 is written under exactly its bytes.
name=$(printf 'pictures/\377\376.png')
check "a name that is not UTF-8" 0 "" --export "$name" 5 && { is_png "$name" || fail "no file under the bytes"; }

# --- Reading keys ---------------------------------------------------------------------------

timeout 10 "$program" --keys-from /dev/zero --export out.png >/dev/null 2>"$work/stderr"
status=$?
[ $status -eq 2 ] && grep -qF "not a key: '\\0\\0" "$work/stderr" && ok "/dev/zero ends at once" ||
    fail "/dev/zero: status $status, $(head -c 200 "$work/stderr")"
printf '5 7\0008 9\n' >nul.txt
check "a NUL in a key" 2 "not a key: '7\\\\08' \\(line 1 of 'nul.txt', key 2\\)" --keys-from nul.txt --export out.png
printf '5 \033[31mred\n' >escape.txt
check "an escape sequence" 2 "not a key: '\\\\x1b\\[31mred'" --keys-from escape.txt --export out.png
grep -q $'\033' "$work/stderr" && fail "a raw escape reached the terminal"
# A byte order mark, a C1 control and bytes that are not UTF-8 are shown escaped; a token
# longer than a message shows is cut at a whole character, and marked as cut.
printf '\357\273\2771 2\n' >bom.txt
check "a byte order mark" 2 "not a key: '\\\\ufeff1' \\(line 1" --keys-from bom.txt --export out.png
printf '5 \302\2332J\n' >c1.txt
check "a C1 control" 2 "not a key: '\\\\u009b2J'" --keys-from c1.txt --export out.png
grep -q $'\302\233' "$work/stderr" && fail "a raw C1 control reached the terminal"
printf '5 x\320\n' >cut.txt
check "a cut UTF-8 sequence" 2 "not a key: 'x\\\\xd0'" --keys-from cut.txt --export out.png
printf '5 %s 6\n' "$(printf 'a%.0s' $(seq 40))" >long.txt
check "a long token, cut" 2 "not a key: '$(printf 'a%.0s' $(seq 24))…' \\(line 1" --keys-from long.txt --export out.png
printf '5 a%s\n' "$(printf 'к%.0s' $(seq 12))" >longru.txt
check "a long token cut at a whole character" 2 "not a key: 'a$(printf 'к%.0s' $(seq 11))…'" \
    --keys-from longru.txt --export out.png
printf '1 2 x 3\n' >stops.txt
check "reading stops at the first bad token" 2 "'x' \\(line 1 of 'stops.txt', key 3\\)" --keys-from stops.txt --export out.png
check "leading zeros, 10 characters" 0 "" --export out.png 0000000007
check "leading zeros, 11 characters" 0 "" --export out.png 00000000007
check "leading zeros, 30 characters" 0 "" --export out.png 000000000000000000000004294967295
check "a key of 11 digits" 2 "not a key: '12345678901'" --export out.png 12345678901
stdin=$work
check "standard input a folder" 1 "cannot read standard input: Is a directory" --keys-from - --export out.png
stdin=/dev/null
(cd "$work" && "$program" --keys-from - --export out.png <&- 2>"$work/stderr")
[ $? -eq 1 ] && grep -q "cannot read standard input: Bad file descriptor" "$work/stderr" &&
    ok "standard input closed" || fail "standard input closed: $(cat "$work/stderr")"

# --- Options --------------------------------------------------------------------------------

for word in -solve -x -export -h2; do
    check "the one-dash word $word" 2 "^treeview: unknown option '$word'$" --export out.png "$word" 5
done
[ "$(sed -n 2p "$work/stderr")" = "Try 'treeview --help'." ] && [ "$(wc -l <"$work/stderr")" -eq 2 ] &&
    ok "a usage error is one line and a pointer to --help" || fail "usage error: $(cat "$work/stderr")"
rm -f ./-t.png
check "a value with a leading dash" 0 "" --export -t.png 5 && { is_png ./-t.png || fail "no -t.png"; }
check "--export ''" 2 "option '--export' needs a file name, not an empty one" --export '' 5
check "--export twice" 2 "^treeview: option '--export' is given twice$" --export a.png --export b.png 5 &&
    { [ ! -e a.png ] && [ ! -e b.png ] || fail "a picture was written"; }
# Every option of one value alike: a second one is an error, not a silent win.
for twice in "--random 5 --random 6" "--random 5 --seed 1 --seed 2" "--random 5 --max 9 --max 10" \
    "--scale 2 --scale 3" "--background white --background transparent" \
    "--format png --format svg" "--lang en --lang ru"; do
    option=${twice%% *}
    [ "${twice#*--seed}" != "$twice" ] && option=--seed
    [ "${twice#*--max}" != "$twice" ] && option=--max
    # shellcheck disable=SC2086 # the words are the options
    check "$twice" 2 "^treeview: option '$option' is given twice$" --export twice.png $twice 5 &&
        { [ ! -e twice.png ] || fail "$twice: a picture was written"; }
done
# --export - writes to standard output in the format --format names, which it needs; a file
# of any name takes the format too; --format alone is a usage error.
check "--export - --format png" 0 "" --export - --format png 5 3 && {
    is_png "$work/stdout" || fail "standard output holds no PNG"; }
check "--export - --format svg" 0 "" --export - --format svg 5 3 && {
    grep -q "<svg" "$work/stdout" || fail "standard output holds no SVG"; }
check "--export - without --format" 2 "needs --format png or svg" --export - 5 &&
    { [ ! -s "$work/stdout" ] || fail "something was written"; }
check "--format of a file" 0 "" --export pictures/any.name --format png 5 &&
    { is_png pictures/any.name || fail "pictures/any.name is no PNG"; }
check "--format alone" 2 "^treeview: --format needs --export FILE$" --format png 5
check "--format gif" 2 "option '--format' needs a format: png, svg or pdf" --export - --format gif 5
# --background: white paints the canvas white; transparent leaves the canvas colour clear,
# in a PNG's pixels and in an SVG, where no rectangle is drawn under the tree.
corner() { convert "$1" -format "%[hex:p{0,0}] %[fx:p{0,0}.a]" info:; }
check "--background white" 0 "" --export pictures/white.png --background white 50 25 75 &&
    { [ "$(corner pictures/white.png)" = "FFFFFF 1" ] || fail "white.png: $(corner pictures/white.png)"; }
check "--background transparent" 0 "" --export pictures/clear.png --background transparent 50 25 75 &&
    { [ "$(corner pictures/clear.png | cut -d' ' -f2)" = 0 ] || fail "clear.png: $(corner pictures/clear.png)"; }
check "--background transparent, SVG" 0 "" --export pictures/clear.svg --background transparent 50 25 &&
    { ! grep -q "<rect" pictures/clear.svg && grep -q 'fill="none"' pictures/clear.svg ||
          fail "clear.svg has a background"; }
check "--background without --export" 2 "^treeview: --background needs --export FILE$" --background white 5
check "--background blue" 2 "option '--background' needs white or transparent" --export x.png --background blue 5
check "Qt's options with values" 0 "" -style fusion -platform offscreen -qwindowtitle x --export out.png 5
check "Qt's options with =" 0 "" -style=fusion -platform=offscreen --export out.png 5
check "positions as typed" 2 "not a key: 'x' \\(argument 7\\)" -style fusion -platform offscreen --export out.png x

# --- Statuses and messages ------------------------------------------------------------------

check "status 0" 0 "" --export out.png 5
check "status 1: a folder that is not there" 1 "^treeview: cannot create 'nowhere/out.png': No such file or directory$" \
    --export nowhere/out.png 5
check "status 2: a bad key" 2 "not a key" --export out.png y
# No display and no export: one line, status 1, no crash.
(cd "$work" && env -u QT_QPA_PLATFORM "$program" 5 >"$work/stdout" 2>"$work/stderr")
status=$?
[ $status -eq 1 ] && [ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q 'no display.*--export' "$work/stderr" &&
    ok "no display: one line, status 1" || fail "no display: status $status, $(cat "$work/stderr")"
# An export needs neither a display nor a runtime folder, and says nothing.
(cd "$work" && env -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$program" --export out.png 5 2>"$work/stderr")
[ $? -eq 0 ] && [ ! -s "$work/stderr" ] && ok "an export with no display or runtime folder is silent" ||
    fail "a quiet export: $(cat "$work/stderr")"

# --- Signals --------------------------------------------------------------------------------

# The progress of a long run goes to a file as plain lines, without carriage returns.
awk 'BEGIN { srand(5); for (i = 0; i < 2000000; i++) printf "%d\n", int(rand() * 4294967296) }' >many.txt
echo "the old picture" >big.svg
# SIGTERM while the SVG is written: the new file goes, the old one stays, status 143.
"$program" --keys-from many.txt --export big.svg 2>"$work/stderr" &
pid=$!
for _ in $(seq 600); do grep -q '^\.treeview-' <<<"$(ls -a)" && break; sleep 0.05; done
kill -TERM $pid
wait $pid
status=$?
if [ $status -eq 143 ] && grep -q 'stopped' "$work/stderr" && [ "$(cat big.svg)" = "the old picture" ] &&
    ! grep -q '^\.treeview-' <<<"$(ls -a)"; then ok "SIGTERM during the write leaves the old file"
else fail "SIGTERM during the write: status $status, $(tail -c 200 "$work/stderr")"; fi
grep -q $'\r' "$work/stderr" && fail "a carriage return in the progress written to a file"
# SIGINT ignored by the shell that started the program (a background job) stays ignored.
head -n 300000 many.txt >some.txt
"$program" --keys-from some.txt --export some.svg 2>"$work/stderr" &
pid=$!
sleep 0.5
kill -INT $pid 2>/dev/null
wait $pid
status=$?
[ $status -eq 0 ] && [ -s some.svg ] && ok "an inherited ignore of SIGINT is kept" ||
    fail "SIGINT ignored: status $status, $(cat "$work/stderr")"

# A new file that a killed write left behind goes with the next write into its folder, once
# it is a day old and its process is gone; a fresh one, or a living process's, stays.
mkdir stale
touch -d '2 days ago' stale/.treeview-999999999-gone00 "stale/.treeview-$$-alive0"
touch stale/.treeview-999999998-fresh0
check "a write into the folder" 0 "" --export stale/out.png 5
[ ! -e stale/.treeview-999999999-gone00 ] && [ -e "stale/.treeview-$$-alive0" ] &&
    [ -e stale/.treeview-999999998-fresh0 ] && ok "stale new files removed, others kept" ||
    fail "stale new files: $(ls -a stale | tr '\n' ' ')"

# --- Streams, limits and stops ---------------------------------------------------------------

# A FIFO whose reader goes away: the write fails with a message and status 1 (no SIGPIPE).
mkfifo leaving.svg
timeout 30 head -c 1 leaving.svg >/dev/null &
reader=$!
check "a FIFO whose reader goes away" 1 "cannot write 'leaving.svg': Broken pipe" \
    --keys-from some.txt --export leaving.svg
wait $reader

# An endless stream of keys, in an address space too small for all of them: a message and
# status 1, never an abort. (The sanitizers' build needs a large address space of its own.)
if [ -z "$sanitized" ]; then
    (ulimit -v 1500000; yes 1 | "$program" --keys-from - --export out.png >/dev/null 2>"$work/stderr")
    status=$?
    [ $status -eq 1 ] && grep -qE "more than 100000000 keys|not enough memory for the keys" "$work/stderr" &&
        ok "an endless stream of keys" || fail "an endless stream: status $status, $(head -c 300 "$work/stderr")"
else
    echo "skip: an endless stream of keys (the sanitizers' build reserves its own address space)"
fi

# More keys in all than a tree file is read with are refused, though each source is within
# the limit: the tree they would build could be kept but never opened again. (The sanitizers'
# build would take minutes over them.)
if [ -z "$sanitized" ]; then
    yes 0 | head -n 99500000 >"$work/many.keys"
    check "more keys in all than a tree file takes" 1 "the keys given are more than 100000000 in all" \
        --keys-from "$work/many.keys" --random 1000000 --max 4000000000 --export out.png
    rm -f "$work/many.keys"
else
    echo "skip: more keys in all than a tree file takes (slow under the sanitizers)"
fi

# A stop that comes after the keys are read and before the picture is written is kept: the
# old file stays, the status is 143, and the run says it stopped.
echo "the old picture" >held.png
rm -f ready
TREEVIEW_TEST_HOLD_BEFORE_WRITE=$work/ready "$program" --export held.png 5 3 8 2>"$work/stderr" &
pid=$!
for _ in $(seq 400); do [ -e ready ] && break; sleep 0.05; done
kill -TERM $pid
wait $pid
status=$?
[ $status -eq 143 ] && grep -q 'stopped' "$work/stderr" && [ "$(cat held.png)" = "the old picture" ] &&
    ! grep -q '^\.treeview-' <<<"$(ls -a)" && ok "a stop before the write leaves the old file" ||
    fail "a stop before the write: status $status, $(cat "$work/stderr"), $(head -c 20 held.png)"

# The program's own descriptors are judged by what they are: one held only for reading is
# never opened again for writing (which would truncate it), and a block device behind one
# is refused as its name would be.
echo "read only" >readonly.txt
ln -s /proc/self/fd/3 fd3.png
(cd "$work" && "$program" --export fd3.png 5 3<readonly.txt 2>"$work/stderr")
status=$?
[ $status -eq 1 ] && grep -q "it is read-only" "$work/stderr" && [ "$(cat readonly.txt)" = "read only" ] &&
    ok "a descriptor held for reading" || fail "a descriptor held for reading: status $status, $(cat "$work/stderr")"
device=$(find /dev -maxdepth 1 -type b -readable 2>/dev/null | head -n 1)
if [ -n "$device" ]; then
    (cd "$work" && "$program" --export fd3.png 5 3<"$device" 2>"$work/stderr")
    status=$?
    [ $status -eq 1 ] && grep -q "it is a block device" "$work/stderr" &&
        ok "a block device behind a descriptor" ||
        fail "a block device behind a descriptor: status $status, $(cat "$work/stderr")"
else
    echo "skip: a block device behind a descriptor (no readable block device here)"
fi

# A file the user may not write to is refused, as cp refuses it; a writable file in a folder
# that refuses new files is named with its folder (root may write anywhere).
if [ "$(id -u)" -ne 0 ]; then
    echo old >readonly.png
    chmod 444 readonly.png
    check "a read-only file" 1 "cannot write 'readonly.png': it is read-only" --export readonly.png 5 &&
        { [ "$(cat readonly.png)" = old ] || fail "the read-only file was replaced"; }
    mkdir locked
    echo old >locked/open.png
    chmod 555 locked
    check "a writable file in a locked folder" 1 "the folder 'locked' does not let a new file take its place" \
        --export locked/open.png 5
    chmod 755 locked
else
    echo "skip: read-only files and folders (root writes anywhere)"
fi

echo "hardening: $failures failed"
[ "$failures" -eq 0 ]
