#!/usr/bin/env bash
# Seeded random key files through the real program: keys, leading zeros, numbers too large,
# signs, letters, NULs, control characters, UTF-8, long runs of digits, every separator.
# Every run must end with 0, 1 or 2, within its time, with no sanitizer report, and leave
# the old picture as it was whenever it fails.
#
# usage: keyfuzz.sh TREEVIEW [RUNS [SEED]]
set -uo pipefail
program=$(realpath "$1")
runs=${2:-2000}
RANDOM=${3:-20261222}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/environment.sh"

pieces=('0' '7' '42' '4294967295' '4294967296' '0000000007' '000000000000000000001'
        '12345678901' '-1' '+5' '0x10' 'abc' 'ключ' '\0' '\x01' '\x1b[31m' '\x7f' '\xff'
        '99999999999999999999999999999999999999999999999999' '1e3' '3.5' '' '\\')
separators=(' ' ',' '\t' '\n' '\r\n' '\f' '\v' ', ' '  ')

valid=0
for ((run = 0; run < runs; run++)); do
    text=""
    for ((k = RANDOM % 12; k > 0; k--)); do
        # Mostly plain keys, so that many files are whole and reach the export.
        if ((RANDOM % 4 != 0)); then
            piece=$((RANDOM * 32768 + RANDOM))
        else
            piece=${pieces[RANDOM % ${#pieces[@]}]}
        fi
        text+=$piece${separators[RANDOM % ${#separators[@]}]}
    done
    printf '%b' "$text" >"$work/keys"
    echo "the old picture" >"$work/out.svg"
    timeout 20 "$program" --keys-from "$work/keys" --export "$work/out.svg" \
        >/dev/null 2>"$work/stderr"
    status=$?
    case $status in
    0)
        valid=$((valid + 1))
        [ "$(head -c 5 "$work/out.svg")" = "<?xml" ] || fail "run $run: status 0 without a picture"
        ;;
    1 | 2)
        [ "$(cat "$work/out.svg")" = "the old picture" ] || fail "run $run: the old picture changed"
        ;;
    *)
        fail "run $run: status $status on $(od -An -c "$work/keys" | head -c 300)"
        ;;
    esac
    if grep -q 'Sanitizer' "$work/stderr"; then fail "run $run: $(head -c 500 "$work/stderr")"; fi
    [ "$failures" -gt 10 ] && break
done

echo "keyfuzz: $runs runs, $valid pictures written, $failures failed"
[ "$failures" -eq 0 ]
