#pragma once

#include <string_view>

namespace zentavo {

// The four quantities of a level-payment loan, in single precision like the whole schedule.
// A value of zero counts as not given.
struct AmortizationValues {
    float Principal = 0.0f;  // P: amount borrowed, or starting savings
    float Rate = 0.0f;       // i: interest per payment period, as a fraction
    float Payments = 0.0f;   // n: number of payment periods
    float Payment = 0.0f;    // A: payment per period; negative is a deposit into savings
    bool Monthly = false;
};

// How the solving ended: the values are settled, or why they cannot be.
enum class SolveOutcome {
    Solved,
    PaymentsBelowPrincipal,  // rate unknown: the payments add up to no more than the principal
    NoRateFound,             // the rate search found nothing
    NeverRepaid,             // payments unknown: the payment hardly covers the interest
    TooManyPayments,         // more than MaxPayments
    RateTooSmall,            // a rate so small that 1 + rate is 1
    Unusable,                // a value too large for a single, or not a number
};

// Why the values could not be settled, in plain words that fit a line of the input window
// (55 columns); empty for Solved.
std::string_view SolveFailureText(SolveOutcome outcome);

// The longest plan the schedule takes on. The pick list addresses its lines with a signed
// 16-bit entry number, so no longer list could be scrolled through anyway.
inline constexpr int MaxPayments = 32767;

// The rate search gives up after this many steps. Ordinary loans need one to three hundred;
// a search that cannot converge (a principal of zero or below) would otherwise never end.
inline constexpr int MaxRateSteps = 5000;

// Reads the five field texts of the input form, in field order. The frequency is monthly only
// when its text, upper-cased, is "M".
AmortizationValues ReadAmortizationValues(std::string_view principal, std::string_view rate,
                                          std::string_view payments, std::string_view frequency,
                                          std::string_view payment);

// True when the form may hand its values on: a rate per period below 100 %, at least three of
// the four values given, the user has just left the payment field (`currentField` is 6) and
// fewer than 500 payments.
bool AcceptValues(const AmortizationValues& values, int currentField);

struct RateSearch {
    bool Found = false;
    float Rate = 0.0f;
    int Steps = 0;  // rate changes made, over all five phases
};

// The present value of `payments` payments of `payment` at `rate` per period, as a single.
float PresentValue(float rate, float payments, float payment);

// The stepped rate search: climbs from 0.1 % per period in shrinking relative steps until the
// present value of the payments falls just below the principal. Not found when it exceeds
// MaxRateSteps or the rate stops being a positive finite number.
RateSearch SolveRate(float principal, float payments, float payment);

// Rounds a solved number of payments up to the next whole number.
float RoundUpPayments(float payments);

// Settles the value left empty (none when all four are given) and rounds the number of
// payments up to a whole number. On Solved every value is finite and the number of payments
// lies between 1 and MaxPayments; the values are not to be used otherwise.
SolveOutcome SolveUnknown(AmortizationValues& values);

}  // namespace zentavo
