#include "ui/form_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "support/screen_test.h"
#include "ui/popups.h"

namespace zentavo {
namespace {

// A form of two fields whose verdict the test chooses; it counts what the loop asked.
class ScriptedSteps : public FormScreenSteps {
   public:
    void Draw(UiContext& ctx) override {
        ++Draws;
        ctx.CurrentField = 1;
        SetFormColors(ctx);
    }
    void Tidy(std::span<FormField> fields) override {
        if (fields[0].Value.size() > 2) {
            fields[0].Value.resize(2);
        }
    }
    bool IsDateField(int field) const override {
        return field == 2;
    }
    FormVerdict Judge(UiContext& ctx, std::span<FormField>) override {
        Fields.push_back(ctx.CurrentField);
        if (Verdicts.empty()) {
            return FormVerdict::Stay;
        }
        const FormVerdict verdict = Verdicts.front();
        Verdicts.erase(Verdicts.begin());
        return verdict;
    }
    int Draws = 0;
    std::vector<int> Fields;  // CurrentField at each Judge
    std::vector<FormVerdict> Verdicts;
};

class FormScreenTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        fields[0].Row = 5;
        fields[0].Column = 10;
        fields[0].Mask = "#####";
        fields[0].Mode = ReturnAfterEdit;
        fields[1] = fields[0];
        fields[1].Row = 6;
        fields[1].Mask = "XXXXXXXXXX";
        Popups().Calculator = [](UiContext& c) {
            ++calculatorOpened;
            c.KeyCode = 0;
        };
        Popups().Calendar = [](UiContext& c, int flag) {
            calendarFlag = flag;
            calendarOpenedOn = FormatDateOf(c);
            c.Month = 2;
            c.Day = 29;
            c.Year = 2024;
            c.KeyChar = calendarEndChar;
            c.KeyCode = 0;
        };
        calculatorOpened = 0;
        calendarFlag = -1;
        calendarEndChar = CharEnter;
    }
    void TearDown() override {
        Popups() = PopupTools{};
    }
    bool RunForm() {
        bool accepted = false;
        const std::vector<std::string> keys = FormExitKeys();
        const bool returned = Run([&] { accepted = RunFormScreen(ctx, fields, keys, steps); });
        EXPECT_TRUE(returned);
        return accepted;
    }
    static std::string FormatDateOf(const UiContext& c) {
        return std::to_string(c.Month) + "/" + std::to_string(c.Day) + "/" + std::to_string(c.Year);
    }

    std::array<FormField, 2> fields{};
    ScriptedSteps steps;
    static inline int calculatorOpened = 0;
    static inline int calendarFlag = -1;
    static inline std::string calendarOpenedOn;
    static inline int16_t calendarEndChar = CharEnter;
};

TEST_F(FormScreenTest, EachEditMovesOnAndEscLeaves) {
    sys.Type("123").Press("Enter").Press("Esc");
    EXPECT_FALSE(RunForm());
    EXPECT_EQ(fields[0].Value, "12");  // tidied before the verdict
    EXPECT_EQ(steps.Fields, (std::vector<int>{2, 3}));
    EXPECT_EQ(steps.Draws, 1);
}

TEST_F(FormScreenTest, AToolBringsTheUserBackToTheSameField) {
    sys.Press("F1").Press("Esc");
    EXPECT_FALSE(RunForm());
    EXPECT_EQ(calculatorOpened, 1);
    EXPECT_EQ(steps.Fields, (std::vector<int>{1, 2}));
}

// Typing 25000 into a field holding 350000 once gave 250000: a field entered afresh now takes
// the first printable key as a new text, while an editing key (End) edits in place.
TEST_F(FormScreenTest, FieldsEnteredAfreshAreTypeToReplace) {
    fields[0].Value = "77";
    fields[1].Value = "350000";
    sys.Press("Enter").Type("25000");           // Enter into field 2
    sys.Press("Shift-Tab").Type("5");           // back to field 1 inside the form
    sys.Press("Enter").Press("End").Type("9");  // field 2 again, End first: in place
    sys.Press("Esc");
    EXPECT_FALSE(RunForm());
    EXPECT_EQ(fields[0].Value, "5");
    EXPECT_EQ(fields[1].Value, "250009");
}

// The desk calculator's Alt-F types its result into the field that was waiting: it replaces
// the text, while after a tool closed otherwise the field goes on where it was.
TEST_F(FormScreenTest, ResultFedByTheDeskCalculatorReplacesTheField) {
    Popups().Calculator = [](UiContext& c) {
        Sys().TypeAhead("42");
        c.KeyCode = ScanAltF;
        c.KeyChar = 0;
    };
    fields[1].Value = "350000";
    sys.Press("Enter").Press("F1").Press("Enter").Press("Esc");
    EXPECT_FALSE(RunForm());
    EXPECT_EQ(fields[1].Value, "42");

    Popups().Calculator = [](UiContext& c) { c.KeyCode = 0; };
    fields[1].Value = "350000";
    sys.Press("Enter").Press("F1").Type("9").Press("Enter").Press("Esc");
    EXPECT_FALSE(RunForm());
    EXPECT_EQ(fields[1].Value, "950000");
}

TEST_F(FormScreenTest, RedrawSwallowsTheEscAndAcceptEndsTheForm) {
    steps.Verdicts = {FormVerdict::Redraw, FormVerdict::Accept};
    sys.Press("Esc").Press("Esc");
    EXPECT_TRUE(RunForm());
    EXPECT_EQ(steps.Draws, 2);
}

// F2 on a date field opens the calendar on the field's date; Enter there writes the chosen
// date back. Elsewhere, or when the calendar closes otherwise, F2 is today's calendar and
// the field keeps its text.
TEST_F(FormScreenTest, DateFieldTakesTheCalendarsDate) {
    fields[1].Value = "12-25-1993";
    sys.Press("Enter").Press("F2").Press("Esc");
    EXPECT_FALSE(RunForm());
    EXPECT_EQ(calendarFlag, 1);
    EXPECT_EQ(calendarOpenedOn, "12/25/1993");
    EXPECT_EQ(fields[1].Value, "02-29-2024");

    calendarEndChar = CharEsc;
    fields[1].Value = "not a date";
    sys.SetToday({7, 4, 2026});
    sys.Press("Enter").Press("F2").Press("Esc");
    EXPECT_FALSE(RunForm());
    EXPECT_EQ(calendarOpenedOn, "7/4/2026");
    EXPECT_EQ(fields[1].Value, "not a date");

    sys.Press("F2").Press("Esc");
    EXPECT_FALSE(RunForm());
    EXPECT_EQ(calendarFlag, 0);
}

TEST_F(FormScreenTest, ReasonLineIsBlankedAndCut) {
    const ReasonLine line{10, 5, 8};
    ShowReason(line, "Rate must be positive");
    EXPECT_EQ(sys.Text(10, 4, 10), " Rate mus ");
    EXPECT_EQ(sys.Attr(10, 5), PromptColor);
    ShowReason(line, "");
    EXPECT_EQ(sys.Text(10, 5, 8), std::string(8, ' '));
}

// Rows of two fields, three on show out of five: the keys that end an edit on the edge
// rows scroll, and every row keeps its texts.
TEST(FieldRows, ScrollKeepsTextsAndLandsOnTheRightField) {
    FormField column;
    column.Mask = "#####";
    column.Mode = ReturnAfterEdit;
    const FormField columns[] = {column, column};
    FieldRows rows(columns, 5, 3, 10);
    ASSERT_EQ(rows.Fields().size(), 6u);
    EXPECT_EQ(rows.Fields()[5].Row, 12);
    for (int r = 0; r < 5; ++r) {
        rows.Value(r, 0) = "r" + std::to_string(r);
    }
    struct Step {
        const char* Name;
        int LeftField;  // the field the user left, from 1
        uint8_t Code, Char;
        int Top, CurrentField;
        bool Scrolled;
    };
    const Step steps[] = {
        {"Down inside the rows", 2, ScanDown, 0, 0, 4, false},
        {"Down on the last row", 6, ScanDown, 0, 1, 6, true},
        {"Enter past the last field", 6, ScanEnter, CharEnter, 2, 5, true},
        {"Enter past the end wraps", 6, ScanEnter, CharEnter, 0, 1, true},
        {"PgDn", 1, ScanPgDn, 0, 2, 1, true},
        {"Up on the first row", 1, ScanUp, 0, 1, 1, true},
        {"PgUp", 3, ScanPgUp, 0, 0, 3, true},
        {"Up at the very top stays", 1, ScanUp, 0, 0, 1, false},
        {"a key of no concern", 1, ScanF5, 0, 0, 2, false},
    };
    UiContext ctx;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        ctx.CurrentField = static_cast<int16_t>(s.LeftField + 1);
        ctx.KeyCode = s.Code;
        ctx.KeyChar = s.Char;
        const int top = rows.Top();
        const bool scrolled = rows.Follow(ctx);
        EXPECT_EQ(rows.Top(), s.Top);
        EXPECT_EQ(ctx.CurrentField, s.CurrentField);
        if (top != s.Top) {
            EXPECT_TRUE(scrolled);
        }
        EXPECT_EQ(rows.Fields()[0].Value, "r" + std::to_string(rows.Top()));
    }
    // A text typed into a field on show lands in its row.
    rows.Fields()[3].Value = "typed";
    ctx.CurrentField = 5;
    ctx.KeyCode = ScanPgDn;
    ctx.KeyChar = 0;
    rows.Follow(ctx);
    EXPECT_EQ(rows.Value(1, 1), "typed");
}

}  // namespace
}  // namespace zentavo
