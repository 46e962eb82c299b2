/*
 * Checks the cash-flow routines against spreadsheet tables. NPV, IRR, MIRR, payback and discounted
 * payback run on grouped flows, then dated NPV and IRR on dated flows. It also covers the refusal
 * reasons and the sign-change check. Table cells hold flows as text, and the two readers here turn
 * that text into CashFlow and DatedFlow lists.
 */
#include "finance/cash_flows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "finance/case_table.h"
#include "finance/dated_flows.h"
#include "format/dates.h"

namespace zentavo {
namespace {

using testing::ExpectAnswer;

// "-100.0*1 60.0*2" as table rows.
std::vector<CashFlow> ReadFlows(const std::string& text) {
    // Each space-separated item is amount*count, so "60.0*2" is two flows of 60.
    std::vector<CashFlow> flows;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        const size_t star = item.find('*');
        flows.push_back({std::stod(item.substr(0, star)), std::stoi(item.substr(star + 1))});
    }
    return flows;
}

// "2024-01-01:-100.0 ..." as dated flows.
std::vector<DatedFlow> ReadDatedFlows(const std::string& text) {
    // Each item holds a date at fixed positions, a separator at position 10 and the amount from
    // position 11, so "2024-01-01:-100.0" is −100 on that day.
    std::vector<DatedFlow> flows;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        const int year = std::stoi(item.substr(0, 4));
        const int month = std::stoi(item.substr(5, 2));
        const int day = std::stoi(item.substr(8, 2));
        flows.push_back({ToDayNumber(month, day, year), std::stod(item.substr(11))});
    }
    return flows;
}

TEST(CashFlows, AgreeWithTheSpreadsheetTable) {
    for (const testing::CaseRow& row : testing::ReadCaseTable("cash_flow_cases.csv")) {
        SCOPED_TRACE(row["name"]);
        const std::vector<CashFlow> flows = ReadFlows(row["flows"]);
        const double rate = row.Number("rate");
        ExpectAnswer(row, "npv", NetPresentValue(flows, rate));
        ExpectAnswer(row, "irr", InternalRateOfReturn(flows, row.Number("guess")));
        ExpectAnswer(
            row, "mirr",
            ModifiedInternalRateOfReturn(flows, row.Number("finance"), row.Number("reinvest")));
        ExpectAnswer(row, "payback", Payback(flows));
        ExpectAnswer(row, "discounted_payback", DiscountedPayback(flows, rate));
    }
}

TEST(CashFlows, RefuseUnusableInput) {
    const std::vector<CashFlow> none;
    // A count of 0 and a count one above MostRepeats are both expected to be refused as bad
    // periods.
    const std::vector<CashFlow> zeroCount = {{-100, 1}, {60, 0}};
    const std::vector<CashFlow> tooMany = {{-100, 1}, {60, MostRepeats + 1}};
    const std::vector<CashFlow> good = {{-100, 1}, {60, 2}};
    const std::vector<CashFlow> onlyCf0 = {{-100, 1}};
    // A rate of −1 or less leaves no discount factor. CF0 alone has no later flow to change sign
    // against.
    const testing::RefusalCase cases[] = {
        {"NPV of nothing", NetPresentValue(none, 0.1), NoAnswer::MissingInput},
        {"IRR of nothing", InternalRateOfReturn(none, 0.1), NoAnswer::MissingInput},
        {"count 0", NetPresentValue(zeroCount, 0.1), NoAnswer::BadPeriods},
        {"count 100", Payback(tooMany), NoAnswer::BadPeriods},
        {"NPV at -100 %", NetPresentValue(good, -1), NoAnswer::RateTooLow},
        {"discounted payback at -100 %", DiscountedPayback(good, -1.5), NoAnswer::RateTooLow},
        {"MIRR at -100 %", ModifiedInternalRateOfReturn(good, -1, 0.1), NoAnswer::RateTooLow},
        {"IRR of CF0 alone", InternalRateOfReturn(onlyCf0, 0.1), NoAnswer::NoSignChange},
        {"MIRR of CF0 alone", ModifiedInternalRateOfReturn(onlyCf0, 0.1, 0.1),
         NoAnswer::NoSignChange},
    };
    testing::ExpectRefusals(cases);
}

TEST(CashFlows, SeveralSignChangesCountsOnlyNonZeroFlows) {
    struct Case {
        std::vector<CashFlow> Flows;
        bool Several;
    };
    // Zero flows are skipped before signs are compared. So −100, 0, −5, 60 changes sign once,
    // while the zero-padded −100, 230, −132 still changes twice. Flows that never change sign, as
    // in the last case, are not several either.
    const Case cases[] = {
        {{{-100, 1}, {60, 3}}, false},
        {{{-100, 1}, {0, 2}, {-5, 1}, {60, 3}}, false},
        {{{-100, 1}, {230, 1}, {-132, 1}}, true},
        {{{0, 1}, {-100, 1}, {0, 1}, {230, 1}, {0, 4}, {-132, 1}}, true},
        {{{100, 1}, {50, 1}}, false},
    };
    for (const Case& c : cases) {
        // The message gives the row count, since these cases have no names.
        EXPECT_EQ(SeveralSignChanges(c.Flows), c.Several) << c.Flows.size() << " rows";
    }
}

TEST(DatedFlows, AgreeWithTheSpreadsheetTable) {
    for (const testing::CaseRow& row : testing::ReadCaseTable("dated_flow_cases.csv")) {
        SCOPED_TRACE(row["name"]);
        const std::vector<DatedFlow> flows = ReadDatedFlows(row["flows"]);
        ExpectAnswer(row, "xnpv", DatedNetPresentValue(flows, row.Number("rate")));
        ExpectAnswer(row, "xirr", DatedInternalRateOfReturn(flows, row.Number("guess")));
    }
}

// The first row is time 0: a later row dated before it has no place on that scale.
TEST(DatedFlows, RefuseADateBeforeTheFirst) {
    const std::vector<DatedFlow> flows =
        ReadDatedFlows("2024-01-01:-100.0 2023-06-01:50.0 2025-01-01:80.0");
    // Both dated routines refuse the same out-of-order list, and an empty list is missing input
    // rather than a zero value.
    EXPECT_EQ(DatedNetPresentValue(flows, 0.05).Reason, NoAnswer::DatesOutOfOrder);
    EXPECT_EQ(DatedInternalRateOfReturn(flows, 0.1).Reason, NoAnswer::DatesOutOfOrder);
    EXPECT_EQ(DatedNetPresentValue({}, 0.05).Reason, NoAnswer::MissingInput);
}

}  // namespace
}  // namespace zentavo
