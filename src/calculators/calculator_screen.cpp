#include "calculators/calculator_screen.h"

#include <cmath>
#include <vector>

#include "format/number_text.h"
#include "format/numeric_value.h"
#include "platform/keys.h"
#include "ui/draw_box.h"
#include "ui/events.h"
#include "ui/form_input.h"
#include "ui/main_screen.h"
#include "ui/popups.h"
#include "ui/print_picture.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

// Colours every calculator shares.
constexpr int16_t WindowFrameColor = 31;  // bright white on blue
constexpr int16_t WindowShadowColor = 1;
constexpr int16_t WindowShadowSide = 2;  // upper right
constexpr int16_t PromptColor = 30;      // yellow on blue
constexpr int16_t TitleColor = 7;        // grey on black
constexpr int16_t ValueColor = 31;       // fields at rest and results
constexpr int16_t EditColor = 32;        // black on green: the field being edited
constexpr int16_t ResultFill = ' ';

std::vector<std::string> CalculatorExitKeys() {
    return {KeyString(ScanEsc, 27), KeyString(ScanF1, 0), KeyString(ScanF2, 0),
            KeyString(ScanF3, 0)};
}

std::vector<FormField> MakeFields(std::span<const InputField> inputs) {
    std::vector<FormField> fields;
    for (const InputField& input : inputs) {
        FormField field;
        field.Value = input.Start;
        field.Row = input.Row;
        field.Column = input.Column;
        field.Mask = input.Mask;
        field.Allowed = input.Allowed;
        field.Mode = ReturnAfterEdit;
        fields.push_back(field);
    }
    return fields;
}

void DrawWindow(UiContext& ctx, const CalculatorScreen& screen) {
    ctx.Row = screen.Top;
    ctx.LastRow = screen.Bottom;
    ctx.Column = screen.Left;
    ctx.LastColumn = screen.Right;
    ctx.FrameStyle = 5;
    ctx.FrameColor = WindowFrameColor;
    ctx.ShadowColor = WindowShadowColor;
    ctx.ShadowSide = WindowShadowSide;
    ctx.TextColor = PromptColor;
    ApplyMonoOverride(ctx);
    DrawBox(ctx);
}

void Print(UiContext& ctx, const ScreenText& text) {
    ctx.Row = text.Row;
    ctx.Column = text.Column;
    PrintAt(ctx, text.Text);
}

void DrawTexts(UiContext& ctx, const CalculatorScreen& screen) {
    ctx.TextColor = TitleColor;
    if (screen.MonoTitle) {
        ApplyMonoOverride(ctx);
    }
    Print(ctx, screen.Title);
    ctx.TextColor = PromptColor;
    ApplyMonoOverride(ctx);
    for (const ScreenText& prompt : screen.Prompts) {
        Print(ctx, prompt);
    }
}

void SetFieldColors(UiContext& ctx) {
    ctx.FieldColor = EditColor;
    ctx.TextColor = ValueColor;
    ApplyMonoOverride(ctx);
}

void ApplyLimits(const CalculatorScreen& screen, std::span<FormField> fields) {
    if (screen.ApplyLimits == nullptr) {
        return;
    }
    std::vector<std::string> values;
    for (const FormField& field : fields) {
        values.push_back(field.Value);
    }
    screen.ApplyLimits(values);
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i].Value = values[i];
    }
}

// The field texts and their values, as the screen's formulas read them.
struct FieldValues {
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

// Blanks the result areas and, when the inputs pass the guards and every result is a
// finite number, shows the results through their pictures.
void ShowResults(UiContext& ctx, const CalculatorScreen& screen, const CalculatorInputs& inputs) {
    for (const ResultArea& area : screen.Areas) {
        PrintAtColor(std::string(static_cast<size_t>(area.Width), ' '), area.Row, area.Column,
                     ctx.TextColor);
    }
    std::vector<std::optional<double>> results(screen.Results.size());
    if (screen.Compute == nullptr || !screen.Compute(inputs, results)) {
        return;
    }
    for (const std::optional<double>& result : results) {
        if (result.has_value() && !std::isfinite(*result)) {
            return;
        }
    }
    ctx.FillChar = ResultFill;
    for (size_t i = 0; i < results.size(); ++i) {
        if (!results[i].has_value()) {
            continue;
        }
        const ResultLine& line = screen.Results[i];
        ctx.Row = line.Row;
        ctx.Column = line.Column;
        PrintPicture(ctx, NumberText(*results[i]), line.Picture);
        if (!line.Label.Text.empty()) {
            UiContext label = ctx;
            label.TextColor = PromptColor;
            ApplyMonoOverride(label);
            Print(label, line.Label);
        }
    }
}

// Esc, or a right click standing for it. A left click leaves its column in KeyCode, so the
// scan code alone would read a click in column 1 as Esc.
bool EscPressed(const UiContext& ctx) {
    return ctx.KeyCode == ScanEsc && ctx.KeyChar == 27;
}

void DrawScreen(UiContext& ctx, const CalculatorScreen& screen) {
    ctx.CurrentField = 1;
    DrawWindow(ctx, screen);
    DrawTexts(ctx, screen);
    SetFieldColors(ctx);
    DrawStatusLine(ctx, false);
}

}  // namespace

void RunCalculatorScreen(UiContext& ctx, const CalculatorScreen& screen) {
    std::vector<FormField> fields = MakeFields(screen.Fields);
    const std::vector<std::string> exitKeys = CalculatorExitKeys();
    DrawScreen(ctx, screen);
    for (;;) {
        ctx.CursorPos = 1;
        ctx.KeyCode = 0;
        FormInput(ctx, fields, exitKeys);
        MapStatusClick(ctx);
        ApplyLimits(screen, fields);
        if (OpenHotKeyTool(ctx)) {
            // Back to the same field, in the screen's colours whatever the tool left.
            --ctx.CurrentField;
            SetFieldColors(ctx);
        }
        ++ctx.CurrentField;
        const FieldValues values(fields);
        ShowResults(ctx, screen, values.Inputs());
        if (screen.OpenView != nullptr && screen.OpenView(ctx, values.Inputs())) {
            DrawScreen(ctx, screen);
            continue;
        }
        if (EscPressed(ctx)) {
            return;
        }
    }
}

}  // namespace zentavo
