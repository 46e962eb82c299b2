#!/usr/bin/env bash
# Loan Payment Amount from the main menu: the worked example typed into the three fields
# shows its payment and total interest where the screen places them, and Esc goes back.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$1

start_program "$ZENTAVO"
wait_for "Loan Payment Amount"
keys Down Down Enter
wait_for "Number of Payments (Months) :"

keys 10000 Enter 12 Enter 12 Enter
# Whole lines, so the columns count too: both results end in column 56.
wait_line '     ▌          Payment Amount per Month :       $888.49   ▐'
wait_line '     ▌  Total Interest over life of loan :       $661.91   ▐'

keys Escape
wait_gone "Number of Payments (Months) :"
wait_for "Zentavo Users Manual"
confirm_exit
echo "PASS"
