#include "calculators/finance_screen.h"

#include <optional>
#include <vector>

#include "format/date_entry.h"
#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/form_input.h"
#include "ui/main_screen.h"
#include "ui/palette.h"
#include "ui/sound.h"
#include "ui/window.h"

namespace zentavo {

namespace {

// Cells a table row's label takes ("CF99").
constexpr size_t LabelWidth = 4;
// Results are shown on blanks, not on the fields' shading.
constexpr int16_t ResultFill = ' ';

bool IsToolKey(const EventView& event) {
    return event.IsHotKey(ScanF1) || event.IsHotKey(ScanF2) || event.IsHotKey(ScanF3);
}

bool DateAccepted(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos || ReadTypedDate(text).has_value();
}

class FinanceSteps : public FormScreenSteps {
   public:
    explicit FinanceSteps(const FinanceScreen& screen) : screen_(screen) {
        for (const InputField& field : screen.Fields) {
            fields_.push_back(MakeCalculatorField(field));
        }
        const FinanceTable& table = screen.Table;
        if (table.RowCount > 0) {
            std::vector<FormField> columns;
            for (const InputField& column : table.Columns) {
                columns.push_back(MakeCalculatorField(column));
            }
            rows_.emplace(columns, table.RowCount, table.Visible, table.FirstRow);
            fields_.insert(fields_.end(), rows_->Fields().begin(), rows_->Fields().end());
        }
    }

    std::vector<FormField>& Fields() {
        return fields_;
    }

    void Draw(UiContext& ctx) override {
        ctx.CurrentField = 1;
        OpenWindow(ctx, CalculatorWindow(screen_.Top, screen_.Bottom, screen_.Left, screen_.Right,
                                         screen_.Title, false));
        for (const ScreenText& prompt : screen_.Prompts) {
            PrintText(ctx, prompt);
        }
        DrawLabels();
        SetFormColors(ctx);
        DrawStatusLine(ctx, false);
    }

    bool IsDateField(int field) const override {
        if (field < 1 || static_cast<size_t>(field) > fields_.size())
            return false;
        if (field <= FixedCount())
            return screen_.Fields[static_cast<size_t>(field - 1)].Date;
        return screen_.Table
            .Columns[static_cast<size_t>((field - FixedCount() - 1) % ColumnCount())]
            .Date;
    }

    FormVerdict Judge(UiContext& ctx, std::span<FormField> fields) override {
        const EventView event(ctx);
        const int left = ctx.CurrentField - 1;  // the field just left, unless a tool opened
        SyncTable(fields, true);
        if (!IsToolKey(event) && !event.IsEsc()) {
            if (IsDateField(left) && !DateAccepted(fields[static_cast<size_t>(left - 1)].Value)) {
                PlaySound(ctx.ErrorSound);
                ctx.CurrentField = static_cast<int16_t>(left);
            } else {
                Move(ctx, fields, left);
            }
        }
        if (ShowOutcome(ctx, fields)) {
            // As on the calculator screens: once a result shows, empty field positions show
            // blanks rather than the shade.
            ctx.FillChar = ResultFill;
        }
        return FormVerdict::Stay;
    }

   private:
    int FixedCount() const {
        return static_cast<int>(screen_.Fields.size());
    }
    int ColumnCount() const {
        return static_cast<int>(screen_.Table.Columns.size());
    }

    // Copies the table's fields on show between the form's list and the rows.
    void SyncTable(std::span<FormField> fields, bool toRows) {
        if (!rows_)
            return;
        std::span<FormField> shown = rows_->Fields();
        for (size_t i = 0; i < shown.size(); ++i) {
            FormField& formField = fields[static_cast<size_t>(FixedCount()) + i];
            if (toRows) {
                shown[i].Value = formField.Value;
            } else {
                formField.Value = shown[i].Value;
                formField.Width = shown[i].Width;
            }
        }
    }

    // Where the user goes next when a key other than Enter or Tab left a field of a screen
    // with a table: Up, Down, PgUp and PgDn end the form there so that the rows can scroll.
    void Move(UiContext& ctx, std::span<FormField> fields, int left) {
        if (!rows_ || left < 1)
            return;
        const EventView event(ctx);
        const int fixed = FixedCount();
        if (left <= fixed) {
            if (event.IsExtended(ScanUp))
                ctx.CurrentField = static_cast<int16_t>(left > 1 ? left - 1 : left);
            else if (event.IsExtended(ScanPgUp))
                ctx.CurrentField = 1;
            else if (event.IsExtended(ScanPgDn))
                ctx.CurrentField = static_cast<int16_t>(fixed + 1);
            return;
        }
        // Up from the table's first row goes back to the fixed fields.
        if (event.IsExtended(ScanUp) && rows_->Top() == 0 && left - fixed <= ColumnCount()) {
            ctx.CurrentField = static_cast<int16_t>(fixed);
            return;
        }
        const bool pastLast = (event.IsChar(CharEnter) || event.IsChar(CharTab)) &&
                              static_cast<size_t>(left) == fields.size() &&
                              rows_->Top() == screen_.Table.RowCount - screen_.Table.Visible;
        ctx.CurrentField = static_cast<int16_t>(ctx.CurrentField - fixed);
        rows_->Follow(ctx);
        ctx.CurrentField = static_cast<int16_t>(ctx.CurrentField + fixed);
        SyncTable(fields, false);
        // Past the last row the form wraps to its first field, as a form without rows does.
        if (pastLast)
            ctx.CurrentField = 1;
        DrawLabels();
    }

    void DrawLabels() const {
        const FinanceTable& table = screen_.Table;
        if (!rows_ || table.Label == nullptr)
            return;
        for (int r = 0; r < table.Visible; ++r) {
            std::string label = table.Label(rows_->Top() + r);
            label.resize(LabelWidth, ' ');
            PrintAtColor(label, table.FirstRow + r, table.LabelColumn, ShownTextColor(PromptColor));
        }
    }

    // Shows the result lines and the reason line; true when some result has a number.
    bool ShowOutcome(const UiContext& ctx, std::span<const FormField> fields) {
        std::vector<std::string> fixed;
        for (int i = 0; i < FixedCount(); ++i) {
            fixed.push_back(fields[static_cast<size_t>(i)].Value);
        }
        std::vector<std::string> cells;
        if (rows_) {
            for (int r = 0; r < rows_->RowCount(); ++r) {
                for (int c = 0; c < ColumnCount(); ++c) {
                    cells.push_back(rows_->Value(r, c));
                }
            }
        }
        const FinanceOutcome outcome = screen_.Evaluate(fixed, TableTexts(cells, ColumnCount()));
        bool shown = false;
        for (size_t i = 0; i < screen_.Results.size(); ++i) {
            const ResultArea& place = screen_.Results[i];
            PrintAtColor(std::string(static_cast<size_t>(place.Width), ' '), place.Row,
                         place.Column, ctx.TextColor);
            if (i >= outcome.Lines.size() || outcome.Lines[i].Value.empty())
                continue;
            const std::string label = outcome.Lines[i].Label + " = ";
            PrintAtColor(label, place.Row, place.Column, ShownTextColor(PromptColor));
            PrintAtColor(outcome.Lines[i].Value, place.Row,
                         place.Column + static_cast<int>(label.size()), ctx.TextColor);
            shown = true;
        }
        ShowReason(screen_.Reason, outcome.Reason);
        return shown;
    }

    const FinanceScreen& screen_;
    std::vector<FormField> fields_;  // the fixed fields, then the table's rows on show
    std::optional<FieldRows> rows_;
};

}  // namespace

void RunFinanceScreen(UiContext& ctx, const FinanceScreen& screen) {
    FinanceSteps steps(screen);
    const std::vector<std::string> exitKeys =
        screen.Table.RowCount > 0 ? FormExitKeys(FieldRows::ScrollKeys()) : FormExitKeys();
    RunFormScreen(ctx, steps.Fields(), exitKeys, steps);
}

}  // namespace zentavo
