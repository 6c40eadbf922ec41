#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs them again built with
# AddressSanitizer and UndefinedBehaviorSanitizer. Fails when any test fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPY_BUILD_DIR:-$root/build}"
jobs="$(nproc)"
"$root/scripts/install-deps.sh"

"$root/scripts/build.sh"
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 300)

if [ "${SPY_SKIP_SANITIZE:-0}" != "1" ]; then
  echo "== again under AddressSanitizer and UndefinedBehaviorSanitizer"
  SPY_BUILD_DIR="$build-asan" "$root/scripts/build.sh" -DSPY_SANITIZE=ON -DSPY_BENCH=OFF
  (cd "$build-asan" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure --parallel "$jobs" --timeout 600)
fi
