/*
 * Runs the Loan with Extra Payments form: eight loan fields, then the shown rows of a scrolling
 * one-off table, with results recomputed whenever the form hands control back. ExtraPaymentSteps
 * owns the one field vector RunFormScreen edits, with loan fields at numbers 1-8 and table fields
 * from 9 on. Its rows_ holds every table row and is synced with the shown fields both ways. Judge
 * routes movement keys, then ShowResults reads the texts and computes the schedule. F9, a click on
 * its status label, or Enter in the last field of the last page opens the schedule.
 */
#include "amortization/extra_payment_screen.h"

#include <string>
#include <vector>

#include "amortization/extra_loan_input.h"
#include "amortization/extra_payments.h"
#include "amortization/extra_schedule_view.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/event_view.h"
#include "ui/form_input.h"
#include "ui/form_screen.h"
#include "ui/main_screen.h"
#include "ui/palette.h"
#include "ui/screen_text.h"
#include "ui/sound.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace zentavo {
namespace {

// Window rows 9-24, columns 3-77: the loan's fields on the left (prompts end in column 38),
// the one-off table on the right, the results below, the reason line at the bottom.
constexpr Window ScreenWindow = {.Top = 9,
                                 .Left = 3,
                                 .Bottom = 24,
                                 .Right = 77,
                                 .Frame = FrameSolid,
                                 .FrameColor = WindowColor,
                                 .TextColor = PromptColor,
                                 .ShadowColor = WindowShadowColor,
                                 .ShadowSide = ShadowUpperRight,
                                 .Title = {8, 29, "Loan with Extra Payments"},
                                 .TitleColor = ScreenTitleColor,
                                 .MonoTitle = false};

// Rows 11-18 prompt the eight loan fields in field order; rows 20-22 label the results ShowResults
// prints beside them.
constexpr ScreenText Prompts[] = {
    {11, 26, "Loan Amount :"},
    {12, 13, "Interest Rate per Year % :"},
    {13, 10, "Number of Payments (Months) :"},
    {14, 20, "Payment per Month :"},
    {15, 14, "Extra Payment per Month :"},
    {16, 15, "Extra Payment per Year :"},
    {17, 5, "Month of the Yearly Extra (1-12) :"},
    {18, 19, "First Payment Date :"},
    {10, 55, "One-off Payments"},
    {11, 53, "Payment No.  Amount"},
    {20, 16, "Payment :"},
    {21, 5, "Number of Payments :"},
    {22, 9, "Interest Saved :"},
    {20, 46, "Payoff Date :"},
    {21, 43, "Total Interest :"},
    {22, 43, "Payments Saved :"},
};

struct FieldSpec {
    int16_t Row;
    std::string_view Mask;
};
constexpr int16_t FieldColumn = 40;
// Listed in field order, so entry i is field i + 1, which is how ReadExtraLoan addresses them.
constexpr FieldSpec LoanFields[ExtraLoanFieldCount] = {
    {11, "##########"}, {12, "##.####"},   {13, "#####"}, {14, "#########"},
    {15, "#########"},  {16, "#########"}, {17, "##"},    {18, "??????????"},
};

// The one-off table: five of its twenty rows on show from row 12.
constexpr int OneOffRowsShown = 5;
constexpr int16_t FirstOneOffRow = 12;
constexpr int16_t OneOffNumberColumn = 55;
constexpr int16_t OneOffAmountColumn = 63;
constexpr int OneOffColumnCount = 2;
// Empty text: DrawRowsNote prints the current rows note at this position.
constexpr ScreenText RowsNote = {17, 53, ""};

// Result values end in column 39 (left) and 73 (right).
constexpr int16_t LeftValueColumn = 26, RightValueColumn = 60;
// The reason line at row 23 from column 5, 71 columns wide, for the text ShowResults gets from the
// reading or the schedule.
constexpr ReasonLine Reason = {23, 5, 71};

// The calculators' status line, with F9 where the menu shows "ESC - Exit".
constexpr StatusKey ScheduleKey[] = {{64, "F9", "- Schedule", ScanF9, 64, 79}};
constexpr StatusLine ScheduleKeyLine = {64, 79, ScheduleKey};

FormField MakeField(int16_t row, int16_t column, std::string_view mask) {
    FormField field;
    field.Row = row;
    field.Column = column;
    field.Mask = mask;
    field.Mode = ReturnAfterEdit;
    return field;
}

// Column patterns for the table, number then amount; the row of each is left at 0 here.
std::vector<FormField> OneOffColumns() {
    return {MakeField(0, OneOffNumberColumn, "#####"),
            MakeField(0, OneOffAmountColumn, "#########")};
}

// A date the calendar wrote as MM-DD-YYYY is shown as MM/DD/YYYY like a typed one.
void ShowDateWithSlashes(std::string& text) {
    // Only a text shaped like MM-DD-YYYY is rewritten, and only when ReadTypedDate accepts it.
    // Anything else stays as typed for ReadExtraLoan to judge.
    if (text.size() == 10 && text[2] == '-' && text[5] == '-') {
        if (const std::optional<DateParts> date = ReadTypedDate(text))
            text = FormatTypedDate(*date);
    }
}

class ExtraPaymentSteps : public FormScreenSteps {
   public:
    // oneOffColumns_ is declared before rows_, so it is built first and rows_ receives finished
    // columns. Swapping those member declarations would hand rows_ a vector not yet built.
    ExtraPaymentSteps()
        : oneOffColumns_(OneOffColumns()),
          rows_(oneOffColumns_, MaxOneOffPayments, OneOffRowsShown, FirstOneOffRow) {
        for (const FieldSpec& loanField : LoanFields)
            fields_.push_back(MakeField(loanField.Row, FieldColumn, loanField.Mask));
        const CalendarDate today = Sys().Today();
        fields_[FirstPaymentDateField - 1].Value =
            FirstOfNextMonthText(DateParts{today.Month, today.Day, today.Year});
        // The shown table fields follow the eight loan fields, so form field 9 is the first table
        // field.
        for (const FormField& field : rows_.Fields()) fields_.push_back(field);
    }

    std::vector<FormField>& Fields() {
        return fields_;
    }

    void Draw(UiContext& ctx) override {
        // A field already set, as Judge leaves it before Redraw, is kept, so the form comes back
        // where the user was.
        if (ctx.CurrentField < 1)
            ctx.CurrentField = 1;
        OpenWindow(ctx, ScreenWindow);
        for (const ScreenText& prompt : Prompts) PrintText(ctx, prompt);
        DrawRowsNote(ctx);
        SetFormColors(ctx);
        DrawStatusLine(ctx, false);
        DrawStatusKeys(ctx, ScheduleKeyLine);
        // Results are worked out on every draw, so they show at once and again after the schedule.
        ShowResults(ctx);
    }

    bool IsDateField(int field) const override {
        return field == FirstPaymentDateField;
    }

    FormVerdict Judge(UiContext& ctx, std::span<FormField> fields) override {
        const EventView event(ctx);
        // Entry 887 relies on this: Enter opens the schedule only in the last form field, and only
        // while the table shows its final page (Top plus the rows shown equals MaxOneOffPayments).
        const int left = ctx.CurrentField - 1;  // the field the user left, from 1
        const bool scheduleKey =
            event.IsExtended(ScanF9) ||
            (event.OnRow(StatusRow) && StatusKeyAt(ScheduleKeyLine, event.Column()) == ScanF9);
        const bool enterOnLast = event.IsChar(CharEnter) &&
                                 left == static_cast<int>(fields.size()) &&
                                 rows_.Top() + OneOffRowsShown == MaxOneOffPayments;
        ShowDateWithSlashes(fields[FirstPaymentDateField - 1].Value);
        // Table fields go through FollowRows, except for the final Enter, which must not scroll.
        // Loan fields get their Up and page moves.
        if (left > ExtraLoanFieldCount && !enterOnLast)
            FollowRows(ctx, fields);
        else if (left >= 1 && left <= ExtraLoanFieldCount)
            MoveInLoanFields(ctx);
        const bool worked = ShowResults(ctx);
        // Results were refreshed above; any key but the schedule key or the final Enter just stays
        // on the form.
        if (!(scheduleKey || enterOnLast))
            return FormVerdict::Stay;
        // ShowResults has already put the reason on the reason line, so only a beep is added.
        if (!worked) {
            Beep();
            return FormVerdict::Stay;
        }
        ShowExtraSchedule(ctx, reading_.Loan, result_.Schedule);
        ClearBand(ctx, 1);
        DrawTitleBanner(ctx);
        // CurrentField is set back to the field left, so the redrawn form resumes there, because
        // Draw keeps it.
        ctx.CurrentField = static_cast<int16_t>(left);
        return FormVerdict::Redraw;
    }

   private:
    // Up and Down end the form (they scroll the table); among the loan's fields they move to
    // the field above or below, PgUp and PgDn to the first and last.
    void MoveInLoanFields(UiContext& ctx) {
        const EventView event(ctx);
        const int left = ctx.CurrentField - 1;
        // Leaving field 3 with Up gives field 2, and Up from field 1 stays on field 1. PgDn lands
        // on field 8, the date field.
        if (event.IsExtended(ScanUp))
            ctx.CurrentField = static_cast<int16_t>(left > 1 ? left - 1 : left);
        else if (event.IsExtended(ScanPgUp))
            ctx.CurrentField = 1;
        else if (event.IsExtended(ScanPgDn))
            ctx.CurrentField = ExtraLoanFieldCount;
    }

    // The table's fields follow the loan's in the form: the rows see their own numbering.
    // Up from the table's first row goes back to the date field above it.
    void FollowRows(UiContext& ctx, std::span<FormField> fields) {
        const int left = ctx.CurrentField - 1;
        // Up from the first shown row while the table is at its top (left is field 9 or 10) goes
        // to the date field instead of scrolling.
        if (EventView(ctx).IsExtended(ScanUp) && rows_.Top() == 0 &&
            left <= ExtraLoanFieldCount + OneOffColumnCount) {
            ctx.CurrentField = FirstPaymentDateField;
            return;
        }
        std::span<FormField> shown = rows_.Fields();
        // The form's texts go into rows_ before Follow, so edits are kept when it scrolls.
        for (size_t i = 0; i < shown.size(); ++i)
            shown[i].Value = fields[ExtraLoanFieldCount + i].Value;
        // rows_ counts its own fields from 1: form field 11 becomes its field 3, and the offset is
        // added back afterwards.
        ctx.CurrentField = static_cast<int16_t>(ctx.CurrentField - ExtraLoanFieldCount);
        const bool scrolled = rows_.Follow(ctx);
        ctx.CurrentField = static_cast<int16_t>(ctx.CurrentField + ExtraLoanFieldCount);
        // Copies back what Follow left, which after a scroll is the texts of the new rows on show.
        for (size_t i = 0; i < shown.size(); ++i) {
            fields[ExtraLoanFieldCount + i].Value = shown[i].Value;
            fields[ExtraLoanFieldCount + i].Width = 0;
        }
        if (scrolled)
            DrawRowsNote(ctx);
    }

    void DrawRowsNote(UiContext& ctx) {
        const int first = rows_.Top() + 1;
        // With Top 0 this reads "Rows 1-5 of " and the row count. The two trailing blanks cover
        // the extra digits of an earlier note whose row numbers had two digits.
        const std::string note = "Rows " + std::to_string(first) + "-" +
                                 std::to_string(first + OneOffRowsShown - 1) + " of " +
                                 std::to_string(MaxOneOffPayments) + "  ";
        const int16_t color = ctx.TextColor;
        ctx.TextColor = PromptColor;
        ApplyMonoOverride(ctx);
        PrintText(ctx, RowsNote.Row, RowsNote.Column, note);
        ctx.TextColor = color;
    }

    std::vector<std::string> OneOffTexts() {
        std::vector<std::string> texts;
        // Row by row, number then amount: the pair order ReadExtraLoan expects.
        for (int row = 0; row < MaxOneOffPayments; ++row) {
            for (int column = 0; column < OneOffColumnCount; ++column) {
                texts.push_back(rows_.Value(row, column));
            }
        }
        return texts;
    }

    // Works the loan out from the fields and shows the results, or the reason there are none.
    bool ShowResults(UiContext& ctx) {
        // Reads fields_ itself rather than Judge's span, so Draw can call it too.
        std::vector<std::string> loanTexts;
        for (int i = 0; i < ExtraLoanFieldCount; ++i)
            loanTexts.push_back(fields_[static_cast<size_t>(i)].Value);
        // The table's texts as the form holds them (the rows on show may be newer).
        std::span<FormField> shown = rows_.Fields();
        for (size_t i = 0; i < shown.size(); ++i)
            shown[i].Value = fields_[ExtraLoanFieldCount + i].Value;
        reading_ = ReadExtraLoan(loanTexts, OneOffTexts());
        // All six result slots, 14 columns each, are blanked first, so old results disappear when
        // this reading fails.
        const std::string blank(14, ' ');
        const int16_t valueColor = ctx.TextColor;
        for (int16_t row = 20; row <= 22; ++row) {
            PrintAtColor(blank, row, LeftValueColumn, valueColor);
            PrintAtColor(blank, row, RightValueColumn, valueColor);
        }
        // A reading problem takes precedence; only a clean reading is computed. reading_ and
        // result_ are kept for Judge to pass to ShowExtraSchedule.
        std::string reason = reading_.Problem;
        bool worked = false;
        if (reason.empty()) {
            result_ = ComputeExtraSchedule(reading_.Loan);
            reason = result_.Reason;
            worked = result_.Problem == LoanProblem::None;
        }
        ShowReason(Reason, reason);
        if (!worked)
            return false;
        const ExtraResultTexts texts =
            FormatExtraResults(SummarizeExtraSchedule(reading_.Loan, result_.Schedule));
        PrintAtColor(texts.Payment, 20, LeftValueColumn, valueColor);
        PrintAtColor(texts.Payments, 21, LeftValueColumn, valueColor);
        PrintAtColor(texts.InterestSaved, 22, LeftValueColumn, valueColor);
        PrintAtColor(texts.PayoffDate, 20, RightValueColumn, valueColor);
        PrintAtColor(texts.TotalInterest, 21, RightValueColumn, valueColor);
        PrintAtColor(texts.PaymentsSaved, 22, RightValueColumn, valueColor);
        return true;
    }

    std::vector<FormField> oneOffColumns_;
    FieldRows rows_;
    std::vector<FormField> fields_;
    ExtraLoanReading reading_;
    ExtraScheduleResult result_;
};

}  // namespace

void ExtraPaymentScreen(UiContext& ctx) {
    ExtraPaymentSteps steps;
    ctx.CurrentField = 1;
    // F9 and the table's scroll keys end the form so that Judge sees them. RunFormScreen's result
    // is not used; the screen ends when the form does.
    std::vector<uint8_t> more = {ScanF9};
    for (uint8_t scan : FieldRows::ScrollKeys()) more.push_back(scan);
    RunFormScreen(ctx, steps.Fields(), FormExitKeys(more), steps);
}

}  // namespace zentavo
