#!/usr/bin/env bash
# Bad forms of the command line's values are refused with a short message and a non-zero exit;
# the plain forms next to them are taken.
set -uo pipefail
spy="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
touch "$dir/a-file"
failed=0

# refuse MESSAGE ARGS...: the run must fail and print MESSAGE.
refuse() {
    local message="$1"
    shift
    local out code
    out="$("$spy" "$@" 2>&1)"
    code=$?
    if [ "$code" -eq 0 ]; then
        echo "accepted: spy $*"; failed=1
    elif ! grep -qF -- "$message" <<<"$out"; then
        echo "spy $*: exit $code without '$message':"; echo "$out"; failed=1
    fi
}

# take ARGS...: the run must succeed.
take() {
    if ! "$spy" "$@" >/dev/null 2>&1; then echo "refused: spy $*"; failed=1; fi
}

floor_message="--floor must be a whole number from 0"
for bad in -1 x "" 1.5 0x1 " 1" 2147483648; do
    refuse "$floor_message" floor --seed 1 --floor "$bad"
done
seed_message="--seed must be a whole number (decimal digits with an optional sign)"
for bad in "" 0x10 " 7" "7 " 7x 1e3 + - ++7 2147483648 -2147483649; do
    refuse "$seed_message" floor --seed "$bad"
done
refuse "--data-dir: the folder name is empty" --data-dir "" --frames 1
refuse "--data-dir: '$dir/a-file' is not a folder" --data-dir "$dir/a-file" --frames 1

take floor --seed -7 --floor 0
take floor --seed +7 --floor 2
take --data-dir "$dir/new/folder" --frames 1
[ -d "$dir/new/folder" ] || { echo "the missing data folder was not created"; failed=1; }

[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
