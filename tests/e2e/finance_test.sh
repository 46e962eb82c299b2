#!/usr/bin/env bash
# The five finance screens from the main menu (entries 26-30) in the real program: typed
# values give the spreadsheet's numbers (tests/finance tables), a table of flows scrolls, a
# date that does not exist is refused, and Esc leads back to the menu each time.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$1

start_program "$ZENTAVO"
wait_for "Zentavo Users Manual"

# 26: Time Value of Money, the payment of a 30-year loan of 200,000 at 6 %.
for i in $(seq 25); do keys Down; done
keys Enter
wait_for "Payments at Beginning (Y/N)"
keys 360 Enter 6 Enter 200000 Enter Enter 0 Enter
wait_for "PMT = -1,199.10"
# Leaving a second value empty blanks the result and says why.
keys Enter Enter Enter Enter End BSpace BSpace BSpace BSpace BSpace BSpace Enter
wait_for "Leave exactly one of N, I%YR, PV, PMT and FV empty."
wait_gone "PMT ="
back_to_menu "Payments at Beginning (Y/N)"

# 27: Effective and Nominal, monthly compounding.
keys Down Enter
wait_for "Compounding Periods per Year"
keys 6 Enter 12 Enter
wait_for "Effective = 6.1678"
back_to_menu "Compounding Periods per Year"

# 28: Cash flows -100, 60, 60 at 10 %; then rows enough to scroll the table.
keys Down Enter
wait_for "Reinvestment Rate %"
keys 10 Enter 10 Enter 10 Enter Enter -100 Enter 60 Enter Enter 60 Enter
wait_for "NPV = 4.13"
wait_for "IRR = 13.0662"
wait_for "Payback = 1.67"
wait_for "Discounted Payback = 1.92"
keys Enter
for i in 3 4 5 6; do keys 1 Enter Enter; done
wait_for "CF7"
back_to_menu "Reinvestment Rate %"

# 29: Dated flows, both date forms; 30 February is refused and stays to be corrected.
keys Down Enter
wait_for "Row  Date"
keys 9 Enter Enter 02/30/2024 Enter
keys End BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
keys 01/01/2024 Enter -10000 Enter 2024-03-01 Enter 2750 Enter 10/30/2024 Enter 4250 Enter
keys 02/15/2025 Enter 3250 Enter 04/01/2025 Enter 2750 Enter
wait_for "XNPV = 2,086.65"
wait_for "XIRR = 37.3363"
back_to_menu "Row  Date"

# 30: Bond price at a 6 % yield on actual/actual, then its yield at a price of 98.5.
keys Down Enter
wait_for "Day Count Basis"
keys 02/15/2008 Enter 11/15/2017 Enter 5 Enter 6 Enter Enter Enter Enter 1 Enter
wait_for "Price = 92.6909"
wait_for "Accrued Interest = 1.2637"
keys Enter Enter Enter End BSpace Enter 98.5 Enter
wait_for "Yield = 5.1970"
back_to_menu "Day Count Basis"

confirm_exit
echo "PASS"
