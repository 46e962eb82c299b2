#include "amortization/amortization_screen.h"

#include <array>
#include <string>
#include <vector>

#include "amortization/amortization_solver.h"
#include "amortization/schedule_view.h"
#include "platform/keys.h"
#include "ui/draw_box.h"
#include "ui/events.h"
#include "ui/form_input.h"
#include "ui/main_screen.h"
#include "ui/popups.h"
#include "ui/screen_text.h"
#include "ui/sound.h"

namespace zentavo {
namespace {

constexpr int16_t FrameColor = 31;   // bright white on blue
constexpr int16_t PromptColor = 30;  // yellow on blue
constexpr int16_t NoteColor = 31;
constexpr int16_t TitleColor = 7;  // grey on black
constexpr int16_t EditColor = 32;  // black on green: the field being edited
constexpr int16_t ValueColor = 31;

constexpr int FieldCount = 5;
constexpr size_t PrincipalField = 0, RateField = 1, PaymentsField = 2, FrequencyField = 3,
                 PaymentField = 4;
// A rate text is put back at most this long.
constexpr size_t RateTextLength = 10;

// The five field texts, kept between visits of the schedule.
using InputTexts = std::array<std::string, FieldCount>;

struct FieldLayout {
    int16_t Row;
    std::string_view Mask;
    std::string_view Allowed;
};
constexpr std::array<FieldLayout, FieldCount> Layout = {{
    {13, "##########", ""},  // principal
    {14, "??????????", ""},  // rate per year, percent
    {15, "9999", ""},        // number of payments
    {16, "*", "YyMm"},       // frequency
    {17, "#########", ""},   // payment per period
}};
constexpr int16_t FieldColumn = 45;

std::vector<FormField> MakeFields() {
    std::vector<FormField> fields;
    for (const FieldLayout& layout : Layout) {
        FormField field;
        field.Row = layout.Row;
        field.Column = FieldColumn;
        field.Mask = layout.Mask;
        field.Allowed = layout.Allowed;
        field.Mode = ReturnAfterEdit;
        fields.push_back(field);
    }
    return fields;
}

std::vector<std::string> InputExitKeys() {
    return {KeyString(ScanEsc, 27), KeyString(ScanF1, 0), KeyString(ScanF2, 0),
            KeyString(ScanF3, 0)};
}

void Print(UiContext& ctx, int row, int column, std::string_view text) {
    ctx.Row = static_cast<int16_t>(row);
    ctx.Column = static_cast<int16_t>(column);
    PrintAt(ctx, text);
}

void SetFieldColors(UiContext& ctx) {
    ctx.FieldColor = EditColor;
    ctx.TextColor = ValueColor;
    ApplyMonoOverride(ctx);
}

void DrawInputScreen(UiContext& ctx, std::vector<FormField>& fields, const InputTexts& texts) {
    ctx.CurrentField = 1;
    ctx.Row = 11;
    ctx.Column = 4;
    ctx.LastRow = 23;
    ctx.LastColumn = 60;
    ctx.FrameStyle = 5;
    ctx.FrameColor = FrameColor;
    ctx.ShadowColor = 1;
    ctx.ShadowSide = 2;  // upper right
    ctx.TextColor = PromptColor;
    ApplyMonoOverride(ctx);
    DrawBox(ctx);
    ctx.TextColor = TitleColor;
    ApplyMonoOverride(ctx);
    Print(ctx, 10, 20, "Amortization Schedule Plus");
    ctx.TextColor = PromptColor;
    ApplyMonoOverride(ctx);
    Print(ctx, 13, 31, "* Principal :");
    Print(ctx, 14, 18, "* Interest Rate per Year :");
    Print(ctx, 15, 12, "* Number of Payments (Periods) :");
    Print(ctx, 16, 7, "Payments Monthly or Yearly (M or Y) :");
    Print(ctx, 17, 15, "* Payment Amount per Period :");
    ctx.TextColor = NoteColor;
    ApplyMonoOverride(ctx);
    Print(ctx, 19, 15, "--- Fill in any 3 or 4 above '*' ---");
    Print(ctx, 21, 15, "(Negative amount for Payment considered");
    Print(ctx, 22, 20, "adding to personal Savings)");
    SetFieldColors(ctx);
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i].Value = texts[i];
        fields[i].Width = 0;
    }
    fields[RateField].Value = fields[RateField].Value.substr(0, RateTextLength);
    DrawStatusLine(ctx, false);
}

void UpperCase(std::string& text) {
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
}

// F1-F3 (keys or their status-line labels); true when one of them was opened.
bool OpenPopup(UiContext& ctx) {
    return OpenHotKeyTool(ctx);
}

// Esc, or a right click standing for it. A left click leaves its column in KeyCode, so the
// scan code alone would read a click in column 1 as Esc.
bool EscPressed(const UiContext& ctx) {
    return ctx.KeyCode == ScanEsc && ctx.KeyChar == 27;
}

AmortizationValues ReadValues(const std::vector<FormField>& fields) {
    return ReadAmortizationValues(fields[PrincipalField].Value, fields[RateField].Value,
                                  fields[PaymentsField].Value, fields[FrequencyField].Value,
                                  fields[PaymentField].Value);
}

// Runs the form until the values can be handed on (true) or the user leaves (false).
bool ReadInputs(UiContext& ctx, std::vector<FormField>& fields, AmortizationValues& values) {
    const std::vector<std::string> exitKeys = InputExitKeys();
    for (;;) {
        ctx.CursorPos = 1;
        ctx.KeyCode = 0;
        FormInput(ctx, fields, exitKeys);
        MapStatusClick(ctx);
        UpperCase(fields[FrequencyField].Value);
        if (OpenPopup(ctx)) {
            // Back to the same field, in the screen's colours whatever the tool left.
            --ctx.CurrentField;
            SetFieldColors(ctx);
        }
        ++ctx.CurrentField;
        values = ReadValues(fields);
        // Checked before Esc: Esc in the payment field with good values still goes on.
        if (AcceptValues(values, ctx.CurrentField))
            return true;
        if (EscPressed(ctx))
            return false;
    }
}

InputTexts TextsOf(const std::vector<FormField>& fields) {
    InputTexts texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = fields[i].Value;
    }
    return texts;
}

}  // namespace

void AmortizationScreen(UiContext& ctx) {
    InputTexts saved = {"", "", "", "M", ""};
    std::vector<FormField> fields = MakeFields();
    for (;;) {
        DrawInputScreen(ctx, fields, saved);
        AmortizationValues values;
        if (!ReadInputs(ctx, fields, values))
            return;
        const SolveOutcome outcome = SolveUnknown(values);
        if (outcome == SolveOutcome::Leave)
            return;
        if (outcome == SolveOutcome::Refuse) {
            // The screen comes back as it was when last drawn from the kept texts.
            Beep();
            continue;
        }
        ShowSchedule(ctx, values, fields[FrequencyField].Value);
        ctx.Selection = 1;
        ClearBand(ctx, 1);
        DrawTitleBanner(ctx);
        saved = TextsOf(fields);
    }
}

}  // namespace zentavo
