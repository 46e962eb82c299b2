#!/usr/bin/env bash
# The desk calculator over the main menu: F1 opens it in the bottom-right corner, the keys
# 5 + 3 * 2 = work as an adding machine (each operator applies at once) and total 30, and
# Esc closes it and the menu comes back. Then over the loan screen: it reopens with the same
# tape, and Alt-F types its total into the field that was waiting.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$1

start_program "$ZENTAVO"
wait_for "Zentavo Users Manual"
before=$(capture)

keys F1
wait_for "Operators   Memory Help"
keys 5 + 3 '*' 2 =
# Whole rows, so the columns count too: the display's digits end in column 73, before its
# sign column, and the tape shows each operand with its operator, then the total.
pad=$(printf '%51s' '')
wait_line "$pad║ │ │               30  │ │ ║"
wait_line "$pad  │                   3  *│"
wait_line "$pad  │                  30  T│"
keys Escape
wait_gone "Operators   Memory Help"
# The menu is back with the entry F1 stands for highlighted; banner and status line as before.
wait_for "▌ Calculator"
[ "$(capture | sed -n '1,7p;25p')" = "$(echo "$before" | sed -n '1,7p;25p')" ] ||
    fail "the banner or the status line did not come back"
capture | grep -q "│" && fail "the paper tape is still on the screen"

keys Home Down Down Enter
wait_for "Number of Payments (Months) :"
keys F1
wait_for "│                  30  T│"
keys 1 2 . 5 N + =
wait_for "│                12.5- T│"
keys M-f
wait_gone "Operators   Memory Help"
wait_for "Loan Amount :  -12.5"
keys Escape
wait_gone "Loan Amount :"

confirm_exit
echo "PASS"
