#include "calculators/loan_payment.h"

#include <cmath>

#include "calculators/calculator_screen.h"

namespace zentavo {

namespace {

// The constants are single-precision values widened to double, which is what moves the
// payment to the next cent: 0.0049 single is 0.004900000058114529.
constexpr double CentRaise = static_cast<double>(0.0049f);
constexpr double SmallestPayment = static_cast<double>(0.01f);

// Prompts end in column 42; the fields start in column 45.
constexpr ScreenText Prompts[] = {
    {13, 30, "Loan Amount :"},
    {14, 19, "Interest Rate per Year :"},
    {15, 14, "Number of Payments (Months) :"},
    {17, 17, "Payment Amount per Month :"},
    {18, 9, "Total Interest over life of loan :"},
};

constexpr InputField Fields[] = {
    {13, 45, "##########"},  // loan amount
    {14, 45, "##.####"},     // yearly interest rate, percent
    {15, 45, "####"},        // number of monthly payments
};

constexpr ResultArea Areas[] = {
    {17, 44, 15},
    {18, 44, 15},
};

// Both end in column 56.
constexpr ResultLine Results[] = {
    {17, 46, "$$###,###.##"},    // payment per month
    {18, 44, "$$#,###,###.##"},  // total interest
};

bool Compute(const CalculatorInputs& in, CalculatorResults results) {
    const std::optional<LoanPayment> loan =
        ComputeLoanPayment(in.Number(1), in.Number(2), in.Number(3));
    if (!loan.has_value()) {
        return false;
    }
    results[0] = loan->Payment;
    results[1] = loan->TotalInterest;
    return true;
}

constexpr CalculatorScreen LoanScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 6,
    .Right = 60,
    .Title = {10, 26, "Loan Payment Amount"},
    .Prompts = Prompts,
    .Fields = Fields,
    .Areas = Areas,
    .Results = Results,
    .ApplyLimits = nullptr,
    .Compute = Compute,
};

}  // namespace

std::optional<LoanPayment> ComputeLoanPayment(double amount, double yearlyRate, double months) {
    const double rate = yearlyRate / 1200;
    if (!(amount > 0 && rate > 0 && months > 0)) {
        return std::nullopt;
    }
    double payment = amount / (1 - std::pow(1 + rate, -months)) * rate + CentRaise;
    if (!(payment >= SmallestPayment)) {
        payment = 0;
    }
    return LoanPayment{payment, payment * months - amount};
}

void LoanPaymentScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, LoanScreen);
}

}  // namespace zentavo
