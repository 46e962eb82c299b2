#!/usr/bin/env bash
# The long monkey run: the whole program headless under random keys, clicks and drags, built
# with AddressSanitizer and UndefinedBehaviorSanitizer, every check held after every event.
#   scripts/monkey.sh [EVENTS_PER_SEED] [FIRST_SEED] [SEEDS]    (default 1000000 1 1)
# ZENTAVO_MONKEY_PRESET=release runs the faster build without the sanitizers.
# A failure prints the seed, the recent actions and the screen; rerun with that seed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
preset=${ZENTAVO_MONKEY_PRESET:-asan}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target zentavo_monkey -j "$(nproc)" >/dev/null
monkey=$PWD/build/$preset/zentavo_monkey
# The schedule list's F6 writes files: keep them out of the tree.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
"$monkey" "${1:-1000000}" "${2:-1}" "${3:-1}"
