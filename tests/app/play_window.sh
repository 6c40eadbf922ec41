#!/usr/bin/env bash
# The window command: offscreen it runs the start-up road and leaves a PNG of the window's size;
# on the tutorial's first floor the picture is not one flat colour, and the axes walk the player
# once the first mission's fly-over is over; without a display it says to use --offscreen and
# fails; a bad input script is named and refused.
set -euo pipefail
spy="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

"$spy" play --data-dir "$dir/data" --offscreen --seconds 2 --width 270 --height 528 --screenshot "$dir/shot.png" \
    >"$dir/out.txt"
grep -qF "[NEW SESSION (1)]" "$dir/out.txt" || { echo "no start-up road in the log"; cat "$dir/out.txt"; exit 1; }
size="$(od -An -tx1 -j16 -N8 "$dir/shot.png" | tr -d ' \n')"
[ "$(head -c4 "$dir/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e47" ] || { echo "not a PNG"; exit 1; }
[ "$size" = "0000010e00000210" ] || { echo "PNG size is not 270 x 528: $size"; exit 1; }

colours="$(python3 "$(dirname "$0")/png_colours.py" "$dir/shot.png")"
[ "$colours" -gt 1 ] || { echo "the floor's picture is one flat colour"; exit 1; }

# The same start twice, once standing and once walking after the fly-over (28 s, input locked).
printf '29.5 axis Vertical 1\n30.5 axis Horizontal 1\n' >"$dir/walk.txt"
"$spy" play --data-dir "$dir/stand" --offscreen --seconds 31.5 --width 90 --height 176 >"$dir/stand.txt"
"$spy" play --data-dir "$dir/walk" --offscreen --seconds 31.5 --width 90 --height 176 --input "$dir/walk.txt" \
    >"$dir/walk.out"
stand="$(grep -F "Player at" "$dir/stand.txt" || true)"
walk="$(grep -F "Player at" "$dir/walk.out" || true)"
[ -n "$stand" ] && [ -n "$walk" ] || { echo "no player on the floor"; cat "$dir/stand.txt"; exit 1; }
[ "$stand" != "$walk" ] || { echo "the axes did not move the player: $walk"; exit 1; }

set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$spy" play --data-dir "$dir/data" --seconds 1 \
    >/dev/null 2>"$dir/err.txt"
code=$?
set -e
[ "$code" -ne 0 ] || { echo "a window opened without a display"; exit 1; }
grep -qF -- "--offscreen" "$dir/err.txt" || { echo "the message does not name --offscreen"; cat "$dir/err.txt"; exit 1; }

printf '0 axis Horizontal 1\n1 wiggle\n' >"$dir/bad.txt"
set +e
"$spy" play --data-dir "$dir/data" --offscreen --seconds 1 --input "$dir/bad.txt" >/dev/null 2>"$dir/err.txt"
code=$?
set -e
[ "$code" -ne 0 ] || { echo "a bad input script was accepted"; exit 1; }
grep -qF "line 2" "$dir/err.txt" || { echo "the bad line is not named"; cat "$dir/err.txt"; exit 1; }
echo "ok"
