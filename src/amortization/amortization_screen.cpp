#include "amortization/amortization_screen.h"

#include <array>
#include <string>
#include <vector>

#include "amortization/amortization_solver.h"
#include "amortization/schedule_view.h"
#include "amortization/titles_editor.h"
#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/form_input.h"
#include "ui/form_screen.h"
#include "ui/main_screen.h"
#include "ui/screen_text.h"
#include "ui/sound.h"
#include "ui/window.h"

namespace zentavo {
namespace {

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

constexpr Window InputWindow = {
    .Top = 11,
    .Left = 4,
    .Bottom = 23,
    .Right = 60,
    .Frame = FrameSolid,
    .FrameColor = WindowColor,
    .TextColor = PromptColor,
    .ShadowColor = WindowShadowColor,
    .ShadowSide = ShadowUpperRight,
    .Title = {10, 20, "Amortization Schedule Plus"},
    .TitleColor = ScreenTitleColor,
};

constexpr ScreenText Prompts[] = {
    {13, 31, "* Principal :"},
    {14, 18, "* Interest Rate per Year :"},
    {15, 12, "* Number of Payments (Periods) :"},
    {16, 7, "Payments Monthly or Yearly (M or Y) :"},
    {17, 15, "* Payment Amount per Period :"},
};

// The line under the fields that says why the values could not be settled.
constexpr ReasonLine Reason = {18, 5, 55};

constexpr ScreenText Notes[] = {
    {19, 15, "--- Fill in any 3 or 4 above '*' ---"},
    {21, 15, "(Negative amount for Payment considered"},
    {22, 20, "adding to personal Savings)"},
};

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

void UpperCase(std::string& text) {
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
}

AmortizationValues ReadValues(std::span<const FormField> fields) {
    return ReadAmortizationValues(fields[PrincipalField].Value, fields[RateField].Value,
                                  fields[PaymentsField].Value, fields[FrequencyField].Value,
                                  fields[PaymentField].Value);
}

class InputSteps : public FormScreenSteps {
   public:
    // `reason`, when not empty, is shown once the screen is drawn: why the last values gave
    // no schedule.
    InputSteps(std::span<FormField> fields, const InputTexts& texts, std::string_view reason)
        : fields_(fields), texts_(texts), reason_(reason) {}

    void Draw(UiContext& ctx) override {
        ctx.CurrentField = 1;
        OpenWindow(ctx, InputWindow);
        PrintTexts(ctx, PromptColor, Prompts);
        PrintTexts(ctx, WindowColor, Notes);
        SetFormColors(ctx);
        for (size_t i = 0; i < fields_.size(); ++i) {
            fields_[i].Value = texts_[i];
            fields_[i].Width = 0;
        }
        fields_[RateField].Value = fields_[RateField].Value.substr(0, RateTextLength);
        DrawStatusLine(ctx, false);
        if (!reason_.empty())
            ShowReason(Reason, reason_);
        reason_ = {};
    }

    void Tidy(std::span<FormField> fields) override {
        UpperCase(fields[FrequencyField].Value);
    }

    // F4, the report titles. A click on row 25 past the F3 label also leaves ScanF4 in
    // KeyCode, so only a real key is F4.
    bool OpenTool(UiContext& ctx) override {
        if (!EventView(ctx).IsExtended(ScanF4))
            return false;
        EditTitles(ctx);
        return true;
    }

    // Checked before Esc: Esc in the payment field with good values still goes on. Values
    // that cannot be settled keep the form as typed, with a beep and the reason.
    FormVerdict Judge(UiContext& ctx, std::span<FormField> fields) override {
        Values = ReadValues(fields);
        if (!AcceptValues(Values, ctx.CurrentField))
            return FormVerdict::Stay;
        const SolveOutcome outcome = SolveUnknown(Values);
        if (outcome == SolveOutcome::Solved)
            return FormVerdict::Accept;
        Beep();
        ShowReason(Reason, SolveFailureText(outcome));
        // The key that asked for the schedule has been answered: an Esc does not also leave
        // before the reason could be read.
        ctx.KeyCode = 0;
        ctx.KeyChar = 0;
        return FormVerdict::Stay;
    }

    AmortizationValues Values;

   private:
    std::span<FormField> fields_;
    const InputTexts& texts_;
    std::string_view reason_;
};

constexpr uint8_t TitlesKey[] = {ScanF4};

// Runs the form until the values are settled (true) or the user leaves (false).
bool ReadInputs(UiContext& ctx, std::vector<FormField>& fields, const InputTexts& texts,
                std::string_view reason, AmortizationValues& values) {
    InputSteps steps(fields, texts, reason);
    const bool accepted = RunFormScreen(ctx, fields, FormExitKeys(TitlesKey), steps);
    values = steps.Values;
    return accepted;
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
    std::string_view reason;
    for (;;) {
        AmortizationValues values;
        if (!ReadInputs(ctx, fields, saved, reason, values))
            return;
        const bool shown = ShowSchedule(ctx, values, fields[FrequencyField].Value);
        reason = shown ? std::string_view() : ScheduleTooLargeText;
        if (!shown)
            Beep();
        ctx.Selection = 1;
        ClearBand(ctx, 1);
        DrawTitleBanner(ctx);
        saved = TextsOf(fields);
    }
}

}  // namespace zentavo
