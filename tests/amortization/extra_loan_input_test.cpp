/*
 * Tests how the extra-payment screen's typed texts are read and shown. ReadTypedDate takes slash
 * or dash dates with four-digit years, and ReadIsoDate takes only exact YYYY-MM-DD. ReadExtraLoan
 * turns eight field texts and a flat one-off table into an ExtraPaymentLoan, or gives a Problem
 * sentence naming the field it could not read. FormatExtraResults right-aligns the summary values
 * in 14-character texts.
 */
#include "amortization/extra_loan_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zentavo {
namespace {

// The date field reads dates as every typed date field does.
TEST(ExtraLoanInput, PaymentDatesInBothForms) {
    // A std::nullopt date means the text must be refused.
    struct Case {
        const char* text;
        std::optional<DateParts> date;
    };
    // "2/29/2028" passes because 2028 is a leap year, while "2027-02-29" fails because 2027 is
    // not.
    const Case cases[] = {
        {"01/15/2027", DateParts{1, 15, 2027}},
        {"2027-01-15", DateParts{1, 15, 2027}},
        {" 2/29/2028 ", DateParts{2, 29, 2028}},
        {"2027-1-15", DateParts{1, 15, 2027}},
        // Four-digit years only, as the field's mask shows.
        {"12-01-27", std::nullopt},
        // Days the month does not have, and texts that are no date.
        {"02/30/2027", std::nullopt},
        {"2027-02-29", std::nullopt},
        {"2027-13-01", std::nullopt},
        {"13/01/2027", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadTypedDate(c.text), c.date) << c.text;
    }
    // The command line's form is YYYY-MM-DD exactly, of a day that exists in year 1 or later.
    const Case isoCases[] = {
        {"2027-01-15", DateParts{1, 15, 2027}}, {"2024-02-29", DateParts{2, 29, 2024}},
        {"01/15/2027", std::nullopt},           {"2027-1-15", std::nullopt},
        {" 2027-01-15", std::nullopt},          {"2027-01-1 ", std::nullopt},
        {"2027-02-29", std::nullopt},           {"2027-00-10", std::nullopt},
        {"0000-01-01", std::nullopt},           {"-027-01-01", std::nullopt},
    };
    // Unlike typed dates, the ISO form refuses surrounding blanks and one-digit month or day
    // parts.
    for (const Case& c : isoCases) {
        EXPECT_EQ(ReadIsoDate(c.text), c.date) << c.text;
    }
    EXPECT_EQ(FormatTypedDate(DateParts{3, 5, 2027}), "03/05/2027");
    // December's next month rolls over into January of the following year.
    EXPECT_EQ(FirstOfNextMonthText(DateParts{12, 13, 2026}), "01/01/2027");
    EXPECT_EQ(FirstOfNextMonthText(DateParts{1, 31, 2027}), "02/01/2027");
}

TEST(ExtraLoanInput, FieldsMakeTheLoan) {
    // The fields run in order: amount, rate, months, payment, extra monthly, extra yearly, extra
    // month and first payment date. The payment is left blank here.
    const std::vector<std::string> fields = {"200000", "6.5",  "360", "",
                                             "100",    "1000", "6",   "2027-01-01"};
    // The table is read in number/amount pairs. The blank middle pair yields no one-off, so the
    // three pairs give two one-offs, and the second is 60 with 250.50.
    const std::vector<std::string> table = {"12", "5000", "", "", "60", "250.50"};
    const ExtraLoanReading reading = ReadExtraLoan(fields, table);
    EXPECT_EQ(reading.Problem, "");
    const ExtraPaymentLoan& loan = reading.Loan;
    EXPECT_EQ(loan.Amount, 200000);
    EXPECT_EQ(loan.YearlyRate, 6.5);
    EXPECT_EQ(loan.Months, 360);
    EXPECT_EQ(loan.Payment, 0);  // worked out by the schedule
    EXPECT_EQ(loan.ExtraMonthly, 100);
    EXPECT_EQ(loan.ExtraYearly, 1000);
    EXPECT_EQ(loan.ExtraMonth, 6);
    EXPECT_EQ(loan.FirstPayment, (DateParts{1, 1, 2027}));
    ASSERT_EQ(loan.OneOffs.size(), 2u);
    EXPECT_EQ(loan.OneOffs[1].Number, 60);
    EXPECT_EQ(loan.OneOffs[1].Amount, 250.5);

    // No date: the schedule runs without dates.
    std::vector<std::string> undated = fields;
    // A date field holding only blanks counts as empty.
    undated[7] = "   ";
    EXPECT_FALSE(ReadExtraLoan(undated, {}).Loan.FirstPayment.has_value());
}

TEST(ExtraLoanInput, FieldsThatCannotBeRead) {
    // Every field of this loan reads, so each case changes one text and expects only that field's
    // problem.
    const std::vector<std::string> good = {"1000", "6", "12", "", "", "", "", "01/01/2027"};
    struct Case {
        int field;  // 1-based, 0 for the table
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {3, "12.5", "The number of payments must be a whole number."},
        {8, "02/30/2027", "The first payment date must be MM/DD/YYYY or YYYY-MM-DD."},
        {0, "", "A one-off payment needs the number of the payment it goes with."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields = good;
        std::vector<std::string> table = {"3", "100"};
        // Field numbers are 1-based, so one is subtracted to get the vector index. Field 0 blanks
        // table[0], the payment number of the only pair, and leaves its amount "100" without a
        // number.
        if (c.field > 0)
            fields[static_cast<size_t>(c.field - 1)] = c.text;
        else
            table[0] = c.text;
        EXPECT_EQ(ReadExtraLoan(fields, table).Problem, c.problem);
    }
}

TEST(ExtraLoanInput, ResultTextsLineUpInFourteenColumns) {
    ExtraPaymentSummary summary;
    summary.Payment = 1264.14;
    summary.PayoffDate = DateParts{4, 1, 2047};
    summary.Payments = 244;
    summary.TotalInterest = 156620.56;
    summary.InterestSaved = 98465.26;
    summary.PaymentsSaved = 116;
    const ExtraResultTexts texts = FormatExtraResults(summary);
    // Each text is 14 characters wide. "$1,264.14" is 9 characters, so it gets 5 leading blanks.
    EXPECT_EQ(texts.Payment, "     $1,264.14");
    EXPECT_EQ(texts.PayoffDate, "    04/01/2047");
    EXPECT_EQ(texts.Payments, "           244");
    EXPECT_EQ(texts.TotalInterest, "   $156,620.56");
    EXPECT_EQ(texts.InterestSaved, "    $98,465.26");
    EXPECT_EQ(texts.PaymentsSaved, "           116");
}

}  // namespace
}  // namespace zentavo
