// FormatPicture on arbitrary number texts and pictures (split at the first NUL byte), and on
// the NumberText of arbitrary doubles and singles taken from the input's bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "format/number_picture.h"
#include "format/number_text.h"

namespace {

void Check(std::string_view number, std::string_view picture) {
    const std::string field = zentavo::FormatPicture(number, picture);
    // The field is never wider than the picture plus a "$", a sign and the "%" mark.
    if (field.size() > picture.size() + 3)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    if (split != std::string_view::npos) {
        Check(input.substr(0, split), input.substr(split + 1));
    }
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data, sizeof value);
        float single = 0.0f;
        std::memcpy(&single, data, sizeof single);
        const std::string_view picture = input.substr(sizeof(double));
        const std::string text = zentavo::NumberText(value);
        // A finite value always makes a usable number text, a non-finite one never does.
        const bool usable = !zentavo::FormatPicture(text, "#.#").empty();
        if (usable != std::isfinite(value))
            std::abort();
        Check(text, picture);
        Check(zentavo::NumberText(single), picture);
    }
    return 0;
}
