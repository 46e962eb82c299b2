#!/usr/bin/env bash
# One pass through the program under valgrind memcheck: the menu, the loan screen with its
# result, the desk calculator over it with Alt-F, the calendar, the amortization schedule
# saved to a file, then the exit. Any memory
# error or leak fails it. Skipped (77) without valgrind or for a sanitizer build, which
# valgrind cannot run.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$1
command -v valgrind >/dev/null || { echo "SKIP: no valgrind"; exit 77; }
if nm "$ZENTAVO" 2>/dev/null | grep -q '__asan_init'; then
    echo "SKIP: sanitizer build"
    exit 77
fi
LOG="$WORK/memcheck.log"
ZENTAVO=$(realpath "$ZENTAVO")
mkdir -p "$WORK/run"
cd "$WORK/run" || fail "no working directory"
# Leaks of memory ncurses keeps for the whole run are "still reachable", not errors.
start_program valgrind --quiet --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite,indirect,possible --show-leak-kinds=definite,indirect,possible \
    --track-origins=yes --log-file="$LOG" "$ZENTAVO"
wait_for "Zentavo Users Manual" 30
running=$(ps -o args= -p "$(program_pid)")
case "$running" in
    valgrind* | *memcheck*) ;;
    *) fail "not running under valgrind: $running" ;;
esac
keys Down Up Down Down
keys Enter
wait_for "Number of Payments (Months) :" 15
keys 10000 Enter 12 Enter 12 Enter
wait_line '     ▌          Payment Amount per Month :       $888.49   ▐' 15

# The calculator over the form: Alt-F types its total into the field that was waiting.
keys F1
wait_for "Operators   Memory Help" 15
keys 2 '*' 6 0 0 0 =
wait_for "12000  T" 15
keys M-f
wait_gone "Operators   Memory Help" 15
wait_for "Loan Amount :  12000" 15
keys F2
wait_for "PgUp = Previous Month" 15
keys PageDown Escape
wait_gone "PgUp = Previous Month" 15
keys F3
wait_for "Esc to EXIT" 15
keys "A note typed under valgrind, long enough to wrap at forty-one." Escape
wait_gone "Esc to EXIT" 15

keys Escape
wait_gone "Number of Payments (Months) :" 15

keys Home Down Enter
wait_for "* Principal :" 15
keys 10000 Enter 12 Enter 12 Enter Enter Enter
wait_for "\$879.67" 15
keys F6
wait_for "[Save Copy As:]" 15
keys Enter
wait_gone "[Save Copy As:]" 15
for ((i = 0; i < 100; i++)); do
    [ -s "$WORK/run/ZTAMORTZ.ZT" ] && break
    sleep 0.1
done
[ -s "$WORK/run/ZTAMORTZ.ZT" ] || fail "the schedule was not saved"
keys Escape
wait_for "* Principal :" 15
keys Escape
wait_gone "* Principal :" 15
keys Escape
wait_for "Do you want to Exit Zentavo ? Yes/No" 15
keys y
status=$(wait_exit 60)
if [ "$status" != 0 ]; then
    echo "--- memcheck:" >&2
    cat "$LOG" >&2
    fail "exit status $status under memcheck (99 = errors or leaks)"
fi
[ -s "$LOG" ] && { cat "$LOG" >&2; fail "memcheck reported something"; }
[ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "stty -a differs after the run"
echo "PASS"
