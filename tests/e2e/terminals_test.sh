#!/usr/bin/env bash
# The program's main path (the menu, a calculator, F1, F2, F3, a schedule, the exit) in
# every kind of terminal it meets: with 256, 8 and no colours, with and without an alternate
# screen, at 80 x 24 and 120 x 40; the terminal given back each time. Then what terminals
# without colours, keypad or a UTF-8 locale need: monochrome colours, NO_COLOR, the keypad's
# line feed, the terminal's line-drawing set, and ZENTAVO_MOUSE=off.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$(realpath "$1")
ECHO="$(dirname "$ZENTAVO")/terminal_echo"
RESTORED_MODES="alt=0 cursor=1 keypad=0 cursorkeys=0 mouse=0000"
mkdir "$WORK/run"
cd "$WORK/run" || fail "no working directory"

# The pane's text in reverse video, one run a line, colour resets left out.
reverse_runs() {
    tm capture-pane -p -e -t test | sed 's/\x1b\[39m//g; s/\x1b\[49m//g' |
        grep -o $'\e\\[[0-9;]*7m[^\e]*' | sed 's/^\x1b\[[0-9;]*m//'
}

# Menu, Loan Payment Amount, the three pop-ups, a schedule, Esc and Y.
main_path() {
    local term=$1 rows=$2 cols=$3
    PANE_ROWS=$rows PANE_COLS=$cols start_program env TERM="$term" "$ZENTAVO"
    wait_for "Zentavo Users Manual"
    keys Home Down Down Enter
    wait_for "Number of Payments (Months) :"
    keys Escape
    wait_gone "Number of Payments (Months)"
    keys F1
    wait_for "Operators   Memory Help"
    keys 7 '*' 6 =
    wait_for "42  T│"
    keys Escape
    wait_gone "Operators   Memory Help"
    keys F2
    wait_for "SU MO TU WD TH FR SA"
    keys Escape
    wait_gone "SU MO TU WD TH FR SA"
    keys F3
    wait_for "Esc to EXIT"
    keys Escape
    wait_gone "Esc to EXIT"
    keys Home Down Enter
    wait_for "* Principal :"
    keys 10000 Enter 12 Enter 12 Enter Enter Enter
    wait_for '▌      1     $788.49     $100.00        $788.49        $100.00      $9,211.51  ▐'
    keys Escape
    wait_gone "Payment per Month"
    keys Escape
    wait_gone "* Principal :"
    keys Escape
    wait_for "Do you want to Exit Zentavo ? Yes/No"
    keys y
    local status
    status=$(wait_exit)
    [ "$status" = 0 ] || fail "$term at $cols x $rows: exit status $status"
    [ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "$term at $cols x $rows: stty -a differs"
    [ "$(pane_modes)" = "$RESTORED_MODES" ] || fail "$term at $cols x $rows: $(pane_modes)"
    # Left blank, alternate screen or not.
    [ -z "$(capture | tr -d ' \n')" ] || fail "$term at $cols x $rows: the screen is not blank"
    stop_program
}

for term in xterm-256color tmux-256color screen-256color xterm linux vt100; do
    for size in "24 80" "40 120"; do
        main_path "$term" $size
    done
done

# --- No colours: the monochrome colours, so the bar is in reverse video and the entries
# are not. The same with NO_COLOR, where no colour is sent at all.
for how in "TERM=vt100" "NO_COLOR=1"; do
    start_program env "$how" "$ZENTAVO"
    wait_for "Zentavo Users Manual"
    runs=$(reverse_runs)
    echo "$runs" | grep -q "^Zentavo Users Manual" || fail "$how: the bar is not in reverse video"
    echo "$runs" | grep -q "Amortization" && fail "$how: an entry is in reverse video"
    tm capture-pane -p -e -t test | grep -qE $'\e\\[([0-9]+;)*(3[0-8]|4[0-8]|9[0-7]|10[0-7])[;m]' &&
        fail "$how: colours were sent"
    stop_program
done

# --- The keypad Enter's line feed is Enter.
start_program env TERM=linux "$ZENTAVO"
wait_for "Zentavo Users Manual"
keys Down Down
tm send-keys -t test -l $'\n'
wait_for "Number of Payments (Months) :"
stop_program

# --- Without UTF-8, the terminal's line-drawing set for frames and shades (sent in its
# alternate character set); where it has none, ASCII look-alikes.
start_program env LC_ALL=C TERM=vt100 "$ECHO"
wait_for "Zentavo terminal test"
tm capture-pane -p -e -t test | grep -qF $'\x0elqqk\x0f \x0eaa\x0f## o^v' ||
    fail "no line drawing: $(tm capture-pane -p -e -t test | sed -n 2p | cat -v)"
stop_program
mkdir "$WORK/terminfo"
infocmp -x vt100 | sed 's/acsc=[^,]*,//; s/[rse]n*macs=[^,]*,//g; s/^vt100|vt100-am|/vt100-noacs|/' |
    tic -x -o "$WORK/terminfo" - || fail "cannot make a terminal type without line drawing"
start_program env LC_ALL=C TERMINFO="$WORK/terminfo" TERM=vt100-noacs "$ECHO"
wait_for "+==+ .:## o^v"
keys q
[ "$(wait_exit)" = 0 ] || fail "no line drawing: exit status"
stop_program

# --- ZENTAVO_MOUSE=off leaves mouse reporting off.
start_program env ZENTAVO_MOUSE=off "$ZENTAVO"
wait_for "Zentavo Users Manual"
case "$(pane_modes)" in
    *mouse=0000) ;;
    *) fail "ZENTAVO_MOUSE=off: $(pane_modes)" ;;
esac
echo "PASS"
