#pragma once

namespace zentavo {

// Rounds a schedule amount to whole cents the way its printed text would: the value's 7-digit
// NumberText is expanded to plain decimals, rounded to two decimals half away from zero by
// digit arithmetic, and read back. Amounts of 100000 and more have lost their cents to the 7
// digits already (149876.546875 becomes 149876.5). A non-finite value is returned unchanged.
float RoundToCents(float value);

}  // namespace zentavo
