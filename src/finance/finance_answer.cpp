/*
 * Builds answers and their explanations: Checked and Refused are the two ways a routine makes a
 * FinanceAnswer, and NoAnswerText gives the screen line that explains a refusal.
 */
#include "finance/finance_answer.h"

#include <cmath>

namespace zentavo {

FinanceAnswer Checked(double value) {
    // Infinity and NaN both become OutOfRange, so an answer made here holds a finite value
    // whenever it is Ok.
    if (!std::isfinite(value))
        return Refused(NoAnswer::OutOfRange);
    return FinanceAnswer{value, NoAnswer::None};
}

FinanceAnswer Refused(NoAnswer reason) {
    // A refusal carries 0 as its value, so a caller checks Ok before showing Value.
    return FinanceAnswer{0, reason};
}

std::string_view NoAnswerText(NoAnswer reason) {
    switch (reason) {
        case NoAnswer::None:
            return "";
        case NoAnswer::MissingInput:
            return "Fill in the other values first.";
        case NoAnswer::BadPeriods:
            return "The number of periods cannot be used.";
        case NoAnswer::RateTooLow:
            return "A rate of -100% or less cannot be used.";
        case NoAnswer::NoSignChange:
            return "The flows need both a payment and a receipt.";
        case NoAnswer::NotSolved:
            return "No value balances these inputs.";
        case NoAnswer::NeverPaidBack:
            return "The flows never pay back the outlay.";
        case NoAnswer::DatesOutOfOrder:
            return "The dates are out of order.";
        case NoAnswer::BadBasis:
            return "Use basis 0-4 and 1, 2 or 4 coupons a year.";
        case NoAnswer::BadAmount:
            return "Price and redemption must be above 0, coupon 0 or more.";
        case NoAnswer::OutOfRange:
            return "The result is too large to show.";
    }
    // Reached only by a value that none of the enumerators names, such as one cast from an
    // integer.
    return "";
}

}  // namespace zentavo
