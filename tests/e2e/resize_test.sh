#!/usr/bin/env bash
# Terminal sizes with the program itself: 80 x 24 shows the size notice and the menu carries
# on once the terminal grows back; a resize while a form is open (smaller, then larger, then
# 80 x 25 again) keeps the picture and the values typed so far.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$1

start_program "$ZENTAVO"
wait_for "Zentavo Users Manual"
menu=$(capture)
resize 24 80
wait_for "needs an 80 x 25 terminal; this one is 80 x 24."
resize 25 80
wait_gone "needs an 80 x 25"
wait_for "ESC - Exit"
[ "$(capture)" = "$menu" ] || fail "the menu did not come back as it was"
# Still running and listening: the highlight moves and the entry opens.
keys Down Down Enter
wait_for "Number of Payments (Months) :"

keys 10000 Enter 12
wait_for "Interest Rate per Year :  12"
form=$(capture)
for size in "24 80" "20 60" "30 100" "25 80"; do
    resize $size
    sleep 0.2
done
wait_gone "needs an 80 x 25"
[ "$(capture)" = "$form" ] || fail "the form changed across the resizes"
# The typed values are still the field values: finishing the input computes from them.
keys Enter 12 Enter
wait_line '     ▌          Payment Amount per Month :       $888.49   ▐'

keys Escape
wait_gone "Number of Payments (Months) :"
confirm_exit
[ "$(pane_stty)" = "$STTY_BEFORE" ] || fail "stty -a differs after the resizes"
echo "PASS"
