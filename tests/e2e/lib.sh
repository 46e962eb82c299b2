# Helpers for end-to-end runs of a program in a private tmux server (sourced by *_test.sh).
#
#   start_program CMD [ARGS...]  run CMD in an 80 x 25 pane (PANE_ROWS x PANE_COLS when set;
#                                TERM=tmux-256color, no status line, no escape delay); stty -a
#                                of the pane before CMD starts is kept in $STTY_BEFORE; CMD's
#                                exit status goes to $WORK/status
#   wait_for TEXT [SECONDS]      poll the pane until TEXT shows (fails after the timeout)
#   wait_line TEXT [SECONDS]     the same for a whole line
#   wait_gone TEXT [SECONDS]     poll until TEXT no longer shows
#   keys KEY...                  tmux send-keys (key names or literal text)
#   click ROW COL [right]        a mouse click, sent as the raw report the program enabled
#   program_pid                  the process id of CMD
#   wait_exit [SECONDS]          wait until CMD has ended; prints its exit status
#   gone_within PID SECONDS      true once process PID has ended, false if it still runs after
#                                SECONDS (for a program whose pane was killed: no status)
#   back_to_menu TEXT            Esc, then wait until TEXT (shown only on the screen being
#                                left) is gone and the main menu's status line is back
#   confirm_exit                 Esc in the main menu, Y to the exit question; fails unless
#                                the program ends with status 0
#   pane_stty                    stty -a of the pane's terminal, read from outside
#   resize ROWS COLS             resize the pane's window
#   fail MESSAGE                 print MESSAGE and the pane, then exit 1
set -u

# The screens are compared as UTF-8 text: run in a UTF-8 locale whatever the caller has.
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
    *UTF-8* | *utf8* | *UTF8* | *utf-8*) ;;
    *) export LC_ALL=C.UTF-8 ;;
esac

# Sanitizer builds: leaks inside ncurses itself are not ours to report.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

WORK=$(mktemp -d)
RUN=0
SOCKET="zentavo-test-$$"
tm() { tmux -L "$SOCKET" -f /dev/null "$@"; }
cleanup() {
    tm kill-server 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- pane:" >&2
    tm capture-pane -p -t test >&2 2>/dev/null
    exit 1
}

start_program() {
    # A fresh server each time: a server still shutting down cannot take the new session.
    RUN=$((RUN + 1))
    SOCKET="zentavo-test-$$-$RUN"
    # A session of its own holds the server while options are set, so the test pane starts
    # at its final size with everything in place.
    tm new-session -d -s idle -x 80 -y 25 "sleep 100000"
    tm set -g status off
    tm set -sg escape-time 0
    tm set -g default-terminal tmux-256color
    tm set -g remain-on-exit off
    # The wrapper waits for "go" so the pane's terminal can be read untouched first, then
    # runs the program (no core files from the crash tests) and keeps the pane (and its
    # terminal) open after it ends.
    local quoted
    quoted=$(printf '%q ' "$@")
    tm new-session -d -s test -x "${PANE_COLS:-80}" -y "${PANE_ROWS:-25}" \
        "ulimit -c 0; touch '$WORK/ready'; while [ ! -e '$WORK/go' ]; do sleep 0.02; done; $quoted; echo \$? > '$WORK/status'; exec sleep 100000"
    # tmux sets the new terminal's modes in the child it starts: read them once that ran.
    local i
    for ((i = 0; i < 250; i++)); do
        [ -e "$WORK/ready" ] && break
        sleep 0.02
    done
    STTY_BEFORE=$(pane_stty)
    touch "$WORK/go"
}

pane_stty() {
    stty -a < "$(tm display -p -t test '#{pane_tty}')"
}

capture() {
    tm capture-pane -p -t test
}

wait_for() {
    local text=$1 limit=${2:-5} i
    for ((i = 0; i < limit * 50; i++)); do
        capture | grep -qF -- "$text" && return 0
        sleep 0.02
    done
    fail "'$text' did not show within ${limit}s"
}

# The same for a whole line of the pane.
wait_line() {
    local text=$1 limit=${2:-5} i
    for ((i = 0; i < limit * 50; i++)); do
        capture | grep -qxF -- "$text" && return 0
        sleep 0.02
    done
    fail "no line '$text' within ${limit}s"
}

wait_gone() {
    local text=$1 limit=${2:-5} i
    for ((i = 0; i < limit * 50; i++)); do
        capture | grep -qF -- "$text" || return 0
        sleep 0.02
    done
    fail "'$text' still shows after ${limit}s"
}

keys() {
    tm send-keys -t test "$@"
}

# Press and release at ROW, COL (1-based) in the mouse form the program turned on.
click() {
    local row=$1 col=$2 button=0
    [ "${3:-}" = right ] && button=2
    if [ "$(tm display -p -t test '#{mouse_sgr_flag}')" = 1 ]; then
        tm send-keys -t test -l "$(printf '\033[<%d;%d;%dM' "$button" "$col" "$row")"
        tm send-keys -t test -l "$(printf '\033[<%d;%d;%dm' "$button" "$col" "$row")"
    else
        tm send-keys -t test -l "$(printf '\033[M%b%b%b' "$(x10 "$button")" "$(x10 "$col")" "$(x10 "$row")")"
        tm send-keys -t test -l "$(printf '\033[M%b%b%b' "$(x10 3)" "$(x10 "$col")" "$(x10 "$row")")"
    fi
}

# One byte of an X10 report: the value plus 32, as an escape printf understands.
x10() {
    printf '\\%03o' $(($1 + 32))
}

program_pid() {
    pgrep -P "$(tm display -p -t test '#{pane_pid}')" | head -n 1
}

gone_within() {
    local pid=$1 i
    for ((i = 0; i < $2 * 20; i++)); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
    ! kill -0 "$pid" 2>/dev/null
}

wait_exit() {
    local limit=${1:-5} i
    for ((i = 0; i < limit * 50; i++)); do
        if [ -s "$WORK/status" ]; then
            cat "$WORK/status"
            return 0
        fi
        sleep 0.02
    done
    fail "the program did not end within ${limit}s"
}

back_to_menu() {
    keys Escape
    wait_gone "$1"
    wait_for "ESC - Exit"
}

confirm_exit() {
    keys Escape
    wait_for "Do you want to Exit Zentavo ? Yes/No"
    keys y
    local status
    status=$(wait_exit)
    [ "$status" = 0 ] || fail "exit status $status"
}

resize() {
    tm resize-window -t test -y "$1" -x "$2"
}

# Ends the tmux server of the last start_program, so another can start.
stop_program() {
    tm kill-server 2>/dev/null || true
    rm -f "$WORK/ready" "$WORK/go" "$WORK/status"
}

# The pane's terminal modes as tmux tracks them: alternate screen, cursor, keypad, mouse.
pane_modes() {
    tm display -p -t test \
        'alt=#{alternate_on} cursor=#{cursor_flag} keypad=#{keypad_flag} cursorkeys=#{keypad_cursor_flag} mouse=#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}#{mouse_sgr_flag}'
}

# Milliseconds since the epoch.
now_ms() {
    echo $(($(date +%s%N) / 1000000))
}
