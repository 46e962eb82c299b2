#!/usr/bin/env bash
# Figures for the real terminal path, in a private tmux server at 80 x 25, side by side with
# `dialog --menu` of 25 entries: time from start to the first complete frame, bytes written
# for one Down in the menu, CPU time and wake-ups while idle for 5 seconds, peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zentavo >/dev/null
source tests/e2e/lib.sh
set +u

# Milliseconds until every given text shows in the pane at once.
time_to_frame() {
    local start=$1 i
    shift
    for ((i = 0; i < 2000; i++)); do
        local screen ok=1
        screen=$(capture)
        for text in "$@"; do
            grep -qF -- "$text" <<<"$screen" || ok=0
        done
        if ((ok)); then
            echo $(($(now_ms) - start))
            return
        fi
    done
    echo "timeout"
}

# Prints: first-frame-ms down-bytes idle-cpu-ticks idle-wakeups peak-kb
measure() {  # measure "TEXT|TEXT..." CMD...
    local frame=$1
    shift
    IFS='|' read -r -a texts <<<"$frame"
    start_program "$@"
    local start
    start=$(now_ms)
    local ms
    ms=$(time_to_frame "$start" "${texts[@]}")
    sleep 0.5
    local pid
    pid=$(program_pid)
    tm pipe-pane -t test -o "cat > '$WORK/down'"
    sleep 0.2
    keys Down
    sleep 0.5  # both programs finish drawing a highlight move well within this
    tm pipe-pane -t test
    local bytes
    bytes=$(wc -c <"$WORK/down")
    sleep 0.5
    local c0 w0 c1 w1
    c0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    w0=$(awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$pid/status")
    sleep 5
    c1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    w1=$(awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$pid/status")
    local peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    echo "$ms $bytes $((c1 - c0)) $((w1 - w0)) $peak"
    stop_program
}

# Run in this shell, not a subshell, so each run gets a tmux server of its own.
measure "Version 5.34|Interest Rate for Future Value|ESC - Exit" build/release/zentavo \
    >"$WORK/zentavo.txt"
read -r z_ms z_bytes z_cpu z_wake z_peak <"$WORK/zentavo.txt"

entries=()
for i in $(seq 1 25); do
    entries+=("$i" "Menu entry $i")
done
measure "Menu entry 17|<Cancel>" dialog --menu "Zentavo" 25 80 17 "${entries[@]}" \
    >"$WORK/dialog.txt"
read -r d_ms d_bytes d_cpu d_wake d_peak <"$WORK/dialog.txt"

printf '%-38s %10s %10s   %s\n' "figure" "zentavo" "dialog" "target (zentavo)"
printf '%-38s %10s %10s   %s\n' "start to first complete frame (ms)" "$z_ms" "$d_ms" "<= 100"
printf '%-38s %10s %10s   %s\n' "bytes written for one Down" "$z_bytes" "$d_bytes" "<= 300"
printf '%-38s %10s %10s   %s\n' "CPU ticks (1/100 s) idle for 5 s" "$z_cpu" "$d_cpu" "0"
printf '%-38s %10s %10s   %s\n' "wake-ups (context switches) idle 5 s" "$z_wake" "$d_wake" "0"
printf '%-38s %10s %10s   %s\n' "peak memory (VmHWM, kB)" "$z_peak" "$d_peak" "<= 10240"
