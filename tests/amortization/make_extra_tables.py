#!/usr/bin/env python3
"""Writes extra_payment_cases.txt: loans with extra payments worked out with Python's decimal
module, independently of the program, for the unit tests to compare against.

Rules, as a bank applies them: each month's interest is balance x yearly rate / 1200 rounded
to the cent, halves up; the month's total is the payment plus the monthly extra, the yearly
extra in its calendar month and any one-off for that payment number; the payment that reaches
the balance plus its interest, or the last one of the term, pays exactly that and ends the
loan. An empty payment is the level payment rounded to the cent, halves up.

Output, one block per case:
    case NAME
    loan AMOUNT RATE MONTHS PAYMENT EXTRA_MONTHLY EXTRA_YEARLY EXTRA_MONTH START ONEOFFS
    row N YYYY-MM-DD PAYMENT EXTRA INTEREST PRINCIPAL BALANCE CUMULATIVE_INTEREST
    ...
    year YEAR INTEREST PRINCIPAL      (after the row that ends it)
    summary PAYMENT PAYMENTS TOTAL_INTEREST INTEREST_SAVED PAYMENTS_SAVED
PAYMENT 0 means "work it out"; ONEOFFS is '-' or N:AMOUNT,N:AMOUNT; START is YYYY-MM-DD.
Run: python3 tests/amortization/make_extra_tables.py > tests/amortization/extra_payment_cases.txt
"""
import calendar
from decimal import Decimal as D, ROUND_HALF_UP, getcontext

getcontext().prec = 60
CENT = D("0.01")


def cents(x):
    return x.quantize(CENT, rounding=ROUND_HALF_UP)


def level_payment(amount, rate, months):
    if rate == 0:
        return cents(amount / months)
    r = rate / D(1200)
    return cents(amount * r / (1 - (1 + r) ** -months))


def pay_date(start, index):
    y, m, d = start
    mi = y * 12 + (m - 1) + index
    y, m = divmod(mi, 12)
    m += 1
    return y, m, min(d, calendar.monthrange(y, m)[1])


def schedule(amount, rate, months, payment, xm, xy, xmonth, oneoffs, start):
    payment = payment if payment > 0 else level_payment(amount, rate, months)
    balance, cum, rows = amount, D(0), []
    n = 0
    while balance > 0:
        n += 1
        date = pay_date(start, n - 1)
        interest = cents(balance * rate / D(1200))
        due = balance + interest
        extra = xm + (xy if date[1] == xmonth else 0) + sum(a for k, a in oneoffs if k == n)
        total = payment + extra
        if total >= due or n == months:
            part = min(payment, due)
            row = (n, date, part, due - part, interest, balance)
            balance = D(0)
        else:
            principal = total - interest
            assert principal > 0 or total == interest
            row = (n, date, payment, extra, interest, principal)
            balance -= principal
        cum += interest
        rows.append(row + (balance, cum))
    return payment, rows


def years(rows):
    out, yi, yp = [], D(0), D(0)
    for i, r in enumerate(rows):
        yi += r[4]
        yp += r[5]
        if r[1][1] == 12 or i == len(rows) - 1:
            out.append((i, r[1][0], yi, yp))
            yi, yp = D(0), D(0)
    return out


CASES = [
    # name, amount, rate, months, payment, extra monthly, extra yearly, month, one-offs, start
    ("no extras 30 years", "200000", "6.5", 360, "0", "0", "0", 0, [], (2027, 1, 1)),
    ("monthly and yearly extras", "200000", "6.5", 360, "0", "100", "1000", 6, [(12, "5000")], (2027, 1, 1)),
    ("one-off above the balance", "10000", "12", 12, "0", "0", "0", 0, [(3, "50000")], (2026, 11, 15)),
    ("rate 0", "1000", "0", 3, "0", "0", "0", 0, [], (2027, 2, 1)),
    ("rate 0 with extras", "1200", "0", 12, "0", "50", "0", 0, [(4, "100")], (2027, 3, 31)),
    ("short payment makes a final balloon", "10000", "7.25", 24, "300", "0", "0", 0, [], (2027, 1, 1)),
    # 101.00 x 6 / 1200 = 0.505 and 1002.50 x 7.2 / 1200 = 6.015: exact half cents, the
    # second at a rate that binary fractions cannot hold.
    ("half cents round up", "101", "6", 2, "60", "0", "0", 0, [], (2027, 12, 1)),
    ("half cents at 7.2 %", "1002.50", "7.2", 2, "600", "0", "0", 0, [], (2027, 12, 1)),
    ("many extras", "350000", "4.375", 360, "0", "250", "2500", 12, [(1, "1000"), (60, "20000"), (61, "0.01")], (2026, 7, 1)),
    ("car loan 5 years", "25000", "8.9", 60, "0", "35.50", "0", 0, [], (2027, 5, 31)),
]


def main():
    for name, amount, rate, months, payment, xm, xy, xmonth, oneoffs, start in CASES:
        amount, rate, payment, xm, xy = D(amount), D(rate), D(payment), D(xm), D(xy)
        oneoffs = [(k, D(a)) for k, a in oneoffs]
        pay, rows = schedule(amount, rate, months, payment, xm, xy, xmonth, oneoffs, start)
        _, plain = schedule(amount, rate, months, pay, D(0), D(0), 0, [], start)
        print("case", name)
        offs = ",".join(f"{k}:{a}" for k, a in oneoffs) or "-"
        print("loan", amount, rate, months, payment, xm, xy, xmonth, "%04d-%02d-%02d" % start, offs)
        subtotal = {i: (y, yi, yp) for i, y, yi, yp in years(rows)}
        for i, (n, (y, m, d), p, x, it, pr, bal, cum) in enumerate(rows):
            print("row", n, "%04d-%02d-%02d" % (y, m, d), p, x, it, pr, bal, cum)
            if i in subtotal:
                print("year", *subtotal[i])
        total = rows[-1][7]
        print("summary", pay, len(rows), total, plain[-1][7] - total, len(plain) - len(rows))


if __name__ == "__main__":
    main()
