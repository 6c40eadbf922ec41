#!/usr/bin/env bash
# A first start on an empty data directory runs into the tutorial's first floor; the next start
# continues in the lobby.
set -euo pipefail
spy="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
first="$("$spy" --data-dir "$dir" --frames 30)"
second="$("$spy" --data-dir "$dir" --frames 30)"
grep -qF "game_start contract 0" <<<"$first" || { echo "first run: no tutorial start"; echo "$first"; exit 1; }
grep -qE "^Floor 0 built: map height 5, [0-9]+ rooms, [0-9]+ guards$" <<<"$first" || { echo "first run: no floor"; echo "$first"; exit 1; }
if grep -qxF "Lobby" <<<"$first"; then echo "first run opened the lobby"; echo "$first"; exit 1; fi
grep -qxF "Lobby" <<<"$second" || { echo "second run: no lobby"; echo "$second"; exit 1; }
if grep -qF "game_start" <<<"$second"; then echo "second run started a game"; echo "$second"; exit 1; fi
echo "ok"
