#!/usr/bin/env bash
# Builds the release program and starts it; arguments are passed to zentavo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release --target zentavo
exec build/release/zentavo "$@"
