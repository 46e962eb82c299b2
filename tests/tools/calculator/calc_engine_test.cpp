#include "tools/calculator/calc_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/calculator/calc_test_support.h"

namespace zentavo {
namespace {

using testing::CalcDriver;
using testing::OnTape;

// A display text: right-aligned in 16 characters, the last one the sign column.
std::string Shown16(const std::string& text) {
    return std::string(16 - text.size(), ' ') + text;
}

struct KeysCase {
    const char* keys;
    const char* shown;  // the display without blanks
    int sounds;
};

void ExpectAll(const std::vector<KeysCase>& cases) {
    for (const auto& c : cases) {
        CalcDriver calc;
        calc.Type(c.keys);
        EXPECT_EQ(calc.Shown(), c.shown) << "keys \"" << c.keys << '"';
        EXPECT_EQ(calc.State.Display.size(), 16u) << "keys \"" << c.keys << '"';
        EXPECT_EQ(calc.Sounds, c.sounds) << "keys \"" << c.keys << '"';
    }
}

TEST(CalcEngine, ChainArithmeticWithoutPrecedence) {
    ExpectAll({
        {"5+3=", "8", 0},
        {"5+3*2=", "30", 0},  // 5 loads the total, 3 * multiplies it, = applies * with 2
        {"5+3*", "15", 0},
        {"5-3=", "2", 0},
        {"8/2-", "6", 0},  // each operator applies itself: 8 - 2
        {"5+3+", "8", 0},
        {"5+3++", "11", 0},  // the repeated + adds the last operand again
        {"5+3++=", "11", 0},
        {"5+=", "5", 0},
        {"5=", "5", 0},        // = with no operator yet adds the entry
        {"5+3=2+1=", "3", 0},  // a digit after = starts afresh
        {"5+3=+1=", "9", 0},   // an operator after = continues with the total
        {"5+3=Z5*3=", "15", 0},
        {"200+10%=", "220", 0},
        {"200-10%=", "180", 0},
        {"200+10%", "20", 0},
        {"0N", "0", 0},  // a negated zero shows no sign
        {"3*0N=", "0", 0},
    });
}

TEST(CalcEngine, DecimalEntryLimits) {
    ExpectAll({
        {"123456789012345", "12345678901234", 1},  // the 15th character
        {"1.12345678", "1.1234567", 1},            // the 8th decimal
        {"12.50", "12.50", 0},
        {"12.", "12.", 0},
        {".5", "0.5", 0},
        {"1.2.", "1.2", 1},
        {"5N", "5-", 0},
        {"5N6", "56-", 0},
        {"123\b", "12", 0},
        {"1\b\b", "0", 1},  // Backspace on an empty entry
        // A recalled 3.333333333333333D-10: Backspace clears it rather than cut its exponent
        // (which made it 0.333).
        {"1/3000000000=S1ZR1\b", "0", 0},
        {"A", "0", 1},  // hex digits outside hex mode
        {"G", "0", 1},
        {"5X", "0", 0},
        {"5+7X", "0", 0},  // the display shows the cleared entry, not the total
        {"5+7X=", "5", 0},
    });
}

TEST(CalcEngine, DisplayFormsOfTotals) {
    ExpectAll({
        {"1/3=", "0.3333333", 0},
        {"1/3000=", "0.0003333333333", 0},
        {"10/4=", "2.5", 0},
        {"5N=", "5-", 0},
        // Fifteen significant digits keep the whole part and give up decimals.
        {"100000000/3=", "33333333.333333", 0},
        {"123456789012/7=", "17636684144.571", 0},
    });
}

TEST(CalcEngine, DivisionByZeroAndOverflowResetTheTotal) {
    ExpectAll({
        {"10/0=", "0", 0},
        {"99999999999999+10*", "999999999999990", 0},
        {"99999999999999+11*", "0", 0},
        {"99999999999999+11*2+3=", "5", 0},  // the calculator goes on normally
    });

    CalcDriver divide;
    divide.Type("10/0=");
    EXPECT_EQ(divide.Printed,
              (std::vector<std::string>{Shown16("10 ") + " /", "0 =", "** Div by Zero **",
                                        Shown16("0 ") + " T", ""}));
    EXPECT_EQ(divide.State.Accumulator, 0.0);

    CalcDriver overflow;
    overflow.Type("7S1X99999999999999+11*");
    EXPECT_EQ(overflow.Printed.back(), "** Overflow Error **");
    EXPECT_EQ(overflow.State.Accumulator, 0.0);
    EXPECT_EQ(overflow.State.EntryText, "");
    EXPECT_EQ(overflow.State.Memory[1], 7.0);  // memories survive an overflow

    // A percentage beyond the limit is an overflow, not a "%" display.
    CalcDriver percent;
    percent.Type("99999999999999+10*99999999999999%");
    EXPECT_EQ(percent.Printed.back(), "** Overflow Error **");
    EXPECT_EQ(percent.Shown(), "0");
}

TEST(CalcEngine, TapeOfATotal) {
    CalcDriver calc;
    calc.Type("5+3=");
    EXPECT_EQ(calc.Printed, (std::vector<std::string>{Shown16("5 ") + " +", Shown16("3 ") + " =",
                                                      Shown16("8 ") + " T", ""}));
    // Newest line just above the slot row 14, which stays blank.
    const auto& tape = calc.State.TapeLines;
    ASSERT_EQ(tape.size(), 15u);
    EXPECT_EQ(tape[10], OnTape("5  +"));
    EXPECT_EQ(tape[11], OnTape("3  ="));
    EXPECT_EQ(tape[12], OnTape("8  T"));
    EXPECT_EQ(tape[13], OnTape(""));
    EXPECT_EQ(tape[14], OnTape(""));
    EXPECT_EQ(calc.State.TapeTop, 9);
}

TEST(CalcEngine, TapeLinesForEntriesWithoutValue) {
    CalcDriver calc;
    calc.Type("5+=");  // no entry: only "=" shows
    EXPECT_EQ(calc.Printed[1], " =");
    calc.Type("Z0.00=");  // a zero entry is printed as typed
    EXPECT_EQ(calc.Printed.back(), "");
    EXPECT_EQ(calc.Printed[calc.Printed.size() - 3], "0.00 =");
    calc.Type("Z%");
    EXPECT_EQ(calc.Printed.back(), std::string(16, ' ') + "%");
    calc.Type("Z5N+");  // the sign sits in the display's last column
    EXPECT_EQ(calc.Printed.back(), Shown16("5-") + " +");
}

TEST(CalcEngine, PaperGrowsToTheTopThenScrolls) {
    CalcDriver calc;
    for (int i = 1; i <= 13; ++i) calc.Type(std::to_string(i) + "+");
    EXPECT_EQ(calc.State.TapeTop, 0);
    EXPECT_EQ(calc.State.TapeLines[1], OnTape("1  +"));
    EXPECT_EQ(calc.State.TapeLines[13], OnTape("13  +"));
    EXPECT_EQ(calc.State.TapeLines[14], OnTape(""));
    calc.Type("14+");
    EXPECT_EQ(calc.State.TapeTop, 0);
    EXPECT_EQ(calc.State.TapeLines[1], OnTape("2  +"));
    EXPECT_EQ(calc.State.TapeLines[13], OnTape("14  +"));
}

TEST(CalcEngine, ZeroClearsTotalsAndTapeButKeepsMemoriesAndModes) {
    CalcDriver calc;
    calc.Type("5S2T7+3+Z");
    EXPECT_TRUE(calc.Last.TapeCleared);
    EXPECT_EQ(calc.State.TapeTop, 13);
    for (const auto& line : calc.State.TapeLines) EXPECT_EQ(line, "");
    EXPECT_EQ(calc.State.Memory[2], 5.0);
    EXPECT_TRUE(calc.State.HexMode);
    // New paper shows only new lines, never the torn-off ones.
    calc.Type("1+");
    EXPECT_EQ(calc.State.TapeLines[12], OnTape(""));
    EXPECT_EQ(calc.State.TapeLines[13], OnTape("1  +"));
    calc.Type("2=");
    EXPECT_EQ(calc.Shown(), "3");  // Z began a new calculation: 1 loaded the total
}

TEST(CalcEngine, DollarEntry) {
    ExpectAll({
        {"$5", "0.05", 0},
        {"$123", "1.23", 0},
        {"$123.45", "123.45", 0},
        {"$123.456", "1234.56", 0},  // past the cents, digits shift in again
        {"$123\b", "0.12", 0},
        {"$340\b", "0.34", 0},    // 3.40 is 3.3999999999999995 after cash entry
        {"$3\b", "0.00", 0},      // below a cent becomes 0
        {"$123N\b", "0.12-", 0},  // a negative entry keeps its sign
        {"$1.2.", "1.20", 1},
        {"$1.+.", "0.00", 0},  // an operator ends the stage: "." is taken again
        {"$.5", "0.50", 0},
        {"$1234.5", "1234.50", 0},
        {"$12+34=", "0.46", 0},
        {"$A", "0.00", 1},
    });
    // "." at or above the dollar limit is refused.
    CalcDriver below;
    below.Type("9999999999999$.");
    EXPECT_EQ(below.Sounds, 0);
    EXPECT_EQ(below.Shown(), "%99999999900.00");
    CalcDriver at;
    at.Type("99999999999999$.");
    EXPECT_EQ(at.Sounds, 1);
}

TEST(CalcEngine, DollarDisplayOfAWideTotal) {
    CalcDriver calc;
    calc.Type("9999999999999=$");
    EXPECT_EQ(calc.State.Display.size(), 16u);
    EXPECT_EQ(calc.State.Display, "%99999999999.00 ");
}

TEST(CalcEngine, HexMode) {
    ExpectAll({
        {"TFF", "FF", 0},
        {"Tff", "FF", 0},
        {"1N=T", "FFFF", 0},
        {"255T", "FF", 0},
        {"70000N=T", "FFFEEE90", 0},
        {"TFFFFFFFF", "FFFFFFFF", 0},
        {"TFF\b", "F", 0},
        {"T.", "0", 1},
        {"T5%", "5", 1},
        {"TG", "0", 1},
        {"TA+B=", "15", 0},
        {"7/2=T", "4", 0},      // shown rounded, halves to even
        {"7/2=TT", "4", 0},     // leaving hex keeps the whole number it showed
        {"7/2=TT+1=", "5", 0},  // and that is the total kept
        {"T1N=I+1=", "0", 0},   // I does nothing in hex mode
    });
}

TEST(CalcEngine, HexOverflow) {
    CalcDriver typed;
    typed.Type("T500000000");  // nine hex digits: beyond 32 bits
    EXPECT_EQ(typed.Shown(), "0");
    EXPECT_EQ(typed.Printed.back(), "** Overflow Error **");
    EXPECT_EQ(typed.State.EntryValue, 0.0);

    CalcDriver total;
    total.Type("5000000000+T");
    EXPECT_EQ(total.Shown(), "0");
    EXPECT_EQ(total.Printed.back(), "** Overflow Error **");
    EXPECT_EQ(total.State.Accumulator, 0.0);
    // The line hex cannot show stays in decimal and still reads as decimal afterwards.
    EXPECT_EQ(total.State.TapeLines[12], OnTape("5000000000  +"));
    total.Type("T");
    EXPECT_EQ(total.State.TapeLines[12], OnTape("5000000000  +"));
}

TEST(CalcEngine, ModeTogglesRewriteTheTape) {
    CalcDriver calc;
    calc.Type("255+70000N+1.5+T");
    EXPECT_EQ(calc.Shown(), "FFFEEF90");  // 255 - 70000 + 1.5 rounds to -69744 (even)
    EXPECT_EQ(calc.State.TapeLines[11], OnTape("FF  +"));
    EXPECT_EQ(calc.State.TapeLines[12], OnTape("FFFEEE90  +"));
    EXPECT_EQ(calc.State.TapeLines[13], OnTape("2  +"));  // 1.5 rounds to even
    calc.Type("T");
    EXPECT_EQ(calc.State.TapeLines[11], OnTape("255  +"));
    EXPECT_EQ(calc.State.TapeLines[12], OnTape("70000- +"));
    EXPECT_EQ(calc.State.TapeLines[13], OnTape("2  +"));
    calc.Type("$");
    EXPECT_EQ(calc.State.TapeLines[11], OnTape("255.00  +"));
    EXPECT_EQ(calc.State.TapeLines[12], OnTape("70000.00- +"));
    EXPECT_TRUE(calc.Last.TapeReformatted);
    // Leaving hex, the tape and the display agree on every total, even where the hex text
    // alone could stand for two numbers (FFFF is -1 or 65535) or was rounded.
    struct Case {
        const char* keys;
        const char* tapeTotal;  // the line of the total
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{
             {"1N+TT", "1- +", "1-"},
             {"65535+TT", "65535  +", "65535"},
             {"3000000000+TT", "3000000000  +", "3000000000"},
             {"7/2=TT", "4  T", "4"},
             {"5/2N=TT", "2- T", "2-"},
         }) {
        CalcDriver back;
        back.Type(c.keys);
        const auto& tape = back.State.TapeLines;
        EXPECT_EQ(back.Shown(), c.shown) << c.keys;
        EXPECT_NE(std::find(tape.begin(), tape.end(), OnTape(c.tapeTotal)), tape.end()) << c.keys;
    }
    // Lines of no value and messages stay as printed.
    CalcDriver messages;
    messages.Type("1/0=T");
    EXPECT_EQ(messages.State.TapeLines[11], OnTape("** Div by Zero **"));
    EXPECT_EQ(messages.State.TapeLines[10], OnTape("0 ="));
}

TEST(CalcEngine, IntegerNegative) {
    ExpectAll({
        {"1NI", "65535", 0},
        {"65535I", "1-", 0},
        {"40000I", "25536-", 0},
        {"0I", "0", 0},
        {"70000I", "70000", 0},
        {"32768NI", "32768", 0},
        {"32769NI", "32769-", 0},
        {"1N=I", "65535", 0},
        {"1N=I+1=", "65536", 0},  // the total itself was converted
        {"1NI+1=", "65536", 0},   // so was the entry on the display
    });
    CalcDriver calc;
    calc.Type("1N+65535+I");
    EXPECT_EQ(calc.State.TapeLines[12], OnTape("65535  +"));
    EXPECT_EQ(calc.State.TapeLines[13], OnTape("1- +"));
}

TEST(CalcEngine, MemoriesStoreAndRecall) {
    ExpectAll({
        {"7S3ZR3", "7", 0},
        {"5+3=S3ZR3", "8", 0},     // right after = the total is stored
        {"5+3=S3Z1+R3=", "9", 0},  // the recalled value is the next operand
        {"7M5ZR5", "7", 0},
        {"R4", "0", 1},  // memory 4 is 0
        {"7S3SZR3", "7", 1},
        {"7SQ", "7", 1},
        {"7RQ", "7", 1},
        {"5+3=R1", "8", 1},
        {"7s3zr3", "7", 0},
    });
    CalcDriver calc;
    calc.Type("9S1Z2+3=R1+1=");
    EXPECT_EQ(calc.Shown(), "10");  // R after = replaces the total
    calc.Type("S");
    EXPECT_EQ(calc.State.OperatorBox, 'S');
    calc.Type("D");
    EXPECT_EQ(calc.Last.Request, CalcRequest::ShowMemory);
    EXPECT_EQ(calc.State.OperatorBox, '+');
    EXPECT_EQ(calc.State.Memory[1], 9.0);
}

TEST(CalcEngine, SecondKeyOfAMemoryCommand) {
    CalcDriver calc;
    calc.Type("4*S");
    calc.Type("\x1b");  // read by the command, not an exit
    EXPECT_EQ(calc.Last.Request, CalcRequest::None);
    EXPECT_TRUE(calc.Last.ErrorSound);
    EXPECT_EQ(calc.State.OperatorBox, '*');
    calc.Type("S").Extended(ScanF5);
    EXPECT_TRUE(calc.Last.ErrorSound);
    calc.Type("R").Extended(ScanF5);
    EXPECT_FALSE(calc.Last.ErrorSound);
    EXPECT_EQ(calc.State.OperatorBox, 'R');
    EXPECT_EQ(calc.State.PendingCommand, 0);
    EXPECT_EQ(calc.Sounds, 2);
}

TEST(CalcEngine, ExitKeysFeedAndHelp) {
    CalcDriver calc;
    calc.Type("12.5N=");
    calc.Extended(ScanAltF);
    EXPECT_EQ(calc.Last.Request, CalcRequest::Close);
    EXPECT_EQ(calc.Last.TypeAhead, "-12.5");
    calc.Type("T").Extended(ScanAltF);  // always decimal
    EXPECT_EQ(calc.Last.TypeAhead, "-12.5");

    CalcDriver keys;
    keys.Type("\x1b");
    EXPECT_EQ(keys.Last.Request, CalcRequest::Close);
    keys.Type("h");
    EXPECT_EQ(keys.Last.Request, CalcRequest::ShowHelp);
    keys.Extended(ScanF5).Extended(ScanUp);
    EXPECT_EQ(keys.Last.Request, CalcRequest::None);
    EXPECT_EQ(keys.Sounds, 0);
    keys.ExitKeys = {std::string(), std::string{'\0', static_cast<char>(ScanF10)}};
    keys.Extended(ScanF10);
    EXPECT_EQ(keys.Last.Request, CalcRequest::Close);
    keys.Type("12").Extended(ScanDel);  // Del is Backspace
    EXPECT_EQ(keys.Shown(), "1");
    keys.Type("\r");
    EXPECT_EQ(keys.State.OperatorBox, '=');
}

TEST(CalcEngine, MovesStepBetweenTheLimits) {
    CalcDriver calc;
    const auto move = [&](uint8_t scan) {
        calc.Extended(scan);
        EXPECT_EQ(calc.Last.Request, CalcRequest::Move);
        return std::pair{calc.State.CalcLeft, calc.Last.ErrorSound};
    };
    EXPECT_EQ(calc.State.CalcLeft, 52);
    EXPECT_EQ(move(ScanCtrlLeft), std::pair(26, false));
    EXPECT_EQ(move(ScanCtrlLeft), std::pair(1, false));
    EXPECT_EQ(move(ScanCtrlLeft), std::pair(1, true));
    EXPECT_EQ(move(ScanCtrlRight), std::pair(27, false));
    EXPECT_EQ(move(ScanCtrlRight), std::pair(52, false));
    EXPECT_EQ(move(ScanCtrlRight), std::pair(52, true));
}

TEST(CalcEngine, ReopeningKeepsStateInTheCorner) {
    CalcDriver calc;
    EXPECT_EQ(calc.State.Display, std::string(14, ' ') + " 0");
    EXPECT_EQ(calc.State.OperatorBox, '+');
    EXPECT_EQ(calc.State.TapeTop, 13);
    calc.Type("5+3=S1").Extended(ScanCtrlLeft);
    const std::vector<std::string> tape = calc.State.TapeLines;
    PrepareCalculator(calc.State, 25, 80);
    EXPECT_EQ(calc.State.CalcLeft, 52);
    EXPECT_EQ(calc.Shown(), "8");
    EXPECT_EQ(calc.State.TapeLines, tape);
    EXPECT_EQ(calc.State.Memory[1], 8.0);
}

TEST(CalcEngine, ResultAsTheDisplayShowsIt) {
    const auto result = [](const char* keys) {
        CalcDriver calc;
        calc.Type(keys);
        return CalculatorResult(calc.State);
    };
    EXPECT_EQ(result("5+3="), "8");
    EXPECT_EQ(result("5+3=12.5"), "12.5");
    EXPECT_EQ(result("5N="), "5-");
    EXPECT_EQ(result("1N=T"), "FFFFH");
    EXPECT_EQ(result("$5"), "0.05");
}

}  // namespace
}  // namespace zentavo
