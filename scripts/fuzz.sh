#!/usr/bin/env bash
# Long fuzz runs: every target (or the ones named) for RUNS executions each, under ASan and
# UBSan, printing executions, time and result.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
runs=${RUNS:-10000000}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for t in build/fuzz/*_fuzz; do targets+=("$(basename "$t")"); done
fi
for name in "${targets[@]}"; do
    start=$(date +%s)
    if build/fuzz/"$name" -runs="$runs" -print_final_stats=1 >"build/fuzz/$name.long.log" 2>&1; then
        result=clean
    else
        result=FAILED
    fi
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$name.long.log" | grep -o '[0-9]*$' || echo 0)
    echo "$name: $execs executions in $(( $(date +%s) - start )) s: $result"
done
