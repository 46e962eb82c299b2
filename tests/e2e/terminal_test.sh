#!/usr/bin/env bash
# The terminal backend in tmux, through the terminal_echo test program that sits beside
# zentavo: keys and clicks decoded, sizes handled, the terminal given back on every way out.
source "$(dirname "$0")/lib.sh"
ECHO="$(dirname "$1")/terminal_echo"
[ -x "$ECHO" ] || fail "no terminal_echo beside $1"
RESTORED_MODES="alt=0 cursor=1 keypad=0 cursorkeys=0 mouse=0000"

expect_restored() {  # expect_restored HOW EXPECTED_STATUS
    local status
    status=$(wait_exit)
    [ "$status" = "$2" ] || fail "$1: exit status $status, expected $2"
    [ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "$1: stty -a differs after the exit"
    [ "$(pane_modes)" = "$RESTORED_MODES" ] || fail "$1: modes left on: $(pane_modes)"
}

# --- Keys and clicks.
start_program "$ECHO"
wait_for "Zentavo terminal test"
wait_for "╔══╗ ░▒▓█ ☺↑↓"
[ "$(pane_modes)" = "alt=1 cursor=1 keypad=1 cursorkeys=1 mouse=1100" ] ||
    fail "modes while running: $(pane_modes)"

start=$(now_ms)
keys Escape
wait_for "key 1/27/0"
elapsed=$(($(now_ms) - start))
((elapsed < 500)) || fail "Esc took ${elapsed} ms"

for pair in "C-Left:key 115/0/4" "C-Right:key 116/0/4" "C-PageUp:key 132/0/4" \
    "F1:key 59/0/0" "F10:key 68/0/0" "KPEnter:key 28/13/0" "M-f:key 33/0/8" \
    "BTab:key 15/0/2" "Home:key 71/0/0" "DC:key 83/0/0" "BSpace:key 14/8/0" "C-a:key 30/1/4"; do
    keys "${pair%%:*}"
    wait_for "${pair#*:}"
done

click 5 10
wait_for "mouse 5,10 L"
wait_line "mouse 5,10"
click 25 80 right
wait_for "mouse 25,80 R"

# An unknown sequence is dropped whole: only the z after it arrives.
before=$(capture | grep -c '^key')
tm send-keys -t test -l $'\e[99;9~z'
wait_for "key 44/122/0"
capture | grep -q '/126/' && fail "a stray ~ was typed"

# A paste is text: its line break is a blank, not Enter.
tm set-buffer -b p $'x\ny'
tm paste-buffer -p -b p -t test
wait_for "key 21/121/0"
capture | tail -n +4 | grep -A1 'key 45/120/0' | grep -q 'key 57/32/0' || fail "paste line break"

# Idle: no CPU time and no wake-ups while nothing happens.
pid=$(program_pid)
switches() { grep voluntary_ctxt_switches "/proc/$pid/status" | head -n 1 | awk '{print $2}'; }
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
s0=$(switches) c0=$(cpu)
sleep 2
s1=$(switches) c1=$(cpu)
((s1 - s0 <= 1)) || fail "woke up $((s1 - s0)) times in 2 s of idle"
((c1 - c0 <= 1)) || fail "used $((c1 - c0)) ticks of CPU in 2 s of idle"

keys q
expect_restored "q" 0
stop_program

# --- 80 x 24 and smaller, and back.
start_program "$ECHO"
wait_for "ROW25 status line"
resize 24 80
wait_for "needs an 80 x 25 terminal; this one is 80 x 24."
keys x
wait_gone "needs an 80 x 25"
wait_for "ROW24 last row at 80 x 24"
resize 20 60
wait_for "needs an 80 x 25 terminal; this one is 60 x 20."
capture | head -n 1 | grep -q "^Zentavo terminal test" || fail "top rows missing at 60 x 20"
resize 1 40
wait_for "Zentavo needs an 80 x 25 terminal; this"
resize 25 80
wait_for "ROW25 status line"
wait_gone "needs an 80 x 25"
capture | head -n 1 | grep -q "^Zentavo terminal test" || fail "top row not back after 40 x 1"
keys q
expect_restored "q after resizes" 0
stop_program

# --- Every way out gives the terminal back.
for signal in TERM HUP INT QUIT; do
    start_program "$ECHO"
    wait_for "Zentavo terminal test"
    keys i  # the insert cursor shape is on and must be undone too
    wait_for "key 23/105/0"
    kill -s "$signal" "$(program_pid)"
    expect_restored "SIG$signal" $((128 + $(kill -l "$signal")))
    stop_program
done

start_program "$ECHO"
wait_for "Zentavo terminal test"
keys A  # the test program aborts: the crash path
expect_restored "abort" 134
stop_program

# An unknown terminal type gets a clear message, not a silent exit.
start_program env TERM=zentavo-no-such-term "$ECHO"
wait_for "Zentavo does not know the terminal type 'zentavo-no-such-term'"
[ "$(wait_exit)" = 2 ] || fail "unknown TERM: exit status"
[ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "unknown TERM: stty -a differs"
stop_program

# The terminal going away ends the program instead of leaving it spinning.
start_program "$ECHO"
wait_for "Zentavo terminal test"
pid=$(program_pid)
tm kill-session -t test
gone_within "$pid" 5 || fail "still running after its terminal went away"
echo "PASS"
