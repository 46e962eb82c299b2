/*
 * Applies limits in place to a form's field texts. Fields are counted from 1, so field n is
 * values[n - 1].
 */
#include "calculators/field_limits.h"

#include <cctype>

#include "format/numeric_value.h"

namespace zentavo {

namespace {

// field must be from 1 to values.size().
std::string& FieldText(std::span<std::string> values, int field) {
    return values[static_cast<size_t>(field - 1)];
}

}  // namespace

void ZeroAbove(std::span<std::string> values, int field, double limit) {
    std::string& text = FieldText(values, field);
    // The whole text is read as one number and compared with limit; a value equal to the limit is
    // kept.
    if (NumericValue(text) > limit) {
        text.assign(1, '0');  // GCC 12 warns falsely (-Wrestrict) on assigning a literal
    }
}

void EmptyAbove(std::span<std::string> values, int field, double limit) {
    std::string& text = FieldText(values, field);
    if (NumericValue(text) > limit) {
        text.clear();
    }
}

void UpperCaseField(std::span<std::string> values, int field) {
    for (char& c : FieldText(values, field)) {
        // The cast to unsigned char keeps characters with the high bit set out of the negative
        // range that toupper does not accept.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

}  // namespace zentavo
