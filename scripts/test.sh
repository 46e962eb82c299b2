#!/usr/bin/env bash
# Builds and runs every test: the formatting of every tracked source file; the release build,
# which is the build a packager makes (g++, Release), with the Debian package checked; the
# sanitizer build (clang with AddressSanitizer and UndefinedBehaviorSanitizer), which also
# holds the fuzz targets, run briefly. Any failure fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)

# Checked first, reported at the end, so one stray space does not hide the test results.
echo "=== format (clang-format 14, tracked .cpp and .h files)"
format_ok=1
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror || format_ok=0

# The release build as a packager makes it: first without the tests and with GoogleTest out
# of reach (the program must not need it), then with them, the program's objects built once.
# Its tests include the package check.
echo "=== release (the packager's build: g++, Release)"
cmake --preset release -DZENTAVO_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    --no-warn-unused-cli >/dev/null
cmake --build --preset release -j "$jobs"
cmake --preset release -DZENTAVO_TESTS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=OFF >/dev/null
cmake --build --preset release -j "$jobs"
# The end-to-end runs mostly wait for the screen, so twice as many tests as cores run at once.
ctest --preset release -j "$((jobs * 2))"

echo "=== asan"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$((jobs * 2))"

# The fuzz targets, built with the sanitizer build, for a few seconds each, as many at once as
# there are cores (scripts/fuzz.sh runs the optimised ones long).
echo "=== fuzz (short runs)"
fuzz_seconds=${ZENTAVO_FUZZ_SECONDS:-10}
fuzz_one() {
    local target=$1 seconds=$2
    if "$target" -max_total_time="$seconds" -print_final_stats=1 >"$target.log" 2>&1; then
        echo "$(basename "$target"): $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$target.log" | grep -o '[0-9]*$') runs, clean"
    else
        echo "$(basename "$target"): FAILED"; tail -30 "$target.log"; return 1
    fi
}
export -f fuzz_one
targets=(build/asan/*_fuzz)
[ -x "${targets[0]}" ] || { echo "no fuzz targets were built"; exit 1; }
printf '%s\0' "${targets[@]}" | xargs -0 -P "$jobs" -I{} bash -c 'fuzz_one "$@"' _ {} "$fuzz_seconds"

if ((!format_ok)); then
    echo "unformatted files (above): run clang-format-14 -i on them"
    exit 1
fi
