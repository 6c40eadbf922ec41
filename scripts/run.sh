#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game headless. Extra arguments go to spy.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${SPY_BUILD_DIR:-$root/build}/app/spy" "$@"
