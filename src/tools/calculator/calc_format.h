#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zentavo {

// Largest magnitude the calculator's total may reach (10^15 - 1).
inline constexpr double OverflowLimit = 999999999999999.0;
// Width of the display and of the number part of every tape line.
inline constexpr int DisplayWidth = 16;
// Width of one line of the paper tape.
inline constexpr int TapeWidth = 23;

inline constexpr std::string_view DivByZeroText = "** Div by Zero **";
inline constexpr std::string_view OverflowText = "** Overflow Error **";

enum class CalcMode : uint8_t { Decimal, Dollar, Hex };

struct DisplayText {
    std::string Text;      // always DisplayWidth characters
    bool Showable = true;  // false: the value cannot be shown in this mode (Text shows 0)
};

// The 16 characters the display shows for a value. `numberText` is the entry as typed while
// one is being typed, else the value's NumberText; an empty text stands for the value's own.
// A value beyond OverflowLimit, or one outside the 32-bit range in hex mode, is not showable.
DisplayText FormatDisplay(double value, std::string_view numberText, CalcMode mode);

// The display right after "." is typed: the entry as typed, so the point shows at once.
std::string PointDisplay(std::string_view entryText);

// Tape line texts, before the tape right-aligns them.
std::string OperandLine(std::string_view display, char op);
std::string NoEntryOperandLine(char op);
std::string TotalLine(std::string_view display);

// The 16-bit view the I key gives: -32768..-1 gain 65536, 32768..65535 lose it.
double IntegerNegative(double value);

// The decimal number written on a tape line (the line without its operator column), its
// sign in the display's sign column.
double ReadTapeNumber(std::string_view line);

// The whole number hex mode shows for a value (nearest, halves to even): what the display
// and the tape keep when hex mode is left.
double HexShownWhole(double value);

// `text` padded with blanks on the left to `width` (longer texts keep their last characters).
std::string RightAlign(std::string_view text, int width);

}  // namespace zentavo
