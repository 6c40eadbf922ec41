#!/usr/bin/env bash
# The view-cone demonstration runs headless and draws its first example as a PNG picture of a
# plausible size; an example past the scene's list is refused.
set -euo pipefail
spy="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
out="$("$spy" demo --example 0 --png "$dir/demo.png")"
grep -qF "Example #1" <<<"$out" || { echo "no example label"; echo "$out"; exit 1; }
[ -f "$dir/demo.png" ] || { echo "no picture written"; exit 1; }
magic="$(head -c 8 "$dir/demo.png" | od -An -tx1 | tr -d ' \n')"
[ "$magic" = "89504e470d0a1a0a" ] || { echo "not a PNG: $magic"; exit 1; }
size="$(stat -c %s "$dir/demo.png")"
if [ "$size" -lt 5000 ] || [ "$size" -gt 5000000 ]; then echo "implausible size $size"; exit 1; fi
if "$spy" demo --example 9 >/dev/null 2>&1; then echo "example 9 accepted"; exit 1; fi
echo "ok"
