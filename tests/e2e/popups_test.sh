#!/usr/bin/env bash
# The notepad and the calendar from the main menu: a paragraph longer than the notepad's
# 41 columns wraps, is kept when the notepad is closed and shows re-wrapped when it is opened
# again; F2 shows this month.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$1

start_program "$ZENTAVO"
wait_for "Zentavo Users Manual"

keys F3
wait_for "Esc to EXIT"
keys "Money saved is money earned, and a budget kept is a budget won."
wait_for "Row 2 Col"
back_to_menu "Esc to EXIT"

keys F3
wait_for "Esc to EXIT"
# Both lines of the wrapped paragraph: "budget" and its blank would pass column 41.
wait_for "▌Money saved is money earned, and a       ↑"
wait_for "▌budget kept is a budget won.             "
keys Escape
wait_gone "Esc to EXIT"

keys F2
wait_for "$(LC_ALL=C date +%B)"
wait_for "$(date +%Y)"
wait_for "PgUp = Previous Month"
keys Escape
wait_gone "PgUp = Previous Month"

confirm_exit
echo "PASS"
