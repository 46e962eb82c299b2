#pragma once

#include <functional>
#include <optional>

#include "finance/finance_answer.h"

namespace zentavo {

// A function's value and slope at one point, for Newton's steps.
struct ValueAndSlope {
    double Value = 0;
    double Slope = 0;
};
using RootFunction = std::function<ValueAndSlope(double x)>;

// Rates per period above this (1,000,000 %) are not searched; below -100 % none is.
inline constexpr double HighestRate = 1e4;

// A root of `f` in the open interval (low, high), starting from `guess`: Newton's method
// first, so that among several roots the one near the guess is found; when that fails, the
// interval is searched outward from the guess for a sign change, which is then narrowed by
// bisection. Every loop is capped, so a root is found or refused in bounded time; a non-finite
// value of `f` counts as no value there. A guess outside the interval is replaced by 0.1 (the
// usual first guess for a rate) moved into it.
std::optional<double> FindRoot(const RootFunction& f, double guess, double low, double high);

// FindRoot's root as an answer, refused as not solved when there is none.
FinanceAnswer SolveRoot(const RootFunction& f, double guess, double low, double high);

}  // namespace zentavo
