/*
 * Describes the five finance screens as constant data and hands each one to RunFinanceScreen from
 * its public entry point. A screen's Evaluate adapter turns the fixed fields' texts and the
 * table's texts into the arguments of its Evaluate* function. Those functions read fields by
 * position, so each Fields array's order is part of its contract with them. Screens without a
 * table use an empty FinanceTable (RowCount 0).
 */
#include "calculators/finance_screens.h"

#include <string>
#include <vector>

#include "calculators/finance_answers.h"
#include "calculators/finance_screen.h"

namespace zentavo {

namespace {

// Field masks: amounts and rates take digits, "-", "." and blanks; dates "/" and "-" too.
constexpr std::string_view RateMask = "##########";
// Fifteen cells for amounts against ten for rates, so a large cash flow or present value fits with
// its sign and decimal point.
constexpr std::string_view AmountMask = "###############";
// Dates use "*" cells limited by DateCharacters instead of "#". Ten cells hold exactly
// "MM/DD/YYYY" or "YYYY-MM-DD".
constexpr std::string_view DateMask = "**********";
constexpr std::string_view DateCharacters = "0123456789/-";

// Prompts end in column 42 and fields start in column 45, as on the calculator screens.

// ---- Time value of money --------------------------------------------------------------

constexpr ScreenText TvmPrompts[] = {
    {10, 19, "Number of Payments (N) :"},
    {11, 17, "Interest Rate per Year % :"},
    {12, 23, "Present Value (PV) :"},
    {13, 28, "Payment (PMT) :"},
    {14, 24, "Future Value (FV) :"},
    {15, 24, "Payments per Year :"},
    {16, 14, "Payments at Beginning (Y/N) :"},
    {18, 11, "Leave one of the first five empty: it is solved."},
};
// The order is N, yearly rate, PV, PMT, FV, payments per year (default "12"), then the Y/N timing
// flag (default "N"). EvaluateTvm reads them by this position.
constexpr InputField TvmFields[] = {
    {10, 45, RateMask},         {11, 45, RateMask},   {12, 45, AmountMask},
    {13, 45, AmountMask},       {14, 45, AmountMask}, {15, 45, "###", "", "12"},
    {16, 45, "*", "YNyn", "N"},
};
constexpr ResultArea TvmResults[] = {{19, 20, 50}};

// Has no table, so the TableTexts argument is ignored. The same holds for the rate and bond
// adapters.
FinanceOutcome TvmOutcome(std::span<const std::string> fields, const TableTexts&) {
    return EvaluateTvm(fields);
}

// Bottom is 22 instead of the default 21, so the reason on row 21 and the hint on row 18 both lie
// inside the window.
constexpr FinanceScreen TvmScreen = {
    .Top = 9,
    .Bottom = 22,
    .Left = 8,
    .Right = 72,
    .Title = {8, 23, "Time Value of Money (Solve Any One)"},
    .Prompts = TvmPrompts,
    .Fields = TvmFields,
    .Table = {},
    .Results = TvmResults,
    .Reason = {21, 10, 60},
    .Evaluate = TvmOutcome,
};

// ---- Effective and nominal rates ------------------------------------------------------

constexpr ScreenText RatePrompts[] = {
    {12, 18, "Nominal Rate per Year % :"},
    {13, 13, "Compounding Periods per Year :"},
    {13, 50, "(1-365, or C)"},
    {14, 16, "Effective Rate per Year % :"},
};
// Three cells of digits or C/c, enough for "365" or a single "C", as the prompt on row 13 offers.
constexpr InputField RateFields[] = {
    {12, 45, RateMask},
    {13, 45, "***", "0123456789Cc"},
    {14, 45, RateMask},
};
constexpr ResultArea RateResults[] = {{16, 20, 50}};

FinanceOutcome RateOutcome(std::span<const std::string> fields, const TableTexts&) {
    return EvaluateRateConversion(fields);
}

constexpr FinanceScreen RateScreen = {
    .Top = 11,
    .Bottom = 19,
    .Left = 8,
    .Right = 72,
    .Title = {10, 22, "Effective and Nominal Interest Rates"},
    .Prompts = RatePrompts,
    .Fields = RateFields,
    .Table = {},
    .Results = RateResults,
    .Reason = {18, 10, 60},
    .Evaluate = RateOutcome,
};

// ---- Cash flows: CF0 is a fixed field, CF1-CF99 the table's rows ----------------------

constexpr ScreenText FlowPrompts[] = {
    {10, 4, "Discount Rate per Period % :"},
    {11, 16, "Finance Rate % :"},
    {12, 11, "Reinvestment Rate % :"},
    {13, 23, "Guess % :"},
    {15, 5, "Flow  Amount           Count"},
    {16, 5, "CF0"},
    {22, 5, "An empty amount ends the flows; PgUp and PgDn scroll the table."},
};
// The fifth field is CF0, placed at column 11 under the table's amount column, so it reads as the
// row above CF1.
constexpr InputField FlowFields[] = {
    {10, 34, RateMask},           {11, 34, RateMask},   {12, 34, RateMask},
    {13, 34, RateMask, "", "10"}, {16, 11, AmountMask},
};
// The row value 0 is ignored. The table places each row itself, and the two digits of the count
// column allow at most 99.
constexpr InputField FlowColumns[] = {{0, 11, AmountMask}, {0, 28, "##"}};
constexpr ResultArea FlowResults[] = {
    {10, 46, 32}, {11, 46, 32}, {12, 46, 32}, {13, 46, 32}, {14, 46, 32},
};

// Table row 0 is CF1 because CF0 is the fixed field. Row 98, the last of 99, prints "CF99".
std::string FlowLabel(int row) {
    return "CF" + std::to_string(row + 1);
}

FinanceOutcome FlowOutcome(std::span<const std::string> fields, const TableTexts& table) {
    // CF0 comes first, with an empty count. With all 99 table rows filled this gives 100 flows.
    std::vector<FlowRowText> rows = {{fields[4], ""}};
    for (int r = 0; r < table.Rows(); ++r) {
        rows.push_back({table.At(r, 0), table.At(r, 1)});
    }
    // Only the four rate fields are passed, since fields[4] has already gone into rows.
    return EvaluateCashFlows(fields.first(4), rows);
}

// Five visible rows from row 17 fill rows 17–21, leaving 22 for the hint and 23 for the reason
// inside Bottom 24.
constexpr FinanceScreen FlowScreen = {
    .Top = 9,
    .Bottom = 24,
    .Left = 2,
    .Right = 79,
    .Title = {8, 21, "Net Present Value and IRR (Cash Flows)"},
    .Prompts = FlowPrompts,
    .Fields = FlowFields,
    .Table = {.RowCount = 99,
              .Visible = 5,
              .FirstRow = 17,
              .Columns = FlowColumns,
              .LabelColumn = 5,
              .Label = FlowLabel},
    .Results = FlowResults,
    .Reason = {23, 4, 74},
    .Evaluate = FlowOutcome,
};

// ---- Dated cash flows -----------------------------------------------------------------

constexpr ScreenText DatedPrompts[] = {
    {10, 6, "Discount Rate per Year % :"},
    {11, 23, "Guess % :"},
    {13, 5, "Row  Date        Amount"},
    {22, 5, "Dates as MM/DD/YYYY or YYYY-MM-DD, or F2 for the calendar."},
};
constexpr InputField DatedFields[] = {{10, 34, RateMask}, {11, 34, RateMask, "", "10"}};
// The amount starts at column 22, two cells past the ten-cell date at column 10.
constexpr InputField DatedColumns[] = {
    {0, 10, DateMask, DateCharacters, "", true},
    {0, 22, AmountMask},
};
constexpr ResultArea DatedResults[] = {{10, 46, 32}, {11, 46, 32}};

std::string DatedLabel(int row) {
    return std::to_string(row + 1);
}

// No fixed flow here: every row, dated or not, comes from the table, and both rate fields go
// through unchanged.
FinanceOutcome DatedOutcome(std::span<const std::string> fields, const TableTexts& table) {
    std::vector<DatedRowText> rows;
    for (int r = 0; r < table.Rows(); ++r) {
        rows.push_back({table.At(r, 0), table.At(r, 1)});
    }
    return EvaluateDatedFlows(fields, rows);
}

// Eight visible rows from row 14 occupy rows 14–21, above the hint on 22.
constexpr FinanceScreen DatedScreen = {
    .Top = 9,
    .Bottom = 24,
    .Left = 2,
    .Right = 79,
    .Title = {8, 24, "Dated Cash Flows (XNPV and XIRR)"},
    .Prompts = DatedPrompts,
    .Fields = DatedFields,
    .Table = {.RowCount = 100,
              .Visible = 8,
              .FirstRow = 14,
              .Columns = DatedColumns,
              .LabelColumn = 5,
              .Label = DatedLabel},
    .Results = DatedResults,
    .Reason = {23, 4, 74},
    .Evaluate = DatedOutcome,
};

// ---- Bond -----------------------------------------------------------------------------

constexpr ScreenText BondPrompts[] = {
    {10, 12, "Settlement Date :"},
    {11, 14, "Maturity Date :"},
    {12, 5, "Coupon Rate per Year % :"},
    {13, 11, "Yield per Year % :"},
    {14, 14, "Price per 100 :"},
    {15, 9, "Redemption per 100 :"},
    {16, 11, "Coupons per Year :"},
    {17, 12, "Day Count Basis :"},
    {19, 5, "Basis: 0 US 30/360, 1 actual/actual, 2 actual/360, 3 actual/365,"},
    {20, 5, "       4 European 30/360.  Leave the yield or the price empty."},
};
// The order is settlement, maturity, coupon, yield, price, redemption (default "100"), coupons per
// year (default "2"), then the one-digit basis (default "0") from the legend's 0–4.
constexpr InputField BondFields[] = {
    {10, 31, DateMask, DateCharacters, "", true},
    {11, 31, DateMask, DateCharacters, "", true},
    {12, 31, RateMask},
    {13, 31, RateMask},
    {14, 31, RateMask},
    {15, 31, RateMask, "", "100"},
    {16, 31, "#", "", "2"},
    {17, 31, "#", "", "0"},
};
// Six result lines on rows 10–15 start at column 46, right of the ten-cell fields that end at
// column 40.
constexpr ResultArea BondResults[] = {
    {10, 46, 32}, {11, 46, 32}, {12, 46, 32}, {13, 46, 32}, {14, 46, 32}, {15, 46, 32},
};

FinanceOutcome BondOutcome(std::span<const std::string> fields, const TableTexts&) {
    return EvaluateBond(fields);
}

// Named apart from the public BondScreen function below, so the name used inside that function
// refers only to this data.
constexpr FinanceScreen BondScreenData = {
    .Top = 9,
    .Bottom = 23,
    .Left = 2,
    .Right = 79,
    .Title = {8, 30, "Bond Price and Yield"},
    .Prompts = BondPrompts,
    .Fields = BondFields,
    .Table = {},
    .Results = BondResults,
    .Reason = {22, 4, 74},
    .Evaluate = BondOutcome,
};

}  // namespace

// Each entry point blocks until RunFinanceScreen returns on Esc or a right click.
void TimeValueOfMoneyScreen(UiContext& ctx) {
    RunFinanceScreen(ctx, TvmScreen);
}

void InterestRateConversionScreen(UiContext& ctx) {
    RunFinanceScreen(ctx, RateScreen);
}

void CashFlowScreen(UiContext& ctx) {
    RunFinanceScreen(ctx, FlowScreen);
}

void DatedCashFlowScreen(UiContext& ctx) {
    RunFinanceScreen(ctx, DatedScreen);
}

void BondScreen(UiContext& ctx) {
    RunFinanceScreen(ctx, BondScreenData);
}

}  // namespace zentavo
