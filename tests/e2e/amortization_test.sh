#!/usr/bin/env bash
# Amortization Schedule Plus from the main menu, run in a directory of its own: the titles
# file is read at start-up, the payment is solved, the table shows its first and last
# periods, and F6 saves the pages with the titles on top, byte for byte.
source "$(dirname "$0")/lib.sh"
ZENTAVO=$(realpath "$1")

mkdir "$WORK/run"
cd "$WORK/run" || fail "no working directory"
# Seven lines: only the first five become titles.
printf 'Jane Q. Borrower\r\n12 Main Street\r\n\r\nSpringfield\r\nLoan 42\r\nsixth\r\nseventh\r\n' \
    > ZTTITLE.ZT

start_program "$ZENTAVO"
wait_for "Amortization Schedule Plus"
keys Down Enter
wait_for "* Principal :"
keys 10000 Enter 12 Enter 12 Enter Enter Enter

wait_for "Payment per Month"
wait_line '▌      1     $788.49     $100.00        $788.49        $100.00      $9,211.51  ▐'
wait_line '▌     12     $879.67       $8.80     $10,000.00        $661.86          $0.00  ▐'

keys F6
wait_for "[Save Copy As:]"
keys Enter
wait_gone "[Save Copy As:]"

expected="$WORK/expected"
sed 's/$/\r/' > "$expected" <<'TEXT'
Jane Q. Borrower
12 Main Street

Springfield
Loan 42
 
  Principal $ :        $10,000.00          Interest per Year % :       12.00000
                                          Payment per Month    :        $888.49
                                            Number of Months   :             12
 
--------------------------------------------------------------------------------
            Towards     Towards     Cumulative     Cumulative      Remaining
 Period   Principal    Interest      Principal       Interest      Principal
--------------------------------------------------------------------------------
 
     1     $788.49     $100.00        $788.49        $100.00      $9,211.51
     2     $796.37      $92.12      $1,584.86        $192.12      $8,415.14
     3     $804.34      $84.15      $2,389.20        $276.27      $7,610.80
     4     $812.38      $76.11      $3,201.58        $352.38      $6,798.42
     5     $820.51      $67.98      $4,022.09        $420.36      $5,977.91
     6     $828.71      $59.78      $4,850.80        $480.14      $5,149.20
     7     $837.00      $51.49      $5,687.80        $531.63      $4,312.20
     8     $845.37      $43.12      $6,533.17        $574.75      $3,466.83
     9     $853.82      $34.67      $7,386.99        $609.42      $2,613.01
    10     $862.36      $26.13      $8,249.35        $635.55      $1,750.65
    11     $870.98      $17.51      $9,120.33        $653.06        $879.67
    12     $879.67       $8.80     $10,000.00        $661.86          $0.00
TEXT
[ -f ZTAMORTZ.ZT ] || fail "ZTAMORTZ.ZT was not saved"
cmp ZTAMORTZ.ZT "$expected" || fail "ZTAMORTZ.ZT differs: $(diff <(cat -A ZTAMORTZ.ZT) <(cat -A "$expected"))"
[ "$(ls)" = "$(printf 'ZTAMORTZ.ZT\nZTTITLE.ZT')" ] || fail "unexpected files: $(ls)"

# Esc back to the input screen with the values kept, Esc again to the menu.
keys Escape
wait_line '   ▌                          * Principal : 10000░░░░░     ▐'
keys Escape
wait_for "Zentavo Users Manual"
confirm_exit
echo "PASS"
