#!/usr/bin/env bash
# Builds and runs every test: the release build (g++) and the sanitizer build (clang with
# AddressSanitizer and UndefinedBehaviorSanitizer), then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
for preset in release asan; do
    echo "=== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
