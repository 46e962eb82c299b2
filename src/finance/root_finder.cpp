#include "finance/root_finder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zentavo {
namespace {

constexpr int NewtonSteps = 100;
constexpr int BisectionSteps = 200;
// Where to start when the caller's guess is unusable: a rate of 10 %.
constexpr double FallbackGuess = 0.1;
// Points tried on each side of the guess when looking for a sign change.
constexpr int ScanPoints = 60;

bool Inside(double x, double low, double high) {
    return std::isfinite(x) && x > low && x < high;
}

std::optional<double> Newton(const RootFunction& f, double x, double low, double high) {
    for (int i = 0; i < NewtonSteps; ++i) {
        const ValueAndSlope at = f(x);
        if (!std::isfinite(at.Value) || !std::isfinite(at.Slope))
            return std::nullopt;
        if (at.Value == 0)
            return x;
        if (at.Slope == 0)
            return std::nullopt;
        const double next = x - at.Value / at.Slope;
        // A step out of the interval goes halfway to the edge instead; such steps shrink
        // near the edge without meaning a root, so only a full step counts as converging.
        if (!Inside(next, low, high)) {
            x = next > low ? (x + high) / 2 : (x + low) / 2;
            if (!Inside(x, low, high))
                return std::nullopt;
            continue;
        }
        if (std::fabs(next - x) <= 1e-13 * std::max(1.0, std::fabs(x)))
            return next;
        x = next;
    }
    return std::nullopt;
}

// Points moving away from the guess towards one edge: by doubling steps towards an open or
// far edge, by halving the remaining distance towards a near one.
std::vector<double> ScanSide(double guess, double edge) {
    std::vector<double> points;
    const double distance = edge - guess;
    double step = (distance > 0 ? 1 : -1) * 0.01 * std::max(1.0, std::fabs(guess));
    double x = guess;
    for (int i = 0; i < ScanPoints; ++i) {
        double next = x + step;
        if (std::fabs(next - guess) >= std::fabs(distance) || !std::isfinite(next))
            next = (x + edge) / 2;
        else
            step *= 2;
        if (next == x)
            break;
        points.push_back(next);
        x = next;
    }
    return points;
}

std::optional<double> Bisect(const RootFunction& f, double a, double fa, double b) {
    for (int i = 0; i < BisectionSteps; ++i) {
        const double mid = a + (b - a) / 2;
        if (mid == a || mid == b)
            break;
        const double fm = f(mid).Value;
        if (std::isnan(fm))
            return std::nullopt;
        if (fm == 0)
            return mid;
        if ((fm < 0) == (fa < 0)) {
            a = mid;
            fa = fm;
        } else {
            b = mid;
        }
    }
    return a + (b - a) / 2;
}

// The sign change nearest the guess, taking the two sides in turn. Points where `f` has no
// value are stepped over; an infinite value still has its sign.
std::optional<double> ScanAndBisect(const RootFunction& f, double guess, double low, double high) {
    const double fGuess = f(guess).Value;
    if (fGuess == 0)
        return guess;
    const std::vector<double> sides[2] = {ScanSide(guess, high), ScanSide(guess, low)};
    double last[2] = {guess, guess};
    double lastValue[2] = {fGuess, fGuess};
    for (size_t i = 0; i < ScanPoints; ++i) {
        for (int side = 0; side < 2; ++side) {
            if (i >= sides[side].size())
                continue;
            const double x = sides[side][i];
            const double fx = f(x).Value;
            if (std::isnan(fx))
                continue;
            if (fx == 0)
                return x;
            if (!std::isnan(lastValue[side]) && (fx < 0) != (lastValue[side] < 0))
                return Bisect(f, last[side], lastValue[side], x);
            last[side] = x;
            lastValue[side] = fx;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> FindRoot(const RootFunction& f, double guess, double low, double high) {
    if (!(low < high))
        return std::nullopt;
    if (!Inside(guess, low, high))
        guess = std::clamp(FallbackGuess, std::nextafter(low, high), std::nextafter(high, low));
    if (const std::optional<double> root = Newton(f, guess, low, high))
        return root;
    return ScanAndBisect(f, guess, low, high);
}

FinanceAnswer SolveRoot(const RootFunction& f, double guess, double low, double high) {
    const std::optional<double> root = FindRoot(f, guess, low, high);
    return root ? Checked(*root) : Refused(NoAnswer::NotSolved);
}

}  // namespace zentavo
