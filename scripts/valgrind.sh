#!/usr/bin/env bash
# One end-to-end scenario of the release program under valgrind memcheck, in tmux: fails on
# any memory error or leak (the same script is the e2e.valgrind_test of the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
command -v valgrind >/dev/null || { echo "valgrind.sh: valgrind is not installed" >&2; exit 1; }
cmake --preset release >/dev/null
cmake --build --preset release --target zentavo >/dev/null
bash tests/e2e/valgrind_test.sh "$PWD/build/release/zentavo"
