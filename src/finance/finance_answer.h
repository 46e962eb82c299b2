#pragma once

#include <string_view>

namespace zentavo {

// Why a finance routine has no number to give. Every routine answers with a finite value or
// one of these; the screens turn the reason into the line that explains a blank result.
enum class NoAnswer {
    None,             // there is an answer
    MissingInput,     // an input needed for this result is empty
    BadPeriods,       // a count of periods or coupons that cannot be used
    RateTooLow,       // a rate at or below -100 % per period
    NoSignChange,     // the flows are all of one sign: no rate makes them balance
    NotSolved,        // the solver found no root within its bounds
    NeverPaidBack,    // the running total never reaches zero
    DatesOutOfOrder,  // a later date lies before the first, or maturity before settlement
    BadBasis,         // a day-count basis other than 0-4 or a coupon count other than 1, 2, 4
    BadAmount,        // a negative coupon, or a price or redemption not above 0
    OutOfRange,       // the result would be too large (or not a number) to show
};

// A number, or the reason there is none.
struct FinanceAnswer {
    double Value = 0;
    NoAnswer Reason = NoAnswer::None;

    bool Ok() const {
        return Reason == NoAnswer::None;
    }
};

// A finite value becomes the answer; anything else becomes OutOfRange.
FinanceAnswer Checked(double value);
FinanceAnswer Refused(NoAnswer reason);

// The reason in plain words, as one screen line (at most 60 characters; empty for None).
std::string_view NoAnswerText(NoAnswer reason);

}  // namespace zentavo
