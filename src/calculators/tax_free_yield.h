#pragma once

#include <optional>

#include "ui/ui_context.h"

namespace zentavo {

// A yield (percent) at the marginal tax bracket (percent) turned into its counterpart: a
// taxable yield into the tax-free one it equals, a tax-free yield into the taxable one.
// Empty unless yield and bracket are above 0, and for a tax-free yield at a bracket of 100,
// which no taxable yield can match.
std::optional<double> EquivalentYield(double yield, double bracket, bool taxable);

// Menu entry 4 "Tax-Free vs Non-Tax-Free Yield": runs until Esc.
void TaxFreeYieldScreen(UiContext& ctx);

}  // namespace zentavo
