#!/usr/bin/env bash
# Builds the release program and starts it; arguments are passed to zentavo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
# The program needs neither GoogleTest nor tmux: the tests are configured only where the test
# command's tools are installed, so a machine set up by this script alone builds it too.
tests=OFF
scripts/deps.sh --check test && tests=ON
cmake --preset release -DZENTAVO_TESTS="$tests" >/dev/null
cmake --build --preset release --target zentavo
exec build/release/zentavo "$@"
