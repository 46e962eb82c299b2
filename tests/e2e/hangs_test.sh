#!/usr/bin/env bash
# Input orders that once froze the keyboard and spun a core: a key typed between a mouse
# press and its release, and mouse reports on a terminal without a mouse. Then every way the
# program must end however busy it is: a termination signal in a loop that never waits, and
# the terminal going away.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$1
ECHO="$(dirname "$1")/terminal_echo"
RESTORED_MODES="alt=0 cursor=1 keypad=0 cursorkeys=0 mouse=0000"

# Processor ticks (1/100 s) the program used over one idle second.
idle_ticks() {
    local pid=$1 c0 c1
    c0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 1
    c1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    echo $((c1 - c0))
}

raw() {
    tm send-keys -t test -l "$1"
    sleep 0.2
}

# --- Press, a key, release, at human pace, in the desk calculator.
start_program "$ZENTAVO"
wait_for "Zentavo Users Manual"
keys F1
wait_for "Operators   Memory Help"
sleep 0.2
raw $'\e[<0;60;20M'
keys 5
sleep 0.2
raw $'\e[<0;60;20m'
keys Escape
wait_gone "Operators   Memory Help"
pid=$(program_pid)
ticks=$(idle_ticks "$pid")
((ticks <= 2)) || fail "spinning after press, key, release: $ticks ticks in 1 s"
keys Escape
wait_for "Do you want to Exit Zentavo ? Yes/No"
keys y
[ "$(wait_exit)" = 0 ] || fail "press, key, release: exit status"
stop_program

# --- A terminal type without a mouse still receiving mouse reports.
start_program env TERM=vt100 "$ZENTAVO"
wait_for "Zentavo Users Manual"
raw $'\e[<0;10;14M'
raw $'\e[<0;10;14m'
keys Down Enter
wait_for "Amortization" 5
pid=$(program_pid)
ticks=$(idle_ticks "$pid")
((ticks <= 2)) || fail "spinning after stray mouse reports: $ticks ticks in 1 s"
kill -TERM "$pid"
[ "$(wait_exit)" = 143 ] || fail "vt100: SIGTERM exit status"
[ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "vt100: stty -a differs"
stop_program

# --- A termination signal is honoured within a fraction of a second even in a loop that
# neither reads input nor draws, and the terminal is given back.
for signal in TERM HUP; do
    start_program "$ECHO"
    wait_for "Zentavo terminal test"
    keys S
    sleep 0.3
    start=$(now_ms)
    kill -s "$signal" "$(program_pid)"
    status=$(wait_exit)
    elapsed=$(($(now_ms) - start))
    ((elapsed < 1000)) || fail "SIG$signal in a busy loop took ${elapsed} ms"
    [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: exit status $status"
    [ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "SIG$signal in a busy loop: stty -a differs"
    [ "$(pane_modes)" = "$RESTORED_MODES" ] || fail "SIG$signal in a busy loop: $(pane_modes)"
    stop_program
done

# --- An escape sequence split across two reads is one key however late the second read is:
# the Esc arrives with a key whose handling keeps the program busy, the rest meanwhile.
start_program "$ECHO"
wait_for "Zentavo terminal test"
tm send-keys -t test -l $'s\e'
sleep 0.1
tm send-keys -t test -l '[6~'
wait_for "key 81/0/0"
capture | grep -q "key 1/27/0" && fail "a split PgDn was read as Esc"
capture | grep -q "/126/" && fail "a split PgDn typed a stray ~"
keys q
[ "$(wait_exit)" = 0 ] || fail "split sequences: exit status"
stop_program

# The rest of a sequence after the Esc was given out as a key is dropped, not typed. This
# rests on the terminal's timing (the rest must come within the program's short window), so
# a loaded machine gets three tries; a program that types the rest fails all three.
late_rest_dropped() {
    start_program "$ECHO"
    wait_for "Zentavo terminal test"
    tm send-keys -t test -l $'\e'
    sleep 0.08
    tm send-keys -t test -l '[6~x'
    wait_for "key 45/120/0"
    local screen
    screen=$(capture)
    keys q
    [ "$(wait_exit)" = 0 ] || fail "late sequence: exit status"
    stop_program
    grep -q "key 1/27/0" <<<"$screen" && ! grep -qE "/91/|/54/|/126/" <<<"$screen"
}
for try in 1 2 3; do
    late_rest_dropped && break
    ((try < 3)) || fail "Esc alone was not read as Esc, or the rest of a late sequence was typed"
done

# --- The terminal going away ends the program, in a screen waiting for a held button too.
start_program "$ZENTAVO"
wait_for "Zentavo Users Manual"
keys F1
wait_for "Operators   Memory Help"
raw $'\e[<0;60;20M'
pid=$(program_pid)
tm kill-session -t test
gone_within "$pid" 2 || fail "still running 2 s after its terminal went away"
echo "PASS"
