#!/usr/bin/env bash
# The program itself in tmux: banner and main menu, the keyboard and the mouse followed, the
# exit confirmed with Y (exit code 0), and the terminal given back, also after SIGTERM.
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

start_program "$ZENTAVO"
wait_for "Zentavo Users Manual"
kill -TERM "$(program_pid)"
status=$(wait_exit)
[ "$status" = 143 ] || fail "exit status $status after SIGTERM"
[ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "stty -a differs after SIGTERM"
[ "$(pane_modes)" = "$RESTORED_MODES" ] || fail "modes left on after SIGTERM: $(pane_modes)"
echo "PASS"
