#include "ui/form_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/screen_test.h"
#include "ui/events.h"

namespace zentavo {
namespace {

// Three five-digit fields on rows 5, 6 and 7 at column 20; Esc and F1 are the exit keys.
class FormInputTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            FormField field;
            field.Row = static_cast<int16_t>(5 + i);
            field.Column = 20;
            field.Mask = "#####";
            fields.push_back(field);
        }
        ctx.TextColor = 31;
        ctx.FieldColor = 32;
    }
    void SetModes(int16_t mode) {
        for (FormField& field : fields) {
            field.Mode = mode;
        }
    }
    // Runs the form from field start; true when it returned.
    bool RunForm(int start) {
        ctx.CurrentField = static_cast<int16_t>(start);
        ctx.CursorPos = 1;
        ctx.KeyCode = 0;
        return Run([&] { FormInput(ctx, fields, exitKeys); });
    }
    // The field being edited, told by the cursor's row.
    int EditedField() const {
        return sys.CursorRow() - 4;
    }
    std::vector<FormField> fields;
    std::vector<std::string> exitKeys = {KeyString(ScanEsc, 27), KeyString(ScanF1, 0)};
};

TEST_F(FormInputTest, DrawsEveryFieldAndStartsWhereTold) {
    fields[1].Value = "42";
    struct Case {
        int start;
        int edited;
    } cases[] = {{0, 1}, {2, 2}, {4, 1}, {-1, 3}};
    for (const Case& c : cases) {
        EXPECT_FALSE(RunForm(c.start)) << c.start;
        EXPECT_EQ(EditedField(), c.edited) << c.start;
    }
    EXPECT_EQ(sys.Text(6, 20, 5), "42   ");
    EXPECT_EQ(sys.Attr(6, 20), 31);
    EXPECT_EQ(fields[1].Width, 5);
}

TEST_F(FormInputTest, NavigationKeysMoveAndWrapInAStayingForm) {
    struct Case {
        int start;
        std::vector<const char*> keys;
        int current;
    } cases[] = {
        {3, {"Enter"}, 1}, {1, {"Shift-Tab"}, 3}, {1, {"Tab", "Tab"}, 3},
        {3, {"PgUp"}, 1},  {1, {"PgDn"}, 3},      {1, {"Down"}, 2},
        {1, {"Up"}, 3},    {3, {"Down"}, 1},      {2, {"Enter", "Shift-Tab"}, 2},
    };
    for (const Case& c : cases) {
        for (const char* key : c.keys) {
            sys.Press(key);
        }
        sys.Press("Esc");
        ASSERT_TRUE(RunForm(c.start)) << c.keys[0];
        EXPECT_EQ(ctx.CurrentField, c.current) << c.start << ' ' << c.keys[0];
        EXPECT_EQ(ctx.KeyCode, ScanEsc);
        EXPECT_EQ(ctx.KeyChar, 27);
    }
}

// A screen that does not scroll sees a wheel notch as nothing at all: no field change, no
// error sound, and the keys around it are read as usual.
TEST_F(FormInputTest, WheelIsNothingToAForm) {
    sys.Type("1").Wheel(1).Wheel(-1).Type("2").Press("Esc");
    ASSERT_TRUE(RunForm(1));
    EXPECT_EQ(ctx.CurrentField, 1);
    EXPECT_EQ(fields[0].Value, "12");
    EXPECT_EQ(ErrorSounds(), 0);
}

TEST_F(FormInputTest, DisplayOnlyFieldIsPassedOverInTheDirectionOfTravel) {
    fields[1].Mask = "";
    fields[1].Value = "fixed";
    sys.Press("Enter").Press("Esc");
    ASSERT_TRUE(RunForm(1));
    EXPECT_EQ(ctx.CurrentField, 3);
    sys.Press("Shift-Tab").Press("Esc");
    ASSERT_TRUE(RunForm(3));
    EXPECT_EQ(ctx.CurrentField, 1);
    EXPECT_EQ(fields[1].Value, "fixed");
    EXPECT_EQ(sys.Text(6, 20, 5), "fixed");
}

TEST_F(FormInputTest, ReturnAfterEditFieldsReturnOnEverythingButMovesBack) {
    SetModes(ReturnAfterEdit);
    struct Case {
        const char* key;
        int code;
    } returning[] = {{"Enter", ScanEnter}, {"Tab", ScanTab},   {"Down", ScanDown},
                     {"PgUp", ScanPgUp},   {"PgDn", ScanPgDn}, {"Esc", ScanEsc},
                     {"F1", ScanF1},       {"F2", ScanF2},     {"F3", ScanF3}};
    for (const Case& c : returning) {
        if (c.code == ScanF2 || c.code == ScanF3) {
            exitKeys.push_back(KeyString(static_cast<uint8_t>(c.code), 0));
        }
        fields[1].Value.clear();
        sys.Type("7").Press(c.key);
        ASSERT_TRUE(RunForm(2)) << c.key;
        EXPECT_EQ(ctx.CurrentField, 2) << c.key;
        EXPECT_EQ(ctx.KeyCode, c.code) << c.key;
        EXPECT_EQ(fields[1].Value, "7") << c.key;
    }
    // Shift-Tab and Up move inside the form; the next edit returns.
    for (const char* key : {"Shift-Tab", "Up"}) {
        sys.Press(key);
        EXPECT_FALSE(RunForm(2)) << key;
        EXPECT_EQ(EditedField(), 1) << key;
        sys.Press(key).Press("Enter");
        ASSERT_TRUE(RunForm(2)) << key;
        EXPECT_EQ(ctx.CurrentField, 1) << key;
    }
    // A click outside the field returns too, leaving the click to the caller.
    sys.Click(20, 70);
    ASSERT_TRUE(RunForm(2));
    EXPECT_EQ(ctx.CurrentField, 2);
    EXPECT_EQ(ctx.KeyCode, 70);
    EXPECT_EQ(ctx.KeyChar, 20);
}

TEST_F(FormInputTest, ReturnOnEntryFieldReturnsWhenReachedMovingForward) {
    fields[1].Mode = ReturnOnEntry;
    sys.Press("Enter");
    ASSERT_TRUE(RunForm(1));
    EXPECT_EQ(ctx.CurrentField, 2);
    // Reached moving back it is edited like any other.
    sys.Press("Shift-Tab");
    EXPECT_FALSE(RunForm(3));
    EXPECT_EQ(EditedField(), 2);
}

TEST_F(FormInputTest, ClickingAFieldMakesItCurrentAndTheFirstKeyReplacesIt) {
    fields[0].Value = "111";
    fields[1].Value = "222";
    sys.Click(6, 21).Type("9").Press("Esc");
    ASSERT_TRUE(RunForm(1));
    EXPECT_EQ(ctx.CurrentField, 2);
    EXPECT_EQ(fields[0].Value, "111");
    EXPECT_EQ(fields[1].Value, "9");
}

TEST_F(FormInputTest, ClicksOffTheFieldsDependOnTheWindow) {
    ctx.ClickOutsideExits = 1;
    ctx.Row = 4;
    ctx.LastRow = 8;
    ctx.Column = 15;
    ctx.LastColumn = 40;
    // Inside the window but on no field: ignored, still editing field 1.
    sys.Click(4, 16);
    EXPECT_FALSE(RunForm(1));
    EXPECT_EQ(EditedField(), 1);
    // Outside: the form ends with the click in the event fields. (A run cut short by the
    // script's end leaves the record as it was mid-edit.)
    ctx.ClickOutsideExits = 1;
    sys.Click(20, 70);
    ASSERT_TRUE(RunForm(1));
    EXPECT_EQ(ctx.LeftButton, 1);
    EXPECT_EQ(ctx.KeyChar, 20);
    EXPECT_EQ(ctx.ClickOutsideExits, 1);
    // Without ClickOutsideExits the window is the whole screen: nothing ends the form.
    ctx.ClickOutsideExits = 0;
    sys.Click(20, 70);
    EXPECT_FALSE(RunForm(1));
}

TEST_F(FormInputTest, AFailedCheckKeepsTheUserInTheField) {
    fields[0].Check = CheckNumberRange;
    fields[0].Low = "1";
    fields[0].High = "10";
    sys.Type("50").Press("Enter");
    EXPECT_FALSE(RunForm(1));
    EXPECT_EQ(EditedField(), 1);
    EXPECT_EQ(ErrorSounds(), 1);
    // Clicking another field does not get past it either.
    sys.Click(7, 20);
    EXPECT_FALSE(RunForm(1));
    EXPECT_EQ(EditedField(), 1);
}

TEST_F(FormInputTest, ExitKeysWaitUntilEveryStayingFieldPasses) {
    fields[2].Check = CheckNotEmpty;
    fields[1].Check = CheckNotEmpty;
    fields[1].Mode = ReturnAfterEdit;  // fields that return never hold the exit up
    fields[1].Value = "";
    sys.Press("Esc");
    EXPECT_FALSE(RunForm(1));
    EXPECT_EQ(EditedField(), 3);
    EXPECT_EQ(ErrorSounds(), 1);
    sys.Press("Esc").Type("1").Press("Esc");
    ASSERT_TRUE(RunForm(1));
    EXPECT_EQ(ctx.CurrentField, 3);
    EXPECT_EQ(fields[2].Value, "1");
}

TEST(FieldPasses, Rules) {
    struct Case {
        int16_t check;
        const char* value;
        const char* low;
        const char* high;
        bool passes;
    } cases[] = {
        {CheckNone, "", "", "", true},
        {CheckNotEmpty, "", "", "", false},
        {CheckNotEmpty, " x", "", "", true},
        {CheckTextRange, "B", "A", "C", true},
        {CheckTextRange, "D", "A", "C", false},
        {CheckTextRange, "a", "A", "Z", false},  // by character codes
        {CheckNumberRange, "10", "1", "10", true},
        {CheckNumberRange, "10.5", "1", "10", false},
        {CheckNumberRange, "-3", "-5", "0", true},
        {CheckNumberRange, "7.5%", "0", "8", true},
    };
    for (const Case& c : cases) {
        FormField field;
        field.Row = 5;
        field.Column = 5;
        field.Check = c.check;
        field.Value = c.value;
        field.Low = c.low;
        field.High = c.high;
        EXPECT_EQ(FieldPasses(field), c.passes) << c.check << " '" << c.value << "'";
        field.Row = 0;
        field.Column = 0;
        EXPECT_TRUE(FieldPasses(field)) << "a hidden field always passes";
    }
}

// Up and Down go to the nearest row with a field: the one under the current field's
// columns, else the nearest column.
TEST_F(FormInputTest, RowSearchFindsTheFieldAboveOrBelow) {
    fields = {};
    const int16_t places[][2] = {{5, 10}, {5, 40}, {8, 12}, {8, 45}, {12, 30}};
    for (const auto& place : places) {
        FormField field;
        field.Row = place[0];
        field.Column = place[1];
        field.Mask = "#####";
        fields.push_back(field);
    }
    struct Case {
        int start;
        const char* key;
        int current;
    } cases[] = {
        {1, "Down", 3}, {2, "Down", 4}, {3, "Up", 1}, {4, "Up", 2},
        {3, "Down", 5}, {5, "Down", 2}, {1, "Up", 5},
    };
    for (const Case& c : cases) {
        sys.Press(c.key).Press("Esc");
        ASSERT_TRUE(RunForm(c.start));
        EXPECT_EQ(ctx.CurrentField, c.current) << c.start << ' ' << c.key;
    }
}

TEST_F(FormInputTest, AFormWithNothingToEditStillLetsTheUserLeave) {
    for (FormField& field : fields) {
        field.Mask = "";
    }
    sys.Press("Enter").Press("x").Press("Esc");
    ASSERT_TRUE(RunForm(1));
    EXPECT_EQ(ctx.KeyCode, ScanEsc);
    fields.clear();
    sys.Click(3, 3, true);
    ASSERT_TRUE(RunForm(1));
    EXPECT_EQ(ctx.KeyChar, 27);
}

}  // namespace
}  // namespace zentavo
