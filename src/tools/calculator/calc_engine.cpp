// The desk calculator's keys as a state machine. It works like an adding machine: each
// operator key combines the number typed before it with the running total at once (the
// first operator of a calculation only loads the total), and "=" applies the last operator
// once more and prints the total. Nothing here draws: the screen renders the state and acts
// on the returned CalcReaction.
#include "tools/calculator/calc_engine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "format/number_text.h"
#include "format/numeric_value.h"
#include "format/text_lines.h"
#include "platform/keys.h"
#include "tools/calculator/calc_tape.h"
#include "ui/exit_keys.h"

namespace zentavo {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char UpperCase(uint8_t code) {
    const auto c = static_cast<char>(code);
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string KeyText(const KeyEvent& key) {
    if (key.Char != CharExtended)
        return std::string(1, static_cast<char>(key.Char));
    return std::string{'\0', static_cast<char>(key.Scan)};
}

// Backspace on a decimal entry drops its last character. A number in exponent form (a
// recalled 3.333333333333333D-10) is cleared instead: its last character is an exponent digit,
// and the display shows only a few of its mantissa digits, so no single character can go
// without changing its magnitude or changing nothing that shows.
void DropLastDecimalCharacter(std::string& text) {
    if (text.find_first_of("DE") != std::string::npos) {
        text.clear();
    } else if (!text.empty()) {
        text.pop_back();
    }
}

// One key's work: the state and what the screen must learn about it.
struct Step {
    CalculatorState& S;
    CalcReaction& R;

    void Refuse() {
        R.ErrorSound = true;
    }

    // A tape line, with the number it shows (0 for a message or an empty entry).
    void Print(std::string_view line, double value = 0.0) {
        PrintTapeLine(S, line, value);
        R.Printed.emplace_back(line);
    }

    // A symbol in the operator box also ends dollar entry past the point.
    void ShowSymbol(char symbol) {
        S.OperatorBox = symbol;
        S.DollarStage = 0;
    }

    void ShowLastOperator() {
        S.OperatorBox = S.LastOperator != 0 ? S.LastOperator : '+';
    }

    void ClearEntry() {
        S.EntryValue = 0;
        S.EntryText.clear();
    }

    void Fail(std::string_view message) {
        Print(message);
        S.Accumulator = 0;
        ClearEntry();
        S.Display = FormatDisplay(0.0, " 0", ModeOf(S)).Text;
    }

    // Shows a value; one the display cannot hold (beyond OverflowLimit, or outside 32 bits
    // in hex mode) is an overflow instead.
    void Show(double value, std::string_view text) {
        DisplayText shown = FormatDisplay(value, text, ModeOf(S));
        if (!shown.Showable) {
            Fail(OverflowText);
            return;
        }
        S.Display = std::move(shown.Text);
    }

    void ShowEntry() {
        Show(S.EntryValue, S.EntryText);
    }

    void ShowTotal() {
        Show(S.Accumulator, NumberText(S.Accumulator));
    }

    std::string EntryDisplay() const {
        return FormatDisplay(S.EntryValue, S.EntryText, ModeOf(S)).Text;
    }

    void StartNewIfResultShown() {
        if (!S.ResultShown)
            return;
        S.Accumulator = 0;
        S.ResultShown = false;
        S.ChainStarted = false;
    }

    // Combines the total with an operand; false after a division by zero, which has then
    // been reported and has cleared the total.
    bool Apply(char op, double operand) {
        switch (op) {
            case '-':
                S.Accumulator -= operand;
                break;
            case '*':
                S.Accumulator *= operand;
                break;
            case '/':
                if (operand == 0.0) {
                    Fail(DivByZeroText);
                    return false;
                }
                S.Accumulator /= operand;
                break;
            default:  // "+", or no operator yet
                S.Accumulator += operand;
                break;
        }
        return true;
    }

    void Digit(int digit);
    void DecimalDigit(char digit);
    void DollarDigit(int digit);
    void Point();
    void Operator(char op);
    void Total();
    void Percent();
    void Negate();
    void ZeroAll();
    void ClearEntryKey();
    void Backspace();
    void ToggleDollar();
    void ToggleHex();
    void IntegerNegativeKey();
    void Reformat(bool leavingHex, bool integerNegative);
    void Store(const KeyEvent& key);
    void Recall(const KeyEvent& key);
    void Move(int step);
    void Character(char c);
    void Extended(uint8_t scan);
};

void Step::Digit(int digit) {
    if (digit > 9 && !S.HexMode)
        return Refuse();
    if (S.EntryText.size() >= EntryLength) {
        Refuse();
        return ShowEntry();
    }
    if (!S.HexMode && !S.DollarMode) {
        const std::size_t point = S.EntryText.find('.');
        if (point != std::string::npos && S.EntryText.size() - point - 1 >= TypedDecimals) {
            return Refuse();
        }
    }
    S.Entering = true;
    StartNewIfResultShown();
    if (S.HexMode) {
        S.EntryValue = S.EntryValue * 16 + digit;
        S.EntryText = NumberText(S.EntryValue);
    } else if (S.DollarMode) {
        DollarDigit(digit);
    } else {
        DecimalDigit(static_cast<char>('0' + digit));
    }
    ShowEntry();
}

void Step::DecimalDigit(char digit) {
    std::string text = S.EntryText + digit;
    const double value = NumericValue(text);
    // Digits typed after an exponent (a recalled 1D-05) could reach any magnitude.
    if (std::fabs(value) > OverflowLimit)
        return Refuse();
    S.EntryText = std::move(text);
    S.EntryValue = value;
}

// Cash-register entry: digits come in as cents and push the earlier ones left, unless a "."
// made the typed digits whole dollars; then the next two digits are the cents.
void Step::DollarDigit(int digit) {
    switch (S.DollarStage) {
        case 2:
            S.EntryValue = std::nearbyint(S.EntryValue) + digit * 0.1;
            S.DollarStage = 1;
            break;
        case 1:
            S.EntryValue += digit / 100.0;
            S.DollarStage = -1;
            break;
        default:
            S.EntryValue = S.EntryValue * 10 + digit / 100.0;
            break;
    }
    S.EntryText = NumberText(S.EntryValue);
}

void Step::Point() {
    if (S.HexMode)
        return Refuse();
    if (S.DollarMode) {
        if (S.DollarStage != 0 || std::fabs(S.EntryValue) >= DollarLimit)
            return Refuse();
        S.Entering = true;
        StartNewIfResultShown();
        S.EntryValue *= 100;
        S.EntryText = NumberText(S.EntryValue);
        ShowEntry();
        S.DollarStage = 2;
        return;
    }
    if (S.EntryText.find('.') != std::string::npos || S.EntryText.size() >= 15) {
        return Refuse();
    }
    S.Entering = true;
    StartNewIfResultShown();
    if (S.EntryText.empty()) {
        S.EntryText = "0.";
    } else {
        S.EntryText.erase(S.EntryText.find_last_not_of(' ') + 1);
        S.EntryText += '.';
    }
    S.EntryValue = NumericValue(S.EntryText);
    S.Display = PointDisplay(S.EntryText);
}

void Step::Operator(char op) {
    S.LastOperator = op;
    ShowSymbol(op);
    S.Entering = false;
    if (S.EntryText.empty()) {
        S.EntryValue = S.LastOperand;
        S.EntryText = NumberText(S.EntryValue);
    }
    if (!S.ChainStarted) {
        S.ChainStarted = true;
        if (S.ResultShown) {
            // An operator right after "=" continues with the total.
            S.EntryValue = S.Accumulator;
            S.EntryText = NumberText(S.EntryValue);
            S.ResultShown = false;
        } else {
            S.Accumulator = S.EntryValue;
        }
        Print(OperandLine(EntryDisplay(), op), S.EntryValue);
    } else {
        Print(OperandLine(EntryDisplay(), op), S.EntryValue);
        Apply(op, S.EntryValue);
    }
    S.LastOperand = S.EntryValue;
    ClearEntry();
    ShowTotal();
}

void Step::Total() {
    S.ResultShown = true;
    S.Entering = false;
    ShowSymbol('=');
    S.ChainStarted = false;
    Print((S.EntryValue != 0.0 ? EntryDisplay() : S.EntryText) + " =", S.EntryValue);
    if (Apply(S.LastOperator, S.EntryValue))
        ShowTotal();
    Print(TotalLine(S.Display), S.Accumulator);
    Print("");
    ClearEntry();
}

void Step::Percent() {
    if (S.HexMode)
        return Refuse();
    ShowSymbol('%');
    Print(S.EntryText.empty() ? NoEntryOperandLine('%') : OperandLine(EntryDisplay(), '%'),
          S.EntryValue);
    S.EntryValue = S.Accumulator * S.EntryValue / 100;
    // The entry is now the percentage, so the "=" line shows what is added.
    if (!S.EntryText.empty())
        S.EntryText = NumberText(S.EntryValue);
    ShowEntry();
}

void Step::Negate() {
    if (S.Entering) {
        S.EntryValue = -S.EntryValue;
        S.EntryText = NumberText(S.EntryValue);
        return ShowEntry();
    }
    S.Accumulator = -S.Accumulator;
    ShowTotal();
}

void Step::ZeroAll() {
    S.ResultShown = false;
    S.ChainStarted = false;
    S.Entering = false;
    S.LastOperand = 0;
    S.Accumulator = 0;
    ClearEntry();
    ShowTotal();
    // The old lines go with the paper; kept, they would come back as the new paper grows.
    ClearTape(S);
    R.TapeCleared = true;
}

// The total stays for the next operator; the display shows the cleared entry.
void Step::ClearEntryKey() {
    ShowSymbol('X');
    ClearEntry();
    Show(0.0, NumberText(0.0));
}

void Step::Backspace() {
    if (S.EntryText.empty())
        return Refuse();
    S.EntryText = std::string(TrimBlanks(S.EntryText));
    if (S.HexMode) {
        S.EntryValue = std::trunc(S.EntryValue / 16);
        S.EntryText = NumberText(S.EntryValue);
    } else if (S.DollarMode) {
        // A tenth of the entry cut to whole cents (1.23 gives 0.12). The cents are counted
        // on the rounded product, so 0.3 gives 0.03 although 0.3 * 10 is 2.9999999999999996.
        const double tenth = S.EntryValue * 10;
        const double nearest = std::nearbyint(tenth);
        const double cents = std::fabs(tenth - nearest) < 1e-6 ? nearest : std::trunc(tenth);
        double value = cents / 100;
        if (std::fabs(value) < static_cast<double>(CentThreshold))
            value = 0;
        S.EntryValue = value;
        S.EntryText = NumberText(S.EntryValue);
    } else {
        DropLastDecimalCharacter(S.EntryText);
        S.EntryValue = NumericValue(S.EntryText);
    }
    ShowEntry();
}

void Step::ToggleDollar() {
    const bool leavingHex = S.HexMode;
    S.DollarMode = !S.DollarMode;
    S.HexMode = false;
    S.DollarStage = 0;
    Reformat(leavingHex, false);
}

void Step::ToggleHex() {
    const bool leavingHex = S.HexMode;
    S.HexMode = !S.HexMode;
    S.DollarMode = false;
    S.DollarStage = 0;
    Reformat(leavingHex, false);
}

void Step::IntegerNegativeKey() {
    if (S.HexMode)
        return;
    Reformat(false, true);
}

// After T, $ and I: the tape and the display in the new mode. The value shown is also the
// value kept, so a total leaving hex mode keeps only the whole part it shows, and I converts
// the entry it shows as well as the total.
void Step::Reformat(bool leavingHex, bool integerNegative) {
    ReformatTape(S, integerNegative);
    R.TapeReformatted = true;
    if (integerNegative && S.Entering)
        S.EntryValue = IntegerNegative(S.EntryValue);
    // In dollar and hex mode the entry text is always the value's number text.
    if (!S.EntryText.empty() && (integerNegative || ModeOf(S) != CalcMode::Decimal)) {
        S.EntryText = NumberText(S.EntryValue);
    }
    if (S.Entering) {
        ShowEntry();
        if (integerNegative)
            S.Accumulator = IntegerNegative(S.Accumulator);
        return;
    }
    // The total keeps the whole number hex mode showed, as the tape does.
    if (leavingHex)
        S.Accumulator = HexShownWhole(S.Accumulator);
    if (integerNegative)
        S.Accumulator = IntegerNegative(S.Accumulator);
    ShowTotal();
}

void Step::Store(const KeyEvent& key) {
    const char c = UpperCase(key.Char);
    if (key.Char == CharExtended) {
        Refuse();
    } else if (IsDigit(c)) {
        const double value = S.EntryValue != 0.0 ? S.EntryValue : S.Accumulator;
        S.Memory[static_cast<std::size_t>(c - '0')] = value;
    } else if (c == 'D') {
        R.Request = CalcRequest::ShowMemory;
    } else if (c == 'Z') {
        S.Memory.fill(0);
    } else {
        Refuse();
    }
    ShowLastOperator();
}

void Step::Recall(const KeyEvent& key) {
    if (key.Char == CharExtended)
        return;  // the operator box keeps the R
    const auto c = static_cast<char>(key.Char);
    if (!IsDigit(c) || S.Memory[static_cast<std::size_t>(c - '0')] == 0.0) {
        Refuse();
    } else {
        const double value = S.Memory[static_cast<std::size_t>(c - '0')];
        if (S.ResultShown)
            S.Accumulator = value;
        S.EntryValue = value;
        S.EntryText = NumberText(value);
        ShowEntry();
    }
    ShowLastOperator();
}

// At the limit the error sounds but the window is still redrawn where it is.
void Step::Move(int step) {
    const int target = std::clamp(S.CalcLeft + step, LeftmostCalcLeft, RightmostCalcLeft);
    if (target == S.CalcLeft)
        Refuse();
    S.CalcLeft = target;
    R.Request = CalcRequest::Move;
}

void Step::Extended(uint8_t scan) {
    switch (scan) {
        case ScanAltF: {
            const std::string text = NumberText(S.Accumulator);
            R.TypeAhead = text.starts_with(' ') ? text.substr(1) : text;
            R.Request = CalcRequest::Close;
            break;
        }
        case ScanCtrlRight:
            Move(WindowStep);
            break;
        case ScanCtrlLeft:
            Move(-WindowStep);
            break;
        case ScanDel:
            Backspace();
            break;
        default:  // other extended keys do nothing, without a sound
            break;
    }
}

void Step::Character(char c) {
    if (IsDigit(c))
        return Digit(c - '0');
    if (c >= 'A' && c <= 'F')
        return Digit(c - 'A' + 10);
    switch (c) {
        case '.':
            return Point();
        case '+':
        case '-':
        case '*':
        case '/':
            return Operator(c);
        case '=':
        case static_cast<char>(CharEnter):
            return Total();
        case '%':
            return Percent();
        case 'N':
            return Negate();
        case '$':
            return ToggleDollar();
        case 'T':
            return ToggleHex();
        case 'I':
            return IntegerNegativeKey();
        case 'Z':
            return ZeroAll();
        case 'X':
            return ClearEntryKey();
        case static_cast<char>(CharBackspace):
            return Backspace();
        case 'S':
        case 'M':
        case 'R':
            ShowSymbol(c);
            S.PendingCommand = c;
            return;
        case 'H':
            R.Request = CalcRequest::ShowHelp;
            return;
        default:
            return Refuse();
    }
}

}  // namespace

void PrepareCalculator(CalculatorState& state, int screenRows, int screenColumns) {
    state.CalcTop = screenRows - 12;
    state.CalcLeft = screenColumns - 28;
    FitTape(state);
    state.PendingCommand = 0;
    if (!state.Opened)
        state.Display = RightAlign(" 0", DisplayWidth);
}

CalcReaction CalculatorKey(CalculatorState& state, const KeyEvent& key,
                           std::span<const std::string> exitKeys) {
    CalcReaction reaction;
    Step step{state, reaction};
    // The second key of a memory command is read by the command itself, exit keys included.
    if (state.PendingCommand != 0) {
        const char command = state.PendingCommand;
        state.PendingCommand = 0;
        if (command == 'R') {
            step.Recall(key);
        } else {
            step.Store(key);
        }
        return reaction;
    }
    if (FindKey(exitKeys, KeyText(key)) != 0) {
        reaction.Request = CalcRequest::Close;
        return reaction;
    }
    if (key.Char == CharExtended) {
        step.Extended(key.Scan);
        return reaction;
    }
    step.Character(UpperCase(key.Char));
    return reaction;
}

std::string CalculatorResult(const CalculatorState& state) {
    const bool entry = state.EntryValue != 0.0;
    const double value = entry ? state.EntryValue : state.Accumulator;
    const std::string text = entry ? state.EntryText : NumberText(value);
    std::string result(TrimBlanks(FormatDisplay(value, text, ModeOf(state)).Text));
    if (state.HexMode)
        result += 'H';
    return result;
}

}  // namespace zentavo
