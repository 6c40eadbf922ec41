#!/usr/bin/env bash
# The program on an empty data directory starts session 1; a second run right after is the same session.
set -euo pipefail
spy="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
first="$("$spy" --data-dir "$dir" --frames 30)"
second="$("$spy" --data-dir "$dir" --frames 30)"
grep -qxF "[NEW SESSION (1)]" <<<"$first" || { echo "first run: no new-session line"; echo "$first"; exit 1; }
if grep -qF "[NEW SESSION" <<<"$second"; then echo "second run started a new session"; echo "$second"; exit 1; fi
echo "ok"
