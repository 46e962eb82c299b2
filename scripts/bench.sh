#!/usr/bin/env bash
# Every performance figure in one run, each beside its target.
#
# Whole-process figures come from the release program in a real pseudo-terminal (a private
# tmux server at 80 x 25), medians of $ZENTAVO_BENCH_RUNS runs (default 5): time from start
# to the first complete frame; bytes written for one Down in the menu, one character typed in
# a field (the loan screen) and one desk-calculator key (F1 over it); CPU ticks and wake-ups
# while idle for 5 s; peak memory. `dialog --menu` with 25 entries runs the same way as the
# peer for the first frame and the menu move, and the ratio is printed.
# Then the in-process benchmarks (bench preset, Google Benchmark, medians of 5 repetitions):
# the amortization schedule for 360 periods and for the longest plan the solver allows,
# FormatPicture against a plain std::to_chars conversion, the finance solvers (IRR and XIRR of
# 100 flows, a TVM rate, a bond yield), the loan with extra payments over 360 months (schedule
# and comparison; the list's lines) and the CSV of its longest loan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
cmake --preset release >/dev/null
cmake --build --preset release --target zentavo >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench --target schedule_bench format_picture_bench finance_bench \
    extra_payments_bench >/dev/null
command -v dialog >/dev/null || { echo "bench: dialog is not installed" >&2; exit 1; }
source tests/e2e/lib.sh
set +u
runs=${ZENTAVO_BENCH_RUNS:-5}

# Milliseconds until every given text shows in the pane at once. One capture per look and
# the texts matched in the shell, so a peer with fewer texts to find is not favoured.
time_to_frame() {
    local start=$1 i
    shift
    for ((i = 0; i < 2000; i++)); do
        local screen ok=1
        screen=$(capture)
        for text in "$@"; do
            [[ $screen == *"$text"* ]] || ok=0
        done
        if ((ok)); then
            echo $(($(now_ms) - start))
            return
        fi
    done
    echo "timeout"
}

# Bytes the program writes to its terminal in answer to the given keys.
bytes_for() {
    rm -f "$WORK/out"
    tm pipe-pane -t test -o "cat > '$WORK/out'"
    sleep 0.2
    keys "$@"
    sleep 0.5  # both programs finish drawing one key's answer well within this
    tm pipe-pane -t test
    sleep 0.1
    wc -c <"$WORK/out"
}

# CPU ticks (1/100 s) and context switches of PID over 5 idle seconds.
idle_figures() {
    local pid=$1 c0 w0 c1 w1
    c0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    w0=$(awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$pid/status")
    sleep 5
    c1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    w1=$(awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$pid/status")
    echo "$((c1 - c0)) $((w1 - w0))"
}

# One run of zentavo: first-frame-ms down-bytes idle-ticks idle-wakeups char-bytes calc-bytes peak-kb
zentavo_run() {
    start_program build/release/zentavo
    local start ms pid down idle char calc peak
    start=$(now_ms)
    ms=$(time_to_frame "$start" "Version 5.34" "Interest Rate for Future Value" "ESC - Exit")
    pid=$(program_pid)
    sleep 0.3
    down=$(bytes_for Down)
    idle=$(idle_figures "$pid")
    keys Down Enter
    wait_for "Number of Payments (Months) :"
    sleep 0.3
    char=$(bytes_for 7)
    keys F1
    wait_for "Operators   Memory Help"
    sleep 0.3
    calc=$(bytes_for 5)
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    echo "$ms $down $idle $char $calc $peak"
    stop_program
}

# One run of the peer: first-frame-ms down-bytes idle-ticks idle-wakeups peak-kb
dialog_run() {
    local entries=() i
    for i in $(seq 1 25); do
        entries+=("$i" "Menu entry $i")
    done
    start_program dialog --menu "Zentavo" 25 80 17 "${entries[@]}"
    local start ms pid down idle peak
    start=$(now_ms)
    ms=$(time_to_frame "$start" "Menu entry 17" "<Cancel>")
    pid=$(program_pid)
    sleep 0.3
    down=$(bytes_for Down)
    idle=$(idle_figures "$pid")
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    echo "$ms $down $idle $peak"
    stop_program
}

# Median of column N of a file of runs.
median() {
    awk -v n="$1" '{print $n}' "$2" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

echo "measuring: $runs runs of each program in tmux (about $((runs * 13)) s)" >&2
# Run in this shell, not a subshell, so each run gets a tmux server of its own.
for ((r = 0; r < runs; r++)); do
    zentavo_run >>"$WORK/zentavo.txt"
    dialog_run >>"$WORK/dialog.txt"
done
z_ms=$(median 1 "$WORK/zentavo.txt") z_down=$(median 2 "$WORK/zentavo.txt")
z_cpu=$(median 3 "$WORK/zentavo.txt") z_wake=$(median 4 "$WORK/zentavo.txt")
z_char=$(median 5 "$WORK/zentavo.txt") z_calc=$(median 6 "$WORK/zentavo.txt")
z_peak=$(median 7 "$WORK/zentavo.txt")
echo "first frame, each run (ms): zentavo $(awk '{printf "%s ", $1}' "$WORK/zentavo.txt")," \
    "dialog $(awk '{printf "%s ", $1}' "$WORK/dialog.txt")"
d_ms=$(median 1 "$WORK/dialog.txt") d_down=$(median 2 "$WORK/dialog.txt")
d_cpu=$(median 3 "$WORK/dialog.txt") d_wake=$(median 4 "$WORK/dialog.txt")
d_peak=$(median 5 "$WORK/dialog.txt")

# Median of one Google Benchmark result, in the unit given: bench_median BINARY NAME UNIT.
bench_median() {
    "$1" --benchmark_filter="^$2\$" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, -v name="\"$2_median\"" -v unit="$3" '
            $1 == name {
                t = $3; u = $5
                f["ns"] = 1; f["us"] = 1e3; f["ms"] = 1e6; f["s"] = 1e9
                printf "%.3f\n", t * f[u] / f[unit]
            }'
}
s360=$(bench_median build/bench/bench/schedule_bench BM_Schedule360 ms)
slong=$(bench_median build/bench/bench/schedule_bench BM_ScheduleLongest ms)
picture=$(bench_median build/bench/bench/format_picture_bench BM_FormatPicture ns)
tochars=$(bench_median build/bench/bench/format_picture_bench BM_ToCharsBaseline ns)
irr=$(bench_median build/bench/bench/finance_bench BM_Irr100Flows us)
xirr=$(bench_median build/bench/bench/finance_bench BM_Xirr100Flows us)
tvmrate=$(bench_median build/bench/bench/finance_bench BM_TvmRate us)
bondyield=$(bench_median build/bench/bench/finance_bench BM_BondYield us)
extra360=$(bench_median build/bench/bench/extra_payments_bench BM_ExtraSchedule360 ms)
extralines=$(bench_median build/bench/bench/extra_payments_bench BM_ExtraLines360 ms)
extracsv=$(bench_median build/bench/bench/extra_payments_bench BM_ExtraCsvLongest ms)

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'
}
row() {  # row FIGURE ZENTAVO DIALOG RATIO TARGET
    printf '%-40s %10s %10s %7s   %s\n' "$@"
}
echo
row "figure (median of $runs)" "zentavo" "dialog" "ratio" "target (zentavo)"
row "start to first complete frame (ms)" "$z_ms" "$d_ms" "$(ratio "$z_ms" "$d_ms")" \
    "<= dialog (ratio <= 1)"
row "bytes written for one menu move (Down)" "$z_down" "$d_down" "$(ratio "$z_down" "$d_down")" \
    "<= dialog (ratio <= 1)"
row "bytes for one character typed in a field" "$z_char" "-" "-" "<= 64"
row "bytes for one desk-calculator key" "$z_calc" "-" "-" "<= 256"
row "CPU ticks (1/100 s) idle for 5 s" "$z_cpu" "$d_cpu" "-" "0"
row "wake-ups (context switches) idle 5 s" "$z_wake" "$d_wake" "-" "0"
row "peak memory (VmHWM, kB)" "$z_peak" "$d_peak" "-" "<= 10240"
row "schedule, 360 periods (ms)" "$s360" "-" "-" "<= 10"
row "schedule, longest plan (ms)" "$slong" "-" "-" "<= 500"
row "FormatPicture, one amount (ns)" "$picture" "-" "-" "<= 10 x to_chars"
row "std::to_chars baseline (ns)" "$tochars" "-" "$(ratio "$picture" "$tochars")" \
    "(ratio above)"
row "IRR of 100 flows (us)" "$irr" "-" "-" "<= 100"
row "XIRR of 100 flows (us)" "$xirr" "-" "-" "<= 100"
row "TVM rate, 360 payments (us)" "$tvmrate" "-" "-" "<= 100"
row "bond yield, 10 years (us)" "$bondyield" "-" "-" "<= 100"
row "extra payments, 360 months (ms)" "$extra360" "-" "-" "< 1"
row "extra payments, list lines (ms)" "$extralines" "-" "-" "-"
row "extra payments, CSV 32767 rows (ms)" "$extracsv" "-" "-" "< 50"
