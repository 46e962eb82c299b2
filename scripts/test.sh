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

echo "=== fuzz (short runs; scripts/fuzz.sh runs them long)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
fuzz_seconds=${ZENTAVO_FUZZ_SECONDS:-10}
failed=0
for target in build/fuzz/*_fuzz; do
    [ -x "$target" ] || continue
    if "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 >"$target.log" 2>&1; then
        echo "$(basename "$target"): $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$target.log" | grep -o '[0-9]*$') runs, clean"
    else
        echo "$(basename "$target"): FAILED"; tail -30 "$target.log"; failed=1
    fi
done
exit $failed
