#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calculators/calculator_screen.h"
#include "calculators/finance_answers.h"
#include "ui/form_screen.h"
#include "ui/screen_text.h"
#include "ui/ui_context.h"

namespace zentavo {

// The five finance screens share one look and one loop: a calculator window of prompts and
// masked fields, optionally a table of rows of fields that scrolls, result lines written as
// "Label = number", and a reason line saying why a result is blank. A screen is the data
// below; RunFinanceScreen draws it and runs it on the shared form-screen loop. Fields are
// the calculators' InputField: a Date field is refused unless it holds a real date
// (MM/DD/YYYY, YYYY-MM-DD or the calendar's MM-DD-YYYY), and F2 there picks it.

// The texts of a table, row by row (rows and columns from 0).
class TableTexts {
   public:
    TableTexts(std::span<const std::string> cells, int columns)
        : cells_(cells), columns_(columns) {}
    const std::string& At(int row, int column) const {
        return cells_[static_cast<size_t>(row * columns_ + column)];
    }
    int Rows() const {
        return columns_ == 0 ? 0 : static_cast<int>(cells_.size()) / columns_;
    }

   private:
    std::span<const std::string> cells_;
    int columns_;
};

// Rows of fields below the fixed ones; RowCount 0 means none.
struct FinanceTable {
    int RowCount = 0;
    int Visible = 0;
    int16_t FirstRow = 0;
    std::span<const InputField> Columns;  // Row is ignored
    // Each row's label, printed at LabelColumn ("CF1", "1", ...).
    int16_t LabelColumn = 0;
    std::string (*Label)(int row) = nullptr;
};

struct FinanceScreen {
    // Window rows Top..Bottom, columns Left..Right; the title on the row above.
    int16_t Top = 9;
    int16_t Bottom = 21;
    int16_t Left = 8;
    int16_t Right = 72;
    ScreenText Title;
    std::span<const ScreenText> Prompts;  // prompts, headings, legends, hints
    std::span<const InputField> Fields;
    FinanceTable Table;
    // One per line of the outcome: "Label = value" from Column, blanked over Width cells.
    std::span<const ResultArea> Results;
    ReasonLine Reason;
    // The results from the fixed fields' texts and the table's.
    FinanceOutcome (*Evaluate)(std::span<const std::string> fields,
                               const TableTexts& table) = nullptr;
};

// Draws the screen and runs it until Esc (or a right click). Results are worked out again
// each time a field is left; F1, F2, F3 open the pop-up tools, F2 in a date field the
// calendar on that date. A date that does not exist is refused with the error sound and the
// user stays in its field.
void RunFinanceScreen(UiContext& ctx, const FinanceScreen& screen);

}  // namespace zentavo
