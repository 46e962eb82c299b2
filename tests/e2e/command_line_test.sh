#!/usr/bin/env bash
# The command line without the screens: --help, --version, refused options and the schedule
# subcommand, run with no terminal at all (TERM unset, standard input and output not
# terminals), so any attempt to open the screen would fail the run. The schedule's CSV is
# compared with a loan of the decimal model's table (tests/amortization/extra_payment_cases.txt).
source "$(dirname "$0")/lib.sh"
ZENTAVO=$(realpath "$1")
TABLE="$(dirname "$0")/../amortization/extra_payment_cases.txt"

# run ARGS...: stdout to $WORK/out, stderr to $WORK/err, exit status in $rc.
run() {
    env -u TERM "$ZENTAVO" "$@" </dev/null >"$WORK/out" 2>"$WORK/err"
    rc=$?
}
expect_rc() {
    [ "$rc" = "$1" ] || fail "zentavo $2: exit status $rc, expected $1 (stderr: $(cat "$WORK/err"))"
}

run --help
expect_rc 0 --help
grep -q '^usage: zentavo' "$WORK/out" || fail "--help printed no usage"
grep -q -- '--extra-monthly' "$WORK/out" || fail "--help does not list the schedule options"
[ -s "$WORK/err" ] && fail "--help wrote to stderr"

run --version
expect_rc 0 --version
[ "$(cat "$WORK/out")" = "zentavo 5.34" ] || fail "--version printed '$(cat "$WORK/out")'"

for option in --bogus --mono --4; do
    run m "$option"
    expect_rc 2 "$option"
    [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$option: not one line: $(cat "$WORK/err")"
    grep -q -- "unknown option $option" "$WORK/err" || fail "$option: $(cat "$WORK/err")"
    [ -s "$WORK/out" ] && fail "$option wrote to stdout"
done

# A missing and a malformed argument: what is wrong, then the usage line.
run schedule --amount 1000 --rate 6
expect_rc 2 "schedule without --months"
[ "$(sed -n 1p "$WORK/err")" = "zentavo: missing --months" ] || fail "$(cat "$WORK/err")"
sed -n 2p "$WORK/err" | grep -q '^usage: zentavo schedule --amount A' || fail "no usage line"
run schedule --amount 1000 --rate six --months 12
expect_rc 2 "schedule --rate six"
grep -q "^zentavo: --rate: not a valid value: 'six'" "$WORK/err" || fail "$(cat "$WORK/err")"

# The model's "monthly and yearly extras" loan: 200000 at 6.5 % over 360 months, 100 extra
# a month, 1000 every June, 5000 with payment 12, from 2027-01-01.
run schedule --amount 200000 --rate 6.5 --months 360 --extra-monthly 100 \
    --extra-yearly 1000 --extra-month 6 --lump 12:5000 --start 2027-01-01
expect_rc 0 "schedule"
[ -s "$WORK/err" ] && fail "schedule wrote to stderr: $(cat "$WORK/err")"
awk '
    /^case / { on = ($0 == "case monthly and yearly extras") }
    on && $1 == "row" {
        printf "%d,%s,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f\n", $2, $3, $4, $5, $6, $7, $8, $9
    }' "$TABLE" >"$WORK/model"
[ "$(wc -l <"$WORK/model")" = 244 ] || fail "the model's case is missing from $TABLE"
head -1 "$WORK/out" | grep -qx 'No.,Date,Payment,Extra,Interest,Principal,Balance,Cumulative Interest' ||
    fail "header row: $(head -1 "$WORK/out")"
tail -n +2 "$WORK/out" | diff - "$WORK/model" >"$WORK/diff" || fail "CSV differs: $(head "$WORK/diff")"
grep -q $'\r' "$WORK/out" && fail "CSV lines must end in LF only"
exit 0
