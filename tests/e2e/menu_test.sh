#!/usr/bin/env bash
# The program itself in tmux: banner and main menu, the keyboard and the mouse followed, the
# exit confirmed with Y (exit code 0), and the terminal given back, also after SIGTERM, SIGHUP
# and SIGINT in the menu, a form and a pop-up.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$1
RESTORED_MODES="alt=0 cursor=1 keypad=0 cursorkeys=0 mouse=0000"

# The text of the menu entry under the highlight bar (red background).
highlighted() {
    tm capture-pane -p -e -t test | grep -o $'\e\\[41m[A-Za-z][^\e]*' | head -n 1 |
        sed 's/^.*41m//; s/ *$//'
}

wait_highlight() {
    local i
    for ((i = 0; i < 250; i++)); do
        [ "$(highlighted)" = "$1" ] && return 0
        sleep 0.02
    done
    fail "highlight on '$(highlighted)', expected '$1'"
}

start_program "$ZENTAVO"
wait_for "Version 5.34"
wait_for "F1 - Calculator   F2 - Calendar   F3 - Notepad   ESC - Exit"
wait_for "Zentavo Users Manual"
wait_highlight "Zentavo Users Manual"
keys Down
wait_highlight "Amortization Schedule Plus"
# The wheel (buttons 65 and 64) moves the bar three entries a notch.
tm send-keys -t test -l $'\e[<65;10;14M'
wait_highlight "Straight-Line Depreciation"
tm send-keys -t test -l $'\e[<64;10;14M'
wait_highlight "Amortization Schedule Plus"

# A click on the status line's Esc label and a right click both ask before leaving.
click 25 66
wait_for "Do you want to Exit Zentavo ? Yes/No"
keys n
wait_gone "Do you want to Exit Zentavo"
wait_highlight "Amortization Schedule Plus"
click 12 10 right
wait_for "Do you want to Exit Zentavo ? Yes/No"
keys n
wait_gone "Do you want to Exit Zentavo"

keys Escape
wait_for "Do you want to Exit Zentavo ? Yes/No"
keys y
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status after Esc, Y"
[ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "stty -a differs after Esc, Y"
[ "$(pane_modes)" = "$RESTORED_MODES" ] || fail "modes left on after Esc, Y: $(pane_modes)"
stop_program

# A signal gives the terminal back whatever is showing: the menu, a form (the loan screen),
# a pop-up over it (the calculator), the amortization schedule list.
open_menu() { :; }
open_loan() {
    keys Down Down Enter
    wait_for "Number of Payments (Months) :"
    keys 10000
    wait_for "10000"
}
open_calculator() {
    open_loan
    keys F1
    wait_for "Operators   Memory Help"
}
open_schedule() {
    keys Down Enter
    wait_for "* Principal :"
    keys 10000 Enter 12 Enter 12 Enter Enter Enter
    wait_for "Payment per Month"
    wait_for "\$879.67"
}
for screen in menu loan calculator schedule; do
    for signal in TERM HUP INT; do
        start_program "$ZENTAVO"
        wait_for "Zentavo Users Manual"
        "open_$screen"
        kill -s "$signal" "$(program_pid)"
        status=$(wait_exit)
        expected=$((128 + $(kill -l "$signal")))
        [ "$status" = "$expected" ] || fail "$screen, SIG$signal: exit status $status"
        [ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "$screen, SIG$signal: stty -a differs"
        [ "$(pane_modes)" = "$RESTORED_MODES" ] ||
            fail "$screen, SIG$signal: modes left on: $(pane_modes)"
        stop_program
    done
done
echo "PASS"
