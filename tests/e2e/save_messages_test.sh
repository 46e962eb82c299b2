#!/usr/bin/env bash
# What the amortization screens say in a real terminal: values that cannot be settled keep
# the form with every typed value and a line saying why; F6 announces the saved file on the
# bottom row, asks before replacing one, and a refused name says why in a box and comes back
# to be corrected.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$(realpath "$1")

mkdir "$WORK/run"
cd "$WORK/run" || fail "no working directory"

start_program "$ZENTAVO"
wait_for "Amortization Schedule Plus"
keys Down Enter
wait_for "* Principal :"

# A payment of 100.2 never repays 10000 at 1 % a month (the interest alone is 100).
keys 10000 Enter 12 Enter Enter Enter 100.2 Enter
wait_for "These payments never repay the loan: raise the payment."
wait_line '   ▌                          * Principal : 10000░░░░░     ▐'
wait_for "* Interest Rate per Year : 12"
wait_for "* Payment Amount per Period : 100.2"

# Twelve payments and no payment: the form goes on to the schedule.
keys Enter Enter 12 Enter Enter C-End Enter
wait_line '▌      1     $788.49     $100.00        $788.49        $100.00      $9,211.51  ▐'

keys F6
wait_for "[Save Copy As:]"
keys Enter
wait_for " Saved ZTAMORTZ.ZT"
[ -f ZTAMORTZ.ZT ] || fail "ZTAMORTZ.ZT was not saved"
chmod 600 ZTAMORTZ.ZT
printf 'older\r\n' > ZTAMORTZ.ZT

# Saving again asks first; n keeps the old file and goes back to the prompt.
keys F6
wait_for "[Save Copy As:]"
keys Enter
wait_for "ZTAMORTZ.ZT exists. Replace it? Y/N"
keys n
wait_gone "Replace it?"
wait_for "[Save Copy As:]"
[ "$(cat ZTAMORTZ.ZT)" = $'older\r' ] || fail "the old file was replaced after n"
keys Enter
wait_for "ZTAMORTZ.ZT exists. Replace it? Y/N"
keys y
wait_for " Saved ZTAMORTZ.ZT"
grep -q "Towards" ZTAMORTZ.ZT || fail "the file was not replaced after y"
[ "$(stat -c %a ZTAMORTZ.ZT)" = 600 ] || fail "the replaced file lost its mode"

# A refused name: the box says why, a key brings the prompt back with the name to correct.
keys F6
wait_for "[Save Copy As:]"
keys 'a*b' Enter
wait_for "Cannot save A*B.ZT"
wait_for 'not "*".'
wait_for "Press any key"
keys x
wait_gone "Press any key"
wait_for "A*B▓▓▓▓▓.ZT"
keys End BSpace BSpace 1 Enter
wait_for " Saved A1.ZT"
[ -f A1.ZT ] || fail "A1.ZT was not saved"

# Esc back to the input screen with the values kept, Esc again to the menu.
keys Escape
wait_for "* Number of Payments (Periods) : 12"
keys Escape
wait_for "Zentavo Users Manual"
confirm_exit
echo "PASS"
