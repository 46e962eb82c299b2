/*
 * Drives every small calculator from a CalculatorScreen description. RunCalculatorScreen turns the
 * input fields into form fields and hands them, with a CalculatorSteps, to RunFormScreen.
 * RunFormScreen calls back to draw the window, tidy field texts through ApplyLimits, tell date
 * fields apart and judge the form. Judging reads the field texts and their numbers into
 * FieldValues, prints fresh results through ShowResults, and lets OpenView ask for a redraw.
 * CalculatorSteps holds the screen by reference, so the description must outlive the run.
 */
#include "calculators/calculator_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "format/number_text.h"
#include "format/numeric_value.h"
#include "ui/form_input.h"
#include "ui/form_screen.h"
#include "ui/main_screen.h"
#include "ui/print_picture.h"
#include "ui/screen_text.h"
#include "ui/window.h"

namespace zentavo {

namespace {

// Results are shown on blanks, not on the fields' shading.
constexpr int16_t ResultFill = ' ';

// One form field per input, in order, so form field n is screen.Fields[n - 1].
std::vector<FormField> MakeFields(std::span<const InputField> inputs) {
    std::vector<FormField> fields;
    for (const InputField& input : inputs) {
        fields.push_back(MakeCalculatorField(input));
    }
    return fields;
}

Window WindowOf(const CalculatorScreen& screen) {
    return CalculatorWindow(screen.Top, screen.Bottom, screen.Left, screen.Right, screen.Title,
                            screen.MonoTitle);
}

// The field texts and their values, as the screen's formulas read them.
struct FieldValues {
    // Texts and Numbers keep field order. Inputs() only spans them, so this object must outlive
    // any CalculatorInputs it hands out.
    explicit FieldValues(std::span<const FormField> fields) {
        for (const FormField& field : fields) {
            Texts.push_back(field.Value);
            Numbers.push_back(NumericValue(field.Value));
        }
    }
    CalculatorInputs Inputs() const {
        return CalculatorInputs(Texts, Numbers);
    }
    std::vector<std::string> Texts;
    std::vector<double> Numbers;
};

// An empty entry passes, since it only leaves its line blank. A single infinite or NaN value keeps
// every result off the screen.
bool AllFinite(std::span<const std::optional<double>> results) {
    return std::all_of(results.begin(), results.end(), [](const std::optional<double>& r) {
        return !r.has_value() || std::isfinite(*r);
    });
}

// Blanks the result areas and, when the inputs pass the guards and every result is a
// finite number, shows the results through their pictures; otherwise the reason line says
// why, when the screen has one and the compute step gave a reason.
void ShowResults(UiContext& ctx, const CalculatorScreen& screen, const CalculatorInputs& inputs) {
    for (const ResultArea& area : screen.Areas) {
        // Every area is blanked in the current text colour first, so stale numbers disappear even
        // when no new result is shown.
        PrintAtColor(std::string(static_cast<size_t>(area.Width), ' '), area.Row, area.Column,
                     ctx.TextColor);
    }
    // One empty slot per result line. Compute fills the slots it can, and `reason` receives its
    // Explain text.
    std::vector<std::optional<double>> values(screen.Results.size());
    std::string reason;
    CalculatorResults results(values, reason);
    // A screen without Compute counts as failed: no results, and the reason stays empty.
    const bool worked = screen.Compute != nullptr && screen.Compute(inputs, results);
    // On success the reason line gets an empty text; on failure it gets whatever Explain stored.
    ShowReason(screen.Reason, worked ? std::string_view() : std::string_view(reason));
    if (!worked || !AllFinite(values)) {
        return;
    }
    ctx.FillChar = ResultFill;
    for (size_t i = 0; i < values.size(); ++i) {
        if (!values[i].has_value()) {
            continue;
        }
        const ResultLine& line = screen.Results[i];
        ctx.Row = line.Row;
        ctx.Column = line.Column;
        // NumberText formats the value, and the line's picture lays it out from the row and column
        // just set.
        PrintPicture(ctx, NumberText(*values[i]), line.Picture);
        if (!line.Label.Text.empty()) {
            // The label prints through a copy of the context, so the prompt colour does not stay
            // on ctx for the later result lines.
            UiContext label = ctx;
            SetTextColor(label, PromptColor);
            PrintText(label, line.Label);
        }
    }
}

class CalculatorSteps : public FormScreenSteps {
   public:
    explicit CalculatorSteps(const CalculatorScreen& screen) : screen_(screen) {}

    void Draw(UiContext& ctx) override {
        // The form starts again at field 1 on every draw, including the redraw after OpenView.
        ctx.CurrentField = 1;
        OpenWindow(ctx, WindowOf(screen_));
        PrintTexts(ctx, PromptColor, screen_.Prompts);
        SetFormColors(ctx);
        DrawStatusLine(ctx, false);
    }

    void Tidy(std::span<FormField> fields) override {
        if (screen_.ApplyLimits == nullptr) {
            return;
        }
        // Field texts are copied out, limited together, then written back by index. The span keeps
        // one entry per field, so the indexes line up.
        std::vector<std::string> values;
        for (const FormField& field : fields) {
            values.push_back(field.Value);
        }
        screen_.ApplyLimits(values);
        for (size_t i = 0; i < fields.size(); ++i) {
            fields[i].Value = values[i];
        }
    }

    bool IsDateField(int field) const override {
        // Fields are numbered from 1; a number outside 1 to the field count is never a date field.
        return field >= 1 && static_cast<size_t>(field) <= screen_.Fields.size() &&
               screen_.Fields[static_cast<size_t>(field - 1)].Date;
    }

    FormVerdict Judge(UiContext& ctx, std::span<FormField> fields) override {
        const FieldValues values(fields);
        ShowResults(ctx, screen_, values.Inputs());
        // OpenView sees the same values the results were computed from. Redraw is returned only
        // when it showed a view of its own.
        if (screen_.OpenView != nullptr && screen_.OpenView(ctx, values.Inputs())) {
            return FormVerdict::Redraw;
        }
        return FormVerdict::Stay;
    }

   private:
    const CalculatorScreen& screen_;
};

}  // namespace

Window CalculatorWindow(int16_t top, int16_t bottom, int16_t left, int16_t right,
                        const ScreenText& title, bool monoTitle) {
    return Window{
        .Top = top,
        .Left = left,
        .Bottom = bottom,
        .Right = right,
        .Frame = FrameSolid,
        .FrameColor = WindowColor,
        .TextColor = PromptColor,
        .ShadowColor = WindowShadowColor,
        .ShadowSide = ShadowUpperRight,
        .Title = title,
        .TitleColor = ScreenTitleColor,
        .MonoTitle = monoTitle,
    };
}

FormField MakeCalculatorField(const InputField& input) {
    FormField field;
    field.Value = input.Start;
    field.Row = input.Row;
    field.Column = input.Column;
    field.Mask = input.Mask;
    field.Allowed = input.Allowed;
    // ReturnAfterEdit hands control back after every edit, so the results are worked out again
    // each time.
    field.Mode = ReturnAfterEdit;
    return field;
}

void RunCalculatorScreen(UiContext& ctx, const CalculatorScreen& screen) {
    std::vector<FormField> fields = MakeFields(screen.Fields);
    CalculatorSteps steps(screen);
    // `fields` lives here for the whole run, so edited texts carry over into redraws.
    RunFormScreen(ctx, fields, FormExitKeys(), steps);
}

}  // namespace zentavo
