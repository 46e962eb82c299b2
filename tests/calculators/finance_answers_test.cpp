/*
 * Tests the functions that turn a finance screen's field texts into labelled result lines plus one
 * reason text. Table-driven tests read spreadsheet rows from CSV files and rebuild the texts a
 * user would type, with rates written as percentages. They then call EvaluateTvm,
 * EvaluateCashFlows, EvaluateDatedFlows or EvaluateBond and compare each line with ShowNumber
 * applied to the table's cell through ExpectLine. Hand-written cases cover parsing edge cases,
 * rate conversion, and the reason texts for missing, conflicting or unsolvable input.
 */
#include "calculators/finance_answers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "finance/case_table.h"
#include "finance/finance_answer.h"

namespace zentavo {
namespace {

using testing::CaseRow;
using testing::ReadCaseTable;

// A result line against a table cell: the cell's number written the screen's way, or a
// blank line and a reason for "none".
void ExpectLine(const FinanceOutcome& outcome, size_t line, const std::string& label,
                const CaseRow& row, const std::string& column, Shown how) {
    // The trace names the label, the column and the CSV line, so a failure inside a loop over
    // table rows points at the row that caused it.
    SCOPED_TRACE(label + " from " + column + " on line " + std::to_string(row.Line));
    // An ASSERT inside a void helper returns from the helper only, which keeps the index below in
    // range while the rest of the test goes on.
    ASSERT_LT(line, outcome.Lines.size());
    const ResultText& shown = outcome.Lines[line];
    // For a "none" cell only the blank value and a non-empty reason are checked; the label is not
    // compared.
    if (row.None(column)) {
        EXPECT_EQ(shown.Value, "");
        EXPECT_NE(outcome.Reason, "");
        return;
    }
    EXPECT_EQ(shown.Label, label);
    // The table holds full-precision numbers, so rounding and separators come from ShowNumber,
    // which WritesEachKindItsWay checks on its own.
    EXPECT_EQ(shown.Value, ShowNumber(row.Number(column), how));
}

// Seventeen significant digits write any double so that it reads back as the same value, so the
// typed rate (fraction times 100) matches the table's rate to full precision.
std::string PercentText(double fraction) {
    std::ostringstream text;
    text.precision(17);
    text << fraction * 100;
    return text.str();
}

TEST(ShowNumber, WritesEachKindItsWay) {
    struct Case {
        double Value;
        Shown How;
        const char* Text;
    };
    // Money rounds to two decimals with thousands separators, halves going away from zero:
    // 1234567.125 becomes 1,234,567.13, and -0.005 becomes -0.01. A result that rounds to zero,
    // such as -0.004, loses its minus sign. Percent multiplies by 100 and keeps four decimals
    // (0.0612345 gives 6.1235). Periods keeps two decimals and Fourths keeps four. A value as
    // large as 1e300 gives empty text.
    const Case cases[] = {
        {-2212.2449, Shown::Money, "-2,212.24"},
        {1234567.125, Shown::Money, "1,234,567.13"},
        {0.0612345, Shown::Percent, "6.1235"},
        {-0.0000004, Shown::Percent, "0.0000"},
        {-0.004, Shown::Money, "0.00"},
        {-0.005, Shown::Money, "-0.01"},
        {44.740189, Shown::Periods, "44.74"},
        {98.123456, Shown::Fourths, "98.1235"},
        {1e300, Shown::Money, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowNumber(c.Value, c.How), c.Text) << c.Value;
    }
}

// Every row of the spreadsheet table, typed into the screen's fields a year of one period.
TEST(EvaluateTvm, SolvesTheTableRowsFromFieldTexts) {
    for (const CaseRow& row : ReadCaseTable("tvm_cases.csv")) {
        const std::string& solve = row["solve"];
        // The rate typed in full, as a percentage: 4 decimals would lose digits.
        std::vector<std::string> fields = {
            row["n"], PercentText(row.Number("rate")), row["pv"], row["pmt"], row["fv"],
            "1",      row["type"] == "1" ? "Y" : "N"};
        // The rate field holds the full-precision percentage. Payments per year is "1", so the
        // typed yearly rate equals the table's per-period rate. Table type 1 is typed as "Y". The
        // solve column chooses the index of the field to leave empty; any other value falls
        // through to FV at index 4.
        const int unknown = solve == "nper"   ? 0
                            : solve == "rate" ? 1
                            : solve == "pv"   ? 2
                            : solve == "pmt"  ? 3
                                              : 4;
        // An empty field is how EvaluateTvm is told which value to solve for.
        fields[static_cast<size_t>(unknown)] = "";
        const FinanceOutcome outcome = EvaluateTvm(fields);
        const char* labels[] = {"N", "I%YR", "PV", "PMT", "FV"};
        // The format follows the unknown: N in periods, I%YR as a percent, and every other value
        // as money.
        const Shown how = unknown == 0   ? Shown::Periods
                          : unknown == 1 ? Shown::Percent
                                         : Shown::Money;
        ExpectLine(outcome, 0, labels[unknown], row, "expected", how);
    }
}

// The first three cases solve one monthly loan for PMT, rate and FV, with 12 payments a year, so
// "6" is read as a yearly rate. The third shows that a lowercase "n" is accepted in the last
// field. Two empty fields and no empty field both give OneUnknownReason. A positive payment
// against a positive PV never changes sign, so no rate can solve it.
TEST(EvaluateTvm, ReadsYearlyRatesAndExplainsBadInput) {
    struct Case {
        std::vector<std::string> Fields;
        ResultText Line;
        std::string_view Reason;
    };
    // 200,000 over 30 years at 6 % a year, monthly: the spreadsheet's PMT is -1,199.1011.
    const Case cases[] = {
        {{"360", "6", "200000", "", "0", "12", "N"}, {"PMT", "-1,199.10"}, ""},
        {{"360", "", "200000", "-1199.1010503055", "0", "12", "N"}, {"I%YR", "6.0000"}, ""},
        {{"360", "6", "200000", "-1199.1010503055", "", "12", "n"}, {"FV", "0.00"}, ""},
        {{"", "6", "", "", "0", "12", "N"}, {}, OneUnknownReason},
        {{"360", "6", "200000", "-1199.10", "0", "12", "N"}, {}, OneUnknownReason},
        {{"360", "6", "200000", "", "0", "0", "N"}, {}, "Payments per year must be 1 to 365."},
        {{"360", "", "200000", "1199.10", "0", "12", "N"},
         {},
         NoAnswerText(NoAnswer::NoSignChange)},
    };
    // Every case, failing ones included, expects exactly one line; a failure leaves its label and
    // value empty.
    for (const Case& c : cases) {
        const FinanceOutcome outcome = EvaluateTvm(c.Fields);
        ASSERT_EQ(outcome.Lines.size(), 1u);
        EXPECT_EQ(outcome.Lines[0].Label, c.Line.Label) << c.Fields[1];
        EXPECT_EQ(outcome.Lines[0].Value, c.Line.Value) << c.Fields[1];
        EXPECT_EQ(outcome.Reason, c.Reason) << c.Fields[1];
    }
}

// The fields are nominal rate, compounding periods and effective rate. When a nominal rate is
// given, an effective rate typed beside it ("99") is ignored. "c" means continuous compounding, so
// exp(0.05) - 1 = 5.1271 %. The failing cases are: neither rate given, 366 periods, a non-whole
// count, and periods with no rate.
TEST(EvaluateRateConversion, ConvertsEitherWay) {
    struct Case {
        std::vector<std::string> Fields;
        ResultText Line;
        bool Reason;
    };
    // Values from the spreadsheet table: EFFECT(6 %, 12) = 6.1678 %, NOMINAL(8 %, 4) =
    // 7.7706 %, EXP(5 %) - 1 = 5.1271 %.
    const Case cases[] = {
        {{"6", "12", ""}, {"Effective", "6.1678"}, false},
        {{"6", "12", "99"}, {"Effective", "6.1678"}, false},
        {{"", "4", "8"}, {"Nominal", "7.7706"}, false},
        {{"5", "c", ""}, {"Effective", "5.1271"}, false},
        {{"", "", "8"}, {}, true},
        {{"6", "366", ""}, {}, true},
        {{"6", "2.5", ""}, {}, true},
        {{"", "12", ""}, {}, true},
    };
    for (const Case& c : cases) {
        const FinanceOutcome outcome = EvaluateRateConversion(c.Fields);
        EXPECT_EQ(outcome.Lines[0].Label, c.Line.Label) << c.Fields[0] << "/" << c.Fields[1];
        EXPECT_EQ(outcome.Lines[0].Value, c.Line.Value) << c.Fields[0] << "/" << c.Fields[1];
        EXPECT_EQ(outcome.Reason.empty(), !c.Reason) << c.Fields[0] << "/" << c.Fields[1];
    }
}

TEST(EvaluateCashFlows, ShowsTheTableRows) {
    // Each "flows" item is written as amount*count; the text before the star is the amount text
    // and the text after it is the count text.
    for (const CaseRow& row : ReadCaseTable("cash_flow_cases.csv")) {
        std::vector<FlowRowText> rows;
        std::istringstream in(row["flows"]);
        std::string item;
        while (in >> item) {
            const size_t star = item.find('*');
            rows.push_back({item.substr(0, star), item.substr(star + 1)});
        }
        // The empty row appended ends the table, because reading stops at the first empty amount.
        rows.push_back({});
        // The four rate fields are the discount rate, finance rate, reinvestment rate and IRR
        // guess.
        const std::vector<std::string> fields = {
            PercentText(row.Number("rate")), PercentText(row.Number("finance")),
            PercentText(row.Number("reinvest")), PercentText(row.Number("guess"))};
        const FinanceOutcome outcome = EvaluateCashFlows(fields, rows);
        ExpectLine(outcome, 0, "NPV", row, "npv", Shown::Money);
        ExpectLine(outcome, 1, "IRR", row, "irr", Shown::Percent);
        ExpectLine(outcome, 2, "MIRR", row, "mirr", Shown::Percent);
        ExpectLine(outcome, 3, "Payback", row, "payback", Shown::Periods);
        ExpectLine(outcome, 4, "Discounted Payback", row, "discounted_payback", Shown::Periods);
    }
}

// Reading stops at the empty amount, so 1000 is ignored, and a count of " " is accepted. Payback
// is 1 + 40/60 = 1.67. With the finance and reinvestment rates empty, MIRR stays blank and the
// reason is MissingInput.
TEST(EvaluateCashFlows, EndsAtTheFirstEmptyAmountAndExplains) {
    const std::vector<std::string> rates = {"10", "", "", ""};
    // -100, 60, 60 (the row after the gap is not read): pays back in 1.67 periods.
    const std::vector<FlowRowText> rows = {
        {"-100", ""}, {"60", ""}, {"60", " "}, {"", ""}, {"1000", ""}};
    const FinanceOutcome outcome = EvaluateCashFlows(rates, rows);
    EXPECT_EQ(outcome.Lines[3].Value, "1.67");
    EXPECT_EQ(outcome.Lines[1].Value, "13.0662");  // IRR({-100, 60, 60}) from the table
    EXPECT_EQ(outcome.Lines[2].Value, "");         // MIRR needs its two rates
    EXPECT_EQ(outcome.Reason, NoAnswerText(NoAnswer::MissingInput));

    // A count of 0 is refused with the range message.
    const std::vector<FlowRowText> badCount = {{"-100", ""}, {"60", "0"}};
    EXPECT_EQ(EvaluateCashFlows(rates, badCount).Reason,
              "A count must be a whole number from 1 to 99.");
    // Two sign changes: the IRR shown (10 % from a guess of 5, of roots 10 % and 20 %) comes
    // with a warning, ahead of the payback's reason (it never pays back).
    const std::string warning = "The flows change sign more than once: IRR may not be unique.";
    // Both roots check out: -100 + 230/1.1 - 132/1.21 = -100 + 209.09 - 109.09 = 0, and -100 +
    // 191.67 - 91.67 = 0 at 20 %.
    const std::vector<FlowRowText> twoRoots = {{"-100", ""}, {"230", ""}, {"-132", ""}};
    const std::vector<std::string> lowGuess = {"5", "10", "10", "5"};
    const FinanceOutcome several = EvaluateCashFlows(lowGuess, twoRoots);
    EXPECT_EQ(several.Lines[1].Value, "10.0000");
    // Payback is blank because the running totals end at -2, yet the reason shown is the
    // multiple-root warning, so it ranks above the never-paid-back reason.
    EXPECT_EQ(several.Lines[3].Value, "");
    EXPECT_EQ(several.Reason, warning);
    // Running totals -100, 130, -2, 98: paid back for good 2 + 2/100 periods in.
    const std::vector<FlowRowText> paysBack = {
        {"-100", ""}, {"230", ""}, {"-132", ""}, {"100", ""}};
    // Payback counts the last crossing to non-negative: the total is -2 after period 2 and rises
    // by 100, so 2 + 2/100 = 2.02.
    const FinanceOutcome warned = EvaluateCashFlows(lowGuess, paysBack);
    EXPECT_EQ(warned.Lines[3].Value, "2.02");
    EXPECT_EQ(warned.Reason, warning);
    // With no discount rate, saying what to fill in comes first.
    const std::vector<std::string> noRate = {"", "10", "10", "5"};
    // MissingInput ranks above the multiple-root warning.
    EXPECT_EQ(EvaluateCashFlows(noRate, paysBack).Reason, NoAnswerText(NoAnswer::MissingInput));
}

TEST(EvaluateDatedFlows, ShowsTheTableRows) {
    for (const CaseRow& row : ReadCaseTable("dated_flow_cases.csv")) {
        std::vector<DatedRowText> rows;
        std::istringstream in(row["flows"]);
        std::string item;
        while (in >> item) rows.push_back({item.substr(0, 10), item.substr(11)});
        const std::vector<std::string> fields = {PercentText(row.Number("rate")),
                                                 PercentText(row.Number("guess"))};
        const FinanceOutcome outcome = EvaluateDatedFlows(fields, rows);
        ExpectLine(outcome, 0, "XNPV", row, "xnpv", Shown::Money);
        ExpectLine(outcome, 1, "XIRR", row, "xirr", Shown::Percent);
    }
}

TEST(EvaluateBond, SolvesPriceOrYieldForTheTableRows) {
    for (const CaseRow& row : ReadCaseTable("bond_cases.csv")) {
        // The field order is settlement, maturity, coupon, yield, price, redemption, frequency and
        // basis. The price is left empty, so the price is solved from the yield.
        std::vector<std::string> fields = {row["settlement"],
                                           row["maturity"],
                                           PercentText(row.Number("coupon")),
                                           PercentText(row.Number("yield")),
                                           "",
                                           row["redemption"],
                                           row["frequency"],
                                           row["basis"]};
        const FinanceOutcome fromYield = EvaluateBond(fields);
        ExpectLine(fromYield, 0, "Price", row, "price_at_yield", Shown::Fourths);
        ExpectLine(fromYield, 2, "Accrued Interest", row, "accrued", Shown::Fourths);
        if (row["redemption"] == "100")
            ExpectLine(fromYield, 4, "Duration", row, "duration", Shown::Fourths);
        if (row.None("yield_at_price"))
            continue;
        // The run is repeated with the yield emptied and the table's price typed, so the yield is
        // solved from the price; rows with no yield_at_price stop after the first run.
        fields[3] = "";
        fields[4] = row["price"];
        const FinanceOutcome fromPrice = EvaluateBond(fields);
        ExpectLine(fromPrice, 1, "Yield", row, "yield_at_price", Shown::Percent);
    }
}

TEST(EvaluateBond, ExplainsWhatItCannotSolve) {
    struct Case {
        std::vector<std::string> Fields;
        std::string_view Reason;
    };
    // The failing cases are: yield and price both given; both empty; maturity before settlement;
    // frequency 3 and basis 7, which both report BadBasis; and a negative price, which reports
    // BadAmount.
    const Case cases[] = {
        {{"02/15/2008", "11/15/2017", "5.75", "6.5", "95", "100", "2", "0"},
         "Leave either the yield or the price empty."},
        {{"02/15/2008", "11/15/2017", "5.75", "", "", "100", "2", "0"},
         NoAnswerText(NoAnswer::MissingInput)},
        {{"11/15/2017", "02/15/2008", "5.75", "6.5", "", "100", "2", "0"},
         NoAnswerText(NoAnswer::DatesOutOfOrder)},
        {{"02/15/2008", "11/15/2017", "5.75", "6.5", "", "100", "3", "0"},
         NoAnswerText(NoAnswer::BadBasis)},
        {{"02/15/2008", "11/15/2017", "5.75", "6.5", "", "100", "2", "7"},
         NoAnswerText(NoAnswer::BadBasis)},
        {{"02/15/2008", "11/15/2017", "5.75", "", "-5", "100", "2", "0"},
         NoAnswerText(NoAnswer::BadAmount)},
    };
    for (const Case& c : cases) {
        const FinanceOutcome outcome = EvaluateBond(c.Fields);
        // Frequency and basis are streamed because they tell apart the two BadBasis cases.
        EXPECT_EQ(outcome.Reason, c.Reason) << c.Fields[6] << c.Fields[7];
        // A failing bond leaves every result line blank.
        for (const ResultText& line : outcome.Lines) {
            EXPECT_EQ(line.Value, "");
        }
    }
}

}  // namespace
}  // namespace zentavo
