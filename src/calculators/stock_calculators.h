#pragma once

#include <optional>

#include "ui/ui_context.h"

namespace zentavo {

// The constant-growth dividend relation k = D / P + g between the yearly dividend D, the
// share price P, the dividend growth g and the discount rate k; rates in percent. Each is
// empty when its inputs fail the screen's guard.
std::optional<double> StockDiscountRate(double dividend, double price, double growth);
std::optional<double> StockDividendYield(double dividend, double price);
// Negative when the growth is above the discount rate; empty when they are equal.
std::optional<double> StockValuePerShare(double dividend, double discountRate, double growth);

// Menu entries 16-18; each runs until Esc.
void StockDividendYieldScreen(UiContext& ctx);
void StockDiscountRateScreen(UiContext& ctx);
void StockValuePerShareScreen(UiContext& ctx);

}  // namespace zentavo
