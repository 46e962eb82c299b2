#!/usr/bin/env python3
"""Builds the finance case tables from an independent spreadsheet engine.

Every case is written as a formula into a Gnumeric workbook, `ssconvert --recalc` evaluates
it, and the answers go into the CSV tables beside this script, which the unit tests read.
A cell that the engine answers with an error (#NUM!, #DIV/0!, ...) is written as "none": the
program must refuse that case too. Payback periods have no spreadsheet function; they are
worked out here with Python's decimal module, period by period.

Run: tests/finance/make_tables.py   (needs gnumeric's ssconvert; the tests do not)
"""
import csv
import datetime
import os
import subprocess
import sys
import tempfile
from decimal import Decimal, getcontext
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
getcontext().prec = 50


def column_name(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(65 + rest) + name
    return name


class Workbook:
    """Two sheets: Cases (one formula per cell) and Data (flows referred to by ranges)."""

    def __init__(self):
        self.cases = []  # rows of formulas
        self.data = {}  # (row, col) -> text
        self.next_data_column = 0

    def add_row(self, formulas):
        self.cases.append(formulas)
        return len(self.cases) - 1

    def add_column(self, values):
        """Writes values down a fresh Data column; returns the range text."""
        col = self.next_data_column
        self.next_data_column += 1
        for row, value in enumerate(values):
            self.data[(row, col)] = value
        name = column_name(col)
        return "Data!%s1:%s%d" % (name, name, len(values))

    def _sheet(self, name, cells):
        rows = max([r for r, _ in cells] + [0])
        cols = max([c for _, c in cells] + [0])
        out = ["<gnm:Sheet><gnm:Name>%s</gnm:Name>" % name,
               "<gnm:MaxCol>%d</gnm:MaxCol><gnm:MaxRow>%d</gnm:MaxRow><gnm:Cells>" % (cols, rows)]
        for (r, c), value in sorted(cells.items()):
            # Numbers need their value type (40, a float) or they are read as text.
            kind = "" if isinstance(value, str) else ' ValueType="40"'
            out.append('<gnm:Cell Row="%d" Col="%d"%s>%s</gnm:Cell>' % (r, c, kind,
                                                                          escape(num(value))))
        out.append("</gnm:Cells></gnm:Sheet>")
        return "\n".join(out)

    def evaluate(self):
        cells = {(r, c): f for r, row in enumerate(self.cases) for c, f in enumerate(row)}
        xml = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">',
               "<gnm:SheetNameIndex><gnm:SheetName>Cases</gnm:SheetName>"
               "<gnm:SheetName>Data</gnm:SheetName></gnm:SheetNameIndex><gnm:Sheets>",
               self._sheet("Cases", cells), self._sheet("Data", self.data),
               "</gnm:Sheets></gnm:Workbook>"]
        with tempfile.TemporaryDirectory() as work:
            source = os.path.join(work, "cases.gnumeric")
            result = os.path.join(work, "cases.csv")
            with open(source, "w") as f:
                f.write("\n".join(xml))
            subprocess.run(["ssconvert", "--recalc", "-T", "Gnumeric_stf:stf_csv", source,
                            result], check=True, capture_output=True)
            with open(result, newline="") as f:
                rows = list(csv.reader(f))
        answers = []
        for r, row in enumerate(self.cases):
            got = rows[r] if r < len(rows) else []
            answers.append([got[c] if c < len(got) else "" for c in range(len(row))])
        return answers


def answer(text):
    """An engine's cell as table text: the number, or none for an error."""
    if text.startswith("#") or text == "":
        return "none"
    float(text)
    return text


def num(value):
    return repr(value) if isinstance(value, float) else str(value)


def write_table(name, header, rows):
    with open(os.path.join(HERE, name), "w", newline="") as f:
        f.write("# Made by make_tables.py from gnumeric's answers; do not edit by hand.\n")
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(header)
        writer.writerows(rows)


# ---- Time value of money -------------------------------------------------------------------
# (solve, n, rate, pv, pmt, fv, type, guess); the solved input is ignored. gnumeric's RATE
# cuts a fractional N to whole periods (its FV does not), so fractional N appears only in the
# other solves; the tests solve those rows back for the rate.
TVM = [
    ("pmt", 360, 0.005, 200000, 0, 0, 0, 0),
    ("pmt", 360, 0.005, 200000, 0, 0, 1, 0),
    ("pmt", 60, 0.0, 12000, 0, -1000, 0, 0),
    ("pmt", 60, 1e-9, 12000, 0, -1000, 0, 0),
    ("pmt", 37.5, 0.01, -5000, 0, 20000, 0, 0),
    ("pmt", 10000, 0.0001, 1e6, 0, 0, 1, 0),
    ("pmt", 12, -0.02, 1000, 0, 0, 0, 0),
    ("pv", 240, 0.0075, 0, -1500, 0, 0, 0),
    ("pv", 240, 0.0075, 0, -1500, 50000, 1, 0),
    ("pv", 100, 0.0, 0, -10, -500, 0, 0),
    ("pv", 100, -1e-10, 0, -10, -500, 1, 0),
    ("pv", 2.25, 0.05, 0, 100, 1000, 0, 0),
    ("pv", 50000, 0.00001, 0, -1, 0, 0, 0),
    ("fv", 120, 0.004, -1000, -200, 0, 0, 0),
    ("fv", 120, 0.004, -1000, -200, 0, 1, 0),
    ("fv", 18, 0.0, -100, -50, 0, 1, 0),
    ("fv", 0.5, 0.12, -1000, 0, 0, 0, 0),
    ("fv", 3000, 0.002, 0, -100, 0, 1, 0),
    ("nper", 0, 0.005, 20000, -500, 0, 0, 0),
    ("nper", 0, 0.005, 20000, -500, 0, 1, 0),
    ("nper", 0, 0.0, 20000, -500, 1000, 0, 0),
    ("nper", 0, 0.01, -1000, -100, 50000, 0, 0),
    ("nper", 0, 0.005, 20000, -50, 0, 0, 0),
    ("nper", 0, 1e-9, 20000, -500, 0, 0, 0),
    ("rate", 360, 0, 200000, -1199.10, 0, 0, 0.1),
    ("rate", 360, 0, 200000, -1199.10, 0, 1, 0.1),
    ("rate", 48, 0, 10000, -260, -500, 0, 0.1),
    ("rate", 60, 0, 5999.99, -100, 0, 0, 0.1),
    ("rate", 60, 0, 6000.5, -100, 0, 0, 0.1),
    ("rate", 10, 0, -1000, 0, 2593.74246, 0, 0.1),
    ("rate", 1200, 0, 100000, -600, 0, 1, 0.1),
    ("rate", 10, 0, 1000, 100, 0, 0, 0.1),
]


def tvm_formula(solve, n, rate, pv, pmt, fv, kind, guess):
    if solve == "pmt":
        return "=PMT(%r,%r,%r,%r,%d)" % (rate, n, pv, fv, kind)
    if solve == "pv":
        return "=PV(%r,%r,%r,%r,%d)" % (rate, n, pmt, fv, kind)
    if solve == "fv":
        return "=FV(%r,%r,%r,%r,%d)" % (rate, n, pmt, pv, kind)
    if solve == "nper":
        return "=NPER(%r,%r,%r,%r,%d)" % (rate, pmt, pv, fv, kind)
    return "=RATE(%r,%r,%r,%r,%d,%r)" % (n, pmt, pv, fv, kind, guess)


# ---- Effective and nominal rates (periods 0 is continuous) -----------------------------------
RATES = [
    ("effective", 0.06, 12), ("effective", 0.06, 1), ("effective", 0.1, 365),
    ("effective", 1e-9, 12), ("effective", 0.05, 0), ("effective", 2.5, 4),
    ("effective", -0.5, 2),
    ("nominal", 0.0616778118645, 12), ("nominal", 0.08, 4), ("nominal", 0.08, 365),
    ("nominal", 1e-9, 12), ("nominal", 0.05127109637602, 0), ("nominal", 0.1, 0),
    ("nominal", -0.3, 12),
]


def rate_formula(kind, rate, periods):
    # EFFECT and NOMINAL take positive rates only; below 0 the same formulas are spelled out.
    if rate < 0:
        if kind == "effective":
            return "=(1+%r/%d)^%d-1" % (rate, periods, periods)
        return "=%d*((1+%r)^(1/%d)-1)" % (periods, rate, periods)
    if periods == 0:
        return "=EXP(%r)-1" % rate if kind == "effective" else "=LN(1+%r)" % rate
    return "=%s(%r,%d)" % ("EFFECT" if kind == "effective" else "NOMINAL", rate, periods)


# ---- Cash flows ------------------------------------------------------------------------------
# (name, discount rate, finance rate, reinvestment rate, guess, [(amount, count), ...])
CASH_FLOWS = [
    ("pays back within the last period", 0.1, 0.1, 0.1, 0.1, [(-100, 1), (60, 1), (60, 1)]),
    ("uneven flows", 0.08, 0.1, 0.12, 0.1,
     [(-10000, 1), (3000, 3), (4200, 1), (6800, 1)]),
    ("counts repeat flows", 0.07, 0.06, 0.09, 0.1,
     [(-50000, 1), (10000, 5), (15000, 3), (-5000, 1), (20000, 2)]),
    ("two roots, low guess", 0.05, 0.1, 0.1, 0.05, [(-100, 1), (230, 1), (-132, 1)]),
    ("two roots, high guess", 0.05, 0.1, 0.1, 0.25, [(-100, 1), (230, 1), (-132, 1)]),
    ("never pays back", 0.05, 0.05, 0.05, 0.1, [(-1000, 1), (100, 5)]),
    ("pays back but not discounted", 0.1, 0.1, 0.1, 0.1, [(-100, 1), (60, 1), (50, 1)]),
    ("dips below after paying back", 0.03, 0.05, 0.05, 0.1,
     [(-100, 1), (80, 2), (-100, 1), (100, 1)]),
    ("rate near zero", 1e-9, 1e-9, 1e-9, 0.1, [(-1000, 1), (250, 4), (1, 1)]),
    ("long table of counts", 0.004, 0.005, 0.004, 0.01,
     [(-300000, 1)] + [(1500, 99)] * 4 + [(2500, 99), (100000, 1)]),
    ("no outflow", 0.1, 0.1, 0.1, 0.1, [(100, 1), (50, 1), (50, 1)]),
    ("outlay later, CF0 positive", 0.1, 0.1, 0.1, 0.1, [(500, 1), (-200, 3)]),
    ("high return", 0.1, 0.1, 0.1, 0.1, [(-10, 1), (100, 1), (100, 1)]),
    ("zero rows between", 0.06, 0.06, 0.06, 0.1, [(-500, 1), (0, 3), (700, 1)]),
]


def expand(rows):
    flows = [Decimal(repr(float(rows[0][0])))]
    for amount, count in rows[1:]:
        flows += [Decimal(repr(float(amount)))] * count
    return flows


def payback(flows, rate):
    """The period after which the running total stays non-negative, the crossing period's flow
    spread evenly over it; 0 when never negative; None when it ends negative."""
    growth = Decimal(1) + Decimal(repr(rate)) if rate is not None else Decimal(1)
    total = Decimal(0)
    crossing = None
    ever_negative = False
    for t, flow in enumerate(flows):
        value = flow / growth ** t
        before = total
        total += value
        if total < 0:
            ever_negative = True
        if t > 0 and before < 0 and total >= 0:
            crossing = Decimal(t - 1) + (-before) / value
    if not ever_negative:
        return "0"
    if total < 0:
        return "none"
    return format(crossing, ".20g")


# ---- Dated cash flows ------------------------------------------------------------------------
def monthly(start, count, first, each):
    days = []
    year, month = start.year, start.month
    for i in range(count):
        days.append(datetime.date(year, month, min(start.day, 28)))
        month += 1
        if month > 12:
            year, month = year + 1, 1
    return [(days[0], first)] + [(d, each) for d in days[1:]]


D = datetime.date
DATED = [
    ("uneven dates", 0.09, 0.1,
     [(D(2024, 1, 1), -10000), (D(2024, 3, 1), 2750), (D(2024, 10, 30), 4250),
      (D(2025, 2, 15), 3250), (D(2025, 4, 1), 2750)]),
    ("across leap days", 0.05, 0.1,
     [(D(2023, 2, 28), -1000), (D(2024, 2, 29), 500), (D(2028, 2, 29), 700)]),
    ("dates not sorted", 0.07, 0.1,
     [(D(2020, 6, 30), -5000), (D(2022, 1, 15), 2000), (D(2021, 3, 1), 1500),
      (D(2023, 12, 31), 2500)]),
    ("same day twice", 0.04, 0.1,
     [(D(2025, 1, 1), -100), (D(2025, 1, 1), -50), (D(2025, 7, 1), 160)]),
    ("one hundred monthly flows", 0.06, 0.1, monthly(D(2020, 1, 15), 100, -8000, 100)),
    ("loses money", 0.03, 0.1, [(D(2024, 1, 1), -1000), (D(2026, 1, 1), 600)]),
    ("no outflow", 0.05, 0.1, [(D(2024, 1, 1), 100), (D(2025, 1, 1), 100)]),
]


def date_formula(day):
    return "=DATE(%d,%d,%d)" % (day.year, day.month, day.day)


# ---- Bonds -----------------------------------------------------------------------------------
BOND_DATES = [
    ("plain", D(2008, 2, 15), D(2017, 11, 15)),
    ("leap day settlement, month-end maturity", D(2024, 2, 29), D(2030, 8, 31)),
    ("one day before maturity", D(2023, 3, 15), D(2023, 3, 16)),
    ("settlement on a coupon date", D(2024, 5, 15), D(2034, 11, 15)),
    ("31st maturity", D(2024, 1, 31), D(2026, 7, 31)),
    ("28th in a leap year", D(2024, 2, 28), D(2029, 8, 28)),
    ("end of February, non-leap", D(2023, 2, 28), D(2033, 8, 31)),
    ("last coupon period", D(2024, 12, 31), D(2025, 6, 30)),
    ("thirty years", D(2020, 1, 10), D(2050, 1, 10)),
]
# (coupon, yield, redemption, price to solve the yield from)
BOND_TERMS = [(0.05, 0.06, 100, 98.5), (0.0, 0.045, 105, 80), (0.0825, 0.02, 100, 110)]


def macaulay_duration(coupon, yld, redemption, frequency, coupons_left, to_next, in_period):
    """Years to each remaining flow, weighted by its present value; the first flow comes
    days-to-next-coupon / days-in-period of a period after settlement, as in PRICE."""
    c = Decimal(repr(coupon)) * 100 / frequency
    v = 1 / (1 + Decimal(repr(yld)) / frequency)
    first = Decimal(to_next) / Decimal(in_period)
    weighted = total = Decimal(0)
    for k in range(1, coupons_left + 1):
        periods = k - 1 + first
        flow = c + (Decimal(redemption) if k == coupons_left else 0)
        value = flow * v ** periods
        weighted += periods * value
        total += value
    duration = weighted / total / frequency
    return duration, duration / (1 + Decimal(repr(yld)) / frequency)


def bond_rows(book):
    rows = []
    for i, (name, settle, maturity) in enumerate(BOND_DATES):
        s, m = date_formula(settle)[1:], date_formula(maturity)[1:]
        for basis in range(5):
            for frequency in (1, 2, 4):
                coupon, yld, redemption, price = BOND_TERMS[(i + basis + frequency) % 3]
                args = (s, m, frequency, basis)
                formulas = [
                    "=PRICE(%s,%s,%r,%r,%r,%d,%d)" % (s, m, coupon, yld, redemption, frequency,
                                                     basis),
                    "=YIELD(%s,%s,%r,%r,%r,%d,%d)" % (s, m, coupon, price, redemption,
                                                     frequency, basis),
                    "=COUPDAYBS(%s,%s,%d,%d)" % args, "=COUPDAYS(%s,%s,%d,%d)" % args,
                    "=COUPDAYSNC(%s,%s,%d,%d)" % args, "=COUPNUM(%s,%s,%d,%d)" % args,
                    "=100*%r/%d*COUPDAYBS(%s,%s,%d,%d)/COUPDAYS(%s,%s,%d,%d)" % (
                        (coupon, frequency) + args + args),
                    "=DURATION(%s,%s,%r,%r,%d,%d)" % (s, m, coupon, yld, frequency, basis),
                    "=MDURATION(%s,%s,%r,%r,%d,%d)" % (s, m, coupon, yld, frequency, basis),
                    '=TEXT(COUPPCD(%s,%s,%d,%d),"yyyy-mm-dd")' % args,
                    '=TEXT(COUPNCD(%s,%s,%d,%d),"yyyy-mm-dd")' % args,
                ]
                rows.append(((name, settle, maturity, coupon, yld, redemption, price, frequency,
                              basis), book.add_row(formulas)))
    return rows


def main():
    book = Workbook()
    tvm_rows = [(case, book.add_row([tvm_formula(*case)])) for case in TVM]
    rate_rows = [(case, book.add_row([rate_formula(*case)])) for case in RATES]

    flow_rows = []
    for case in CASH_FLOWS:
        name, rate, finance, reinvest, guess, rows = case
        flows = expand(rows)
        whole = book.add_column([float(f) for f in flows])
        later = book.add_column([float(f) for f in flows[1:]])
        cf0 = float(flows[0])
        formulas = ["=NPV(%r,%s)+%r" % (rate, later, cf0), "=IRR(%s,%r)" % (whole, guess),
                    "=MIRR(%s,%r,%r)" % (whole, finance, reinvest)]
        flow_rows.append((case, flows, book.add_row(formulas)))

    dated_rows = []
    for case in DATED:
        name, rate, guess, flows = case
        values = book.add_column([amount for _, amount in flows])
        days = book.add_column([date_formula(day) for day, _ in flows])
        formulas = ["=XNPV(%r,%s,%s)" % (rate, values, days),
                    "=XIRR(%s,%s,%r)" % (values, days, guess)]
        dated_rows.append((case, book.add_row(formulas)))

    bonds = bond_rows(book)
    answers = book.evaluate()

    write_table("tvm_cases.csv", ["solve", "n", "rate", "pv", "pmt", "fv", "type", "guess",
                                  "expected"],
                [[num(v) for v in case] + [answer(answers[row][0])] for case, row in tvm_rows])
    write_table("rate_conversion_cases.csv", ["convert", "rate", "periods", "expected"],
                [[num(v) for v in case] + [answer(answers[row][0])] for case, row in rate_rows])
    write_table("cash_flow_cases.csv",
                ["name", "rate", "finance", "reinvest", "guess", "flows", "npv", "irr", "mirr",
                 "payback", "discounted_payback"],
                [[name, num(rate), num(fin), num(rei), num(guess),
                  " ".join("%s*%d" % (num(float(a)), c) for a, c in rows)] +
                 [answer(a) for a in answers[row]] +
                 [payback(flows, None), payback(flows, rate)]
                 for (name, rate, fin, rei, guess, rows), flows, row in flow_rows])
    write_table("dated_flow_cases.csv", ["name", "rate", "guess", "flows", "xnpv", "xirr"],
                [[name, num(rate), num(guess),
                  " ".join("%s:%s" % (day.isoformat(), num(float(a))) for day, a in flows)] +
                 [answer(a) for a in answers[row]]
                 for (name, rate, guess, flows), row in dated_rows])
    # gnumeric's DURATION counts whole periods from settlement (a bond due tomorrow gets a
    # full period), so durations are worked out here from its day counts instead; where
    # settlement falls on a coupon date the two ways agree, which checks this derivation.
    durations = []
    for (name, settle, maturity, coupon, yld, redemption, price, frequency, basis), row in bonds:
        got = answers[row]
        duration, modified = macaulay_duration(coupon, yld, 100, frequency, int(got[5]), got[4],
                                               got[3])
        if got[2] == "0" and got[3] == got[4]:
            assert abs(duration - Decimal(got[7])) < Decimal("1e-12"), (name, frequency, basis)
            assert abs(modified - Decimal(got[8])) < Decimal("1e-12"), (name, frequency, basis)
        durations.append([format(duration, ".20g"), format(modified, ".20g")])
    write_table("bond_cases.csv",
                ["name", "settlement", "maturity", "coupon", "yield", "redemption", "price",
                 "frequency", "basis", "price_at_yield", "yield_at_price", "days_since_coupon",
                 "days_in_period", "days_to_coupon", "coupons_left", "accrued", "duration",
                 "modified_duration", "previous_coupon", "next_coupon"],
                [[name, settle.isoformat(), maturity.isoformat()] +
                 [num(v) for v in (coupon, yld, redemption, price, frequency, basis)] +
                 [answer(a) for a in answers[row][:7]] + duration + answers[row][9:]
                 for ((name, settle, maturity, coupon, yld, redemption, price, frequency, basis),
                      row), duration in zip(bonds, durations)])


if __name__ == "__main__":
    sys.exit(main())
