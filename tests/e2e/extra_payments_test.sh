#!/usr/bin/env bash
# Loan with Extra Payments, typed as a user would: the loan, its extras and a one-off in the
# table; the results and the saving show after the fields; F9 opens the schedule, F8 hides
# the yearly subtotals, and F7 exports the CSV, compared line by line with the decimal
# model's table (tests/amortization/extra_payment_cases.txt, "monthly and yearly extras").
source "$(dirname "$0")/lib.sh"
ZENTAVO=$(realpath "$1")
TABLE=$(realpath "$(dirname "$0")/../amortization/extra_payment_cases.txt")

mkdir "$WORK/run"
cd "$WORK/run" || fail "no working directory"

start_program "$ZENTAVO"
wait_for "Zentavo Users Manual"
# The entry is the last of the menu.
keys End Enter
wait_for "Loan with Extra Payments"
wait_for "Month of the Yearly Extra (1-12) :"

# Payment empty (worked out); the date typed over the proposed first of next month.
keys 200000 Enter 6.5 Enter 360 Enter Enter 100 Enter 1000 Enter 6 Enter 2027-01-01 Enter
keys 12 Enter 5000 Enter
# 244 payments instead of 360, saving 98,465.26 of interest (the model's figures).
wait_for "Number of Payments :            244"
wait_for "Interest Saved :     \$98,465.26"
wait_for "Payments Saved :            116"
wait_for "Payoff Date :     04/01/2047"

keys F9
wait_for "Cumulative"
wait_for "    1 Jan-2027  1,264.14    100.00  1,083.33    280.81 199,719.19   1,083.33"
# The subtotal follows December, the 13th line: the second PgDn brings it into view (the
# first goes to the last line on show).
keys PgDn PgDn
wait_for "   Year 2027 total"
keys F8
wait_gone "   Year 2027 total"

keys F7
wait_for "[Save Copy As:]"
# The proposed name stands: ZTEXTRA.CSV.
keys Enter
wait_gone "[Save Copy As:]"
for ((i = 0; i < 100; i++)); do [ -s ZTEXTRA.CSV ] && break; sleep 0.05; done
[ -s ZTEXTRA.CSV ] || fail "ZTEXTRA.CSV was not written: $(ls)"

awk '
    BEGIN { split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", name, " ") }
    /^case / { on = ($0 == "case monthly and yearly extras") }
    on && $1 == "row" {
        split($3, d, "-")
        printf "%d,%s-%s,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f\n", $2, name[d[2] + 0], d[1], $4, $5, $6, $7, $8, $9
    }' "$TABLE" >expected
[ "$(wc -l <expected)" = 244 ] || fail "the model's case is missing"
head -1 ZTEXTRA.CSV | grep -qx 'No.,Date,Payment,Extra,Interest,Principal,Balance,Cumulative Interest' ||
    fail "header: $(head -1 ZTEXTRA.CSV)"
tail -n +2 ZTEXTRA.CSV | diff - expected >diff.txt || fail "ZTEXTRA.CSV differs: $(head diff.txt)"

keys Escape
wait_for "Month of the Yearly Extra (1-12) :"
wait_for "Interest Saved :     \$98,465.26"
back_to_menu "Month of the Yearly Extra (1-12) :"
echo "PASS"
