// NumericValue on arbitrary text: always finite, and a number text it writes reads back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "format/number_text.h"
#include "format/numeric_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = zentavo::NumericValue(text);
    if (!std::isfinite(value))
        std::abort();
    const double again = zentavo::NumericValue(zentavo::NumberText(value));
    if (!std::isfinite(again))
        std::abort();
    // Fifteen digits hold a value to within one part in 10^14.
    if (std::fabs(again - value) > std::fabs(value) * 1e-14)
        std::abort();
    return 0;
}
