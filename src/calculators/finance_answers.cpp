/*
 * Turns the finance screens' field texts into result lines and one reason line, with no screen
 * involved. Each Evaluate function reads its texts with Filled, Percent and NumericValue and
 * checks them in order. When the inputs cannot give an answer, it returns early with a single
 * blank line and a reason. Otherwise it calls the finance solvers and passes each FinanceAnswer to
 * an Outcome. Outcome writes each answer through ShowNumber and keeps the first reason it meets,
 * and Done pads or cuts the lines to the number of places the screen has.
 */
#include "calculators/finance_answers.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "finance/bonds.h"
#include "finance/cash_flows.h"
#include "finance/dated_flows.h"
#include "finance/interest_rates.h"
#include "finance/tvm.h"
#include "format/date_entry.h"
#include "format/number_picture.h"
#include "format/number_text.h"
#include "format/numeric_value.h"
#include "format/text_lines.h"

namespace zentavo {
namespace {

constexpr std::string_view PaymentsPerYearReason = "Payments per year must be 1 to 365.";
constexpr std::string_view CompoundingReason = "Compounding periods must be 1 to 365 or C.";
constexpr std::string_view EitherRateReason = "Fill in the nominal or the effective rate.";
constexpr std::string_view CountReason = "A count must be a whole number from 1 to 99.";
constexpr std::string_view YieldOrPriceReason = "Leave either the yield or the price empty.";
constexpr std::string_view SignChangesNote =
    "The flows change sign more than once: IRR may not be unique.";

// The guess a rate search starts from when the Guess field is empty: 10 %.
constexpr double DefaultGuess = 0.1;

// An empty text, or one made only of blanks, counts as not filled.
bool Filled(const std::string& text) {
    return text.find_first_not_of(' ') != std::string::npos;
}

// Whether the field's first character that is not a blank is `upper`, in either case.
bool StartsWith(const std::string& text, char upper) {
    const std::string_view shown = TrimBlanks(text);
    return !shown.empty() && std::toupper(static_cast<unsigned char>(shown[0])) == upper;
}

// A percentage field as a fraction (7.5 reads 0.075).
double Percent(const std::string& text) {
    return NumericValue(text) / 100;
}

double GuessFrom(const std::string& text) {
    // A typed "5" gives a guess of 0.05; a blank field gives 0.1.
    return Filled(text) ? Percent(text) : DefaultGuess;
}

// Collects the result lines; the first reason met is the one shown.
class Outcome {
   public:
    // Each call adds exactly one line, so the lines come out in call order. A refused answer
    // leaves its line blank with that answer's reason, and a value too wide for ShowNumber leaves
    // it blank with the OutOfRange reason.
    void Add(std::string_view label, const FinanceAnswer& answer, Shown how) {
        if (!answer.Ok()) {
            Blank(NoAnswerText(answer.Reason));
            return;
        }
        std::string text = ShowNumber(answer.Value, how);
        if (text.empty()) {
            Blank(NoAnswerText(NoAnswer::OutOfRange));
            return;
        }
        result_.Lines.push_back({std::string(label), std::move(text)});
    }
    void Blank(std::string_view reason) {
        result_.Lines.push_back({});
        Note(reason);
    }
    // Only the first reason is kept; later ones are dropped.
    void Note(std::string_view reason) {
        if (result_.Reason.empty())
            result_.Reason = reason;
    }
    // The count given pads with empty lines or cuts extras. For example, an early return in
    // EvaluateCashFlows holds one line, and Done(5) adds four blank ones.
    FinanceOutcome Done(size_t lines) {
        result_.Lines.resize(lines);
        return std::move(result_);
    }

   private:
    FinanceOutcome result_;
};

// Percent and Fourths share the four-decimal picture without separators, and Periods uses the same
// picture as Money.
std::string_view PictureOf(Shown how) {
    switch (how) {
        case Shown::Money:
            return "###,###,###,###,###.##";
        case Shown::Percent:
        case Shown::Fourths:
            return "###############.####";
        case Shown::Periods:
            return "###,###,###,###,###.##";
    }
    return "";
}

// Gives nullopt when the text is not a readable date.
std::optional<std::int32_t> DayOf(const std::string& text) {
    const std::optional<DateParts> date = ReadTypedDate(text);
    if (!date)
        return std::nullopt;
    return ToDayNumber(*date);
}

}  // namespace

// A Percent value is scaled first, so 0.075 is written as 7.5 with four decimals.
std::string ShowNumber(double value, Shown how) {
    if (how == Shown::Percent)
        value *= 100;
    std::string text = FormatPicture(NumberText(value), PictureOf(how));
    // An empty picture text, or one that contains '%', is treated as not fitting and gives the
    // empty text.
    if (text.empty() || text.find('%') != std::string::npos)
        return "";
    // Removes the blanks the picture pads in front of the number; the text is not empty here
    // because of the check above.
    text.erase(0, text.find_first_not_of(' '));
    // A negative value that rounds to nothing shows no sign: "0.00", not "-0.00".
    if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// Only the first five fields are scanned. unknown ends as the index of the last empty one, and
// exactly one must be empty: with N and PV both empty, empty is 2 and the reason line asks for one
// unknown.
FinanceOutcome EvaluateTvm(std::span<const std::string> fields) {
    Outcome outcome;
    int unknown = -1;
    int empty = 0;
    for (int i = 0; i < 5; ++i) {
        if (!Filled(fields[static_cast<size_t>(i)])) {
            unknown = i;
            ++empty;
        }
    }
    if (empty != 1) {
        outcome.Blank(OneUnknownReason);
        return outcome.Done(1);
    }
    const double perYear = NumericValue(fields[5]);
    // Written as a negated range test so that a NaN reading is refused as well.
    if (!Filled(fields[5]) || !(perYear >= 1 && perYear <= 365)) {
        outcome.Blank(PaymentsPerYearReason);
        return outcome.Done(1);
    }
    TvmValues v;
    v.Periods = NumericValue(fields[0]);
    // The yearly percentage becomes a rate per payment: 12 with 12 payments a year gives 0.01.
    v.Rate = Percent(fields[1]) / perYear;
    v.PresentValue = NumericValue(fields[2]);
    v.Payment = NumericValue(fields[3]);
    v.FutureValue = NumericValue(fields[4]);
    // A first non-blank 'Y' or 'y' means payments at the beginning; anything else, blank included,
    // means the end.
    v.AtBeginning = StartsWith(fields[6], 'Y');
    switch (unknown) {
        case 0:
            outcome.Add("N", SolvePeriods(v), Shown::Periods);
            break;
        case 1: {
            // The search runs per period from 10 % a year divided by perYear, and the result is
            // scaled back to a yearly rate: 0.01 with 12 payments shows 12.0000.
            FinanceAnswer rate = SolveRate(v, DefaultGuess / perYear);
            rate.Value *= perYear;
            outcome.Add("I%YR", rate, Shown::Percent);
            break;
        }
        case 2:
            outcome.Add("PV", SolvePresentValue(v), Shown::Money);
            break;
        case 3:
            outcome.Add("PMT", SolvePayment(v), Shown::Money);
            break;
        // The only index left is 4, FV.
        default:
            outcome.Add("FV", SolveFutureValue(v), Shown::Money);
            break;
    }
    return outcome.Done(1);
}

FinanceOutcome EvaluateRateConversion(std::span<const std::string> fields) {
    Outcome outcome;
    int periods = -1;
    // A leading 'C' in either case selects continuous compounding before any number is read.
    if (StartsWith(fields[1], 'C')) {
        periods = ContinuousCompounding;
    } else if (Filled(fields[1])) {
        const double typed = NumericValue(fields[1]);
        // Only whole counts from 1 to MostCompoundingPeriods are taken; 2.5 or 0 leaves periods at
        // -1, which gives the compounding reason.
        if (typed >= 1 && typed <= MostCompoundingPeriods && typed == std::floor(typed))
            periods = static_cast<int>(typed);
    }
    if (periods < 0) {
        outcome.Blank(CompoundingReason);
    } else if (Filled(fields[0])) {
        outcome.Add("Effective", EffectiveRate(Percent(fields[0]), periods), Shown::Percent);
    } else if (Filled(fields[2])) {
        outcome.Add("Nominal", NominalRate(Percent(fields[2]), periods), Shown::Percent);
    } else {
        outcome.Blank(EitherRateReason);
    }
    return outcome.Done(1);
}

FinanceOutcome EvaluateCashFlows(std::span<const std::string> fields,
                                 std::span<const FlowRowText> rows) {
    constexpr size_t Lines = 5;
    Outcome outcome;
    std::vector<CashFlow> flows;
    // The flows stop at the first row with an empty amount; filled rows below it are not read.
    for (size_t i = 0; i < rows.size() && Filled(rows[i].Amount); ++i) {
        CashFlow flow{NumericValue(rows[i].Amount), 1};
        // The first row's count is never read, so CF0 always counts once. A count such as 2.5 or
        // 100 blanks all five lines with the count reason.
        if (i > 0 && Filled(rows[i].Count)) {
            const double count = NumericValue(rows[i].Count);
            if (!(count >= 1 && count <= MostRepeats && count == std::floor(count))) {
                outcome.Blank(CountReason);
                return outcome.Done(Lines);
            }
            flow.Count = static_cast<int>(count);
        }
        flows.push_back(flow);
    }
    if (flows.empty()) {
        outcome.Blank(NoAnswerText(NoAnswer::MissingInput));
        return outcome.Done(Lines);
    }
    // Lines whose rate fields are blank get this refusal, so they stay blank and give the
    // missing-input reason if no earlier reason was kept.
    const FinanceAnswer missing = Refused(NoAnswer::MissingInput);
    const bool hasRate = Filled(fields[0]);
    const double rate = Percent(fields[0]);
    outcome.Add("NPV", hasRate ? NetPresentValue(flows, rate) : missing, Shown::Money);
    // IRR needs no rate field, so it is tried on every call; an empty Guess field starts it at 10
    // %.
    const FinanceAnswer irr = InternalRateOfReturn(flows, GuessFrom(fields[3]));
    outcome.Add("IRR", irr, Shown::Percent);
    // An IRR shown from flows with several sign changes is one root of several: that warning
    // goes before the reasons of the lines below.
    if (irr.Ok() && SeveralSignChanges(flows))
        outcome.Note(SignChangesNote);
    outcome.Add("MIRR",
                Filled(fields[1]) && Filled(fields[2])
                    ? ModifiedInternalRateOfReturn(flows, Percent(fields[1]), Percent(fields[2]))
                    : missing,
                Shown::Percent);
    // Payback uses only the flows, so it can show even when no rate is filled in.
    outcome.Add("Payback", Payback(flows), Shown::Periods);
    outcome.Add("Discounted Payback", hasRate ? DiscountedPayback(flows, rate) : missing,
                Shown::Periods);
    return outcome.Done(Lines);
}

FinanceOutcome EvaluateDatedFlows(std::span<const std::string> fields,
                                  std::span<const DatedRowText> rows) {
    constexpr size_t Lines = 2;
    Outcome outcome;
    std::vector<DatedFlow> flows;
    // Rows end at the first blank date. A date that is filled but unreadable blanks both lines
    // with the missing-input reason.
    for (size_t i = 0; i < rows.size() && Filled(rows[i].Date); ++i) {
        const std::optional<std::int32_t> day = DayOf(rows[i].Date);
        if (!day) {
            outcome.Blank(NoAnswerText(NoAnswer::MissingInput));
            return outcome.Done(Lines);
        }
        flows.push_back({*day, NumericValue(rows[i].Amount)});
    }
    const FinanceAnswer missing = Refused(NoAnswer::MissingInput);
    outcome.Add("XNPV",
                Filled(fields[0]) ? DatedNetPresentValue(flows, Percent(fields[0])) : missing,
                Shown::Money);
    outcome.Add("XIRR", DatedInternalRateOfReturn(flows, GuessFrom(fields[1])), Shown::Percent);
    return outcome.Done(Lines);
}

FinanceOutcome EvaluateBond(std::span<const std::string> fields) {
    constexpr size_t Lines = 6;
    Outcome outcome;
    const std::optional<std::int32_t> settlement = DayOf(fields[0]);
    const std::optional<std::int32_t> maturity = DayOf(fields[1]);
    const bool hasYield = Filled(fields[3]);
    const bool hasPrice = Filled(fields[4]);
    // Both dates must read and coupon, redemption, frequency and basis must be filled, plus at
    // least one of yield and price.
    if (!settlement || !maturity || !Filled(fields[2]) || !Filled(fields[5]) ||
        !Filled(fields[6]) || !Filled(fields[7]) || (!hasYield && !hasPrice)) {
        outcome.Blank(NoAnswerText(NoAnswer::MissingInput));
        return outcome.Done(Lines);
    }
    // With both yield and price filled there is nothing to solve, so the screen asks for one of
    // them to be left empty.
    if (hasYield && hasPrice) {
        outcome.Blank(YieldOrPriceReason);
        return outcome.Done(Lines);
    }
    Bond bond;
    bond.Settlement = *settlement;
    bond.Maturity = *maturity;
    bond.CouponRate = Percent(fields[2]);
    bond.Redemption = NumericValue(fields[5]);
    bond.Frequency = static_cast<int>(NumericValue(fields[6]));
    bond.Basis = static_cast<int>(NumericValue(fields[7]));
    // Frequency and basis are cut to whole numbers and compared with what was typed, so a
    // frequency of 2.5 reads as 2, differs, and gives the BadBasis reason.
    if (NumericValue(fields[6]) != bond.Frequency || NumericValue(fields[7]) != bond.Basis) {
        outcome.Blank(NoAnswerText(NoAnswer::BadBasis));
        return outcome.Done(Lines);
    }
    const double typedYield = Percent(fields[3]);
    const double typedPrice = NumericValue(fields[4]);
    const FinanceAnswer solved =
        hasYield ? BondPrice(bond, typedYield) : BondYield(bond, typedPrice);
    if (!solved.Ok()) {
        outcome.Blank(NoAnswerText(solved.Reason));
        return outcome.Done(Lines);
    }
    // Whichever value was typed is kept as typed, and the other comes from the solver.
    const double yield = hasYield ? typedYield : solved.Value;
    const double price = hasYield ? solved.Value : typedPrice;
    const FinanceAnswer accrued = AccruedInterest(bond);
    outcome.Add("Price", Checked(price), Shown::Fourths);
    outcome.Add("Yield", Checked(yield), Shown::Percent);
    outcome.Add("Accrued Interest", accrued, Shown::Fourths);
    // The price with interest adds the accrued interest to the price per 100.
    outcome.Add("Price with Interest", Checked(price + accrued.Value), Shown::Fourths);
    // Both durations use the yield, whether it was typed or solved from the price.
    outcome.Add("Duration", MacaulayDuration(bond, yield), Shown::Fourths);
    outcome.Add("Modified Duration", ModifiedDuration(bond, yield), Shown::Fourths);
    return outcome.Done(Lines);
}

}  // namespace zentavo
