#!/usr/bin/env bash
# Builds and runs every test: the release build (g++) and the sanitizer build (clang with
# AddressSanitizer and UndefinedBehaviorSanitizer), then a short run of each fuzz target,
# then the build a packager runs (plain cmake, Release) with the Debian package checked.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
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
ran=0
for target in build/fuzz/*_fuzz; do
    [ -x "$target" ] || continue
    ran=$((ran + 1))
    if "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 >"$target.log" 2>&1; then
        echo "$(basename "$target"): $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$target.log" | grep -o '[0-9]*$') runs, clean"
    else
        echo "$(basename "$target"): FAILED"; tail -30 "$target.log"; failed=1
    fi
done
if ((ran == 0)); then
    echo "no fuzz targets were built"; failed=1
fi
((failed == 0)) || exit 1

# A packager's plain build, with warnings as errors as everywhere here: first without the
# tests and with GoogleTest out of reach (the program must not need it), then with them; the
# program's objects are built once. Its ctest includes the package check.
echo "=== packager (plain cmake, Release)"
cmake -S . -B build/packager -DCMAKE_BUILD_TYPE=Release -DZENTAVO_WERROR=ON \
    -DZENTAVO_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON --no-warn-unused-cli >/dev/null
cmake --build build/packager -j "$jobs"
cmake -S . -B build/packager -DZENTAVO_TESTS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF >/dev/null
cmake --build build/packager -j "$jobs"
ctest --test-dir build/packager -j "$jobs" --output-on-failure
