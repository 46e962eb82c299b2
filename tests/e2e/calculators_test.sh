#!/usr/bin/env bash
# One calculator of each family from the main menu: typed inputs show their results where
# the screens place them, the depreciation schedule opens in its list, the date screen
# counts days picked on the calendar, and Esc leads back to the menu each time.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$1

start_program "$ZENTAVO"
wait_for "Zentavo Users Manual"

# 4: Tax-Free vs Non-Tax-Free Yield.
keys Down Down Down Enter
wait_for "Tax Free vs. Non-Tax Free Yield"
keys 6 Enter 28 Enter n Enter
wait_for "    Equivalent to Taxable Yield of :  8.3333"
back_to_menu "Tax Free vs. Non-Tax Free Yield"

# 5: Straight-Line Depreciation; Esc closes the schedule, then leaves from field 1.
keys Down Enter
wait_for "Useful Life of Asset in Years :"
keys 1000 Enter 100 Enter 3 Enter
wait_for "  3           \$400.00           \$300.00"
wait_for "Total Depreciation --->          \$900.00"
keys Escape
wait_gone "Total Depreciation"
wait_for "Useful Life of Asset in Years :"
back_to_menu "Useful Life of Asset in Years :"

# 9: Future Investment Value (One Payment).
keys Down Down Down Down Enter
wait_for "Future Value (One Payment)"
keys 1000 Enter 10 Enter 2 Enter
wait_for "Future Value of Investment :       \$1,210.00"
wait_for "Growth from Compounding -> :         \$210.00"
back_to_menu "Future Value (One Payment)"

# 15: Present Investment Value (Perpetuities).
keys Down Down Down Down Down Down Enter
wait_for "Present Value - Perpetuities"
keys 100 Enter 5 Enter
wait_for "Present Value of Perpetuity :      \$2,000.00"
back_to_menu "Present Value - Perpetuities"

# 16: Stock Dividend Yield %.
keys Down Enter
wait_for "Annual Dividend Yield Percent :"
keys 3 Enter 60 Enter
wait_for "Annual Dividend Yield Percent :    5.0000"
back_to_menu "Annual Dividend Yield Percent :"

# 21: Days Between Two Dates, a week apart on the calendar; any key returns.
keys Down Down Down Down Down Enter
wait_for "SU MO TU WD TH FR SA"
keys Enter
wait_for "Ending Date"
keys Right Right Right Right Right Right Right Enter
wait_for "Total Number of Days"
wait_line "$(printf '%39s' '')7"
keys x
wait_gone "Total Number of Days"
wait_for "Days Between Two Dates"

confirm_exit
echo "PASS"
