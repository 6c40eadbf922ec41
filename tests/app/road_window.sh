#!/usr/bin/env bash
# The whole road as a person plays it in the window, offscreen, by the screens' own buttons: the
# tutorial's two floors (ended with the debug key F after the fly-over), the first-time cards
# closed, the final screen's lobby button, the lobby settling the run through its loot-show, the
# lobby's start into the pre-game screen and its start into the second contract's first floor.
set -euo pipefail
spy="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

cat >"$dir/road.txt" <<'SCRIPT'
30 key F
36 key F
39 click-text Close
41 click-text Lobby
46 click-text Close
48 click-text Close
50 click-text Close
52 click-text Take
54 click-text Close
56 click-text Take
58 click-text Start
61 click-text Start
SCRIPT
"$spy" play --data-dir "$dir/data" --offscreen --seconds 66 --width 225 --height 440 --input "$dir/road.txt" \
    >"$dir/out.txt" 2>&1
for line in "game_start contract 0" "Floor 1 built:" "game_win contract 0" "Lobby" "game_start contract 1"; do
    grep -qF "$line" "$dir/out.txt" || { echo "missing \"$line\" on the road"; cat "$dir/out.txt"; exit 1; }
done
# In that order: the second contract starts only after the lobby.
order="$(grep -nx -e "game_win contract 0" -e "Lobby" -e "game_start contract 1" "$dir/out.txt" | cut -d: -f2- | tr '\n' '|')"
[ "$order" = "game_win contract 0|Lobby|game_start contract 1|" ] || { echo "road out of order: $order"; exit 1; }
echo "ok"
