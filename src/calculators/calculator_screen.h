#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/form_screen.h"
#include "ui/screen_text.h"
#include "ui/ui_context.h"
#include "ui/window.h"

namespace zentavo {

// Every small calculator is one framed window of prompts, masked input fields and result
// lines that are worked out again each time the user leaves a field. A screen is described
// by the data below; RunCalculatorScreen draws it and runs the shared loop.

struct InputField {
    int16_t Row = 0;
    int16_t Column = 0;
    std::string_view Mask;
    std::string_view Allowed = "";  // what a "*" mask position accepts
    std::string_view Start = "";    // the text the field opens with
    bool Date = false;              // MM-DD-YYYY: F2 here fills it from the calendar
};

// Cells blanked before the results are shown again.
struct ResultArea {
    int16_t Row = 0;
    int16_t Column = 0;
    int16_t Width = 15;
};

// The dollar amount most result lines show.
inline constexpr std::string_view AmountPicture = "$$##,###,###.##";

// A number shown through a picture; a result line may bring its own prompt.
struct ResultLine {
    int16_t Row = 0;
    int16_t Column = 0;
    std::string_view Picture;
    ScreenText Label = {};  // printed in the prompt colour when the result is shown
};

// What a screen's formulas read: the field texts and their NumericValue, field 1 first.
class CalculatorInputs {
   public:
    CalculatorInputs(std::span<const std::string> texts, std::span<const double> numbers)
        : texts_(texts), numbers_(numbers) {}
    const std::string& Text(int field) const {
        return texts_[static_cast<size_t>(field - 1)];
    }
    double Number(int field) const {
        return numbers_[static_cast<size_t>(field - 1)];
    }

   private:
    std::span<const std::string> texts_;
    std::span<const double> numbers_;
};

// What the compute step hands back: one value per result line, in order (an empty entry
// leaves its line blank), and, when it finds no result, the reason in a few words for the
// screen's reason line.
class CalculatorResults {
   public:
    CalculatorResults(std::span<std::optional<double>> values, std::string& reason)
        : values_(values), reason_(reason) {}
    std::optional<double>& operator[](size_t line) {
        return values_[line];
    }
    // Says why no result could be worked out; the screen shows it when Compute returns false.
    void Explain(std::string_view why) {
        reason_ = why;
    }

   private:
    std::span<std::optional<double>> values_;
    std::string& reason_;
};

struct CalculatorScreen {
    // Window rows Top..Bottom, columns Left..Right; the title goes on the row above it.
    int16_t Top = 11;
    int16_t Bottom = 20;
    int16_t Left = 6;
    int16_t Right = 60;
    ScreenText Title;
    std::span<const ScreenText> Prompts;
    std::span<const InputField> Fields;
    std::span<const ResultArea> Areas;
    std::span<const ResultLine> Results;
    // Replaces field texts that lie outside the screen's limits; may be null.
    void (*ApplyLimits)(std::span<std::string> values) = nullptr;
    // Works out the results. False when the inputs fail the screen's guards: every result
    // line stays blank, and the reason given with Explain shows on the Reason line.
    bool (*Compute)(const CalculatorInputs& inputs, CalculatorResults results) = nullptr;
    // Runs after the results of every return from the form, before the Esc test; may be
    // null. True when it showed a view of its own (the depreciation schedule): the screen is
    // then drawn afresh with the same field texts, from field 1, and the Esc that may have
    // led there does not leave.
    bool (*OpenView)(UiContext& ctx, const CalculatorInputs& inputs) = nullptr;
    // The title takes the monochrome colours too (one screen draws it so).
    bool MonoTitle = false;
    // Where the reason for a missing result goes; row 0: nowhere.
    ReasonLine Reason = {};
};

// The calculators' window: solid frame, prompt colour inside, shadow upper right, the title
// above it in the title colour.
Window CalculatorWindow(int16_t top, int16_t bottom, int16_t left, int16_t right,
                        const ScreenText& title, bool monoTitle);

// A field of a calculator form: returns to the screen after every edit.
FormField MakeCalculatorField(const InputField& input);

// Draws the screen and runs it (RunFormScreen) until Esc or a right click. F1, F2, F3 and
// clicks on their status-line labels open the pop-up tools over it and come back to the same
// field; F2 on a Date field opens the calendar on its date.
void RunCalculatorScreen(UiContext& ctx, const CalculatorScreen& screen);

}  // namespace zentavo
