/*
 * Tests the key decoder by feeding it timed reads of raw terminal bytes, calling Expire at a final
 * time, and comparing the input items it produced with expected ones. Both sides become text:
 * Describe renders a produced item, and Expect turns a key name into that same text through
 * KeyByName. Each Case runs in a fresh decoder through Decode, so timing state never carries from
 * one case to the next. The last two tests walk the whole KeySequences table, so every entry is
 * checked both for decoding and for agreeing with the plain-character keys.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/key_table.h"

namespace zentavo {
namespace {

// Renders an item as comparable text: a negative Wheel is "wheel up" and any other value, zero
// included, is "wheel down"; a key becomes "key Scan/Char/Shift", e.g. "key 0/130/0".
std::string Describe(const InputItem& item) {
    if (item.What == InputItem::Kind::Wheel) {
        return item.Wheel < 0 ? "wheel up" : "wheel down";
    }
    if (item.What == InputItem::Kind::Mouse) {
        const MouseSample& m = item.Mouse;
        return "mouse " + std::to_string(m.Row) + "," + std::to_string(m.Column) +
               (m.Left ? " L" : "") + (m.Right ? " R" : "");
    }
    return "key " + std::to_string(item.Key.Scan) + "/" + std::to_string(item.Key.Char) + "/" +
           std::to_string(item.Key.Shift);
}

// Expected items are written as key names ("F1", "a") or "mouse ROW,COL[ L][ R]".
std::string Expect(const std::string& what) {
    // rfind(prefix, 0) == 0 is a starts-with test, so text already in Describe's form passes
    // through untouched; this is how cases expect characters that have no key name.
    if (what.rfind("mouse", 0) == 0 || what.rfind("key ", 0) == 0 || what.rfind("wheel", 0) == 0) {
        return what;
    }
    KeyEvent key;
    // An unknown name fails the test but still returns, describing a default KeyEvent, so the
    // other cases still run.
    EXPECT_TRUE(KeyByName(what, key)) << what;
    return Describe(InputItem::ForKey(key));
}

// One chunk of bytes as a single read hands it over, and the time in milliseconds at which it
// arrives.
struct Read {
    std::string Bytes;
    long long AtMs;
};

// A named scenario: its reads are fed in order, then Expire runs at EndMs and the items must equal
// Expected, in order.
struct Case {
    const char* Name;
    std::vector<Read> Reads;
    long long EndMs;  // Expire is called at this time after the last read
    std::vector<std::string> Expected;
};

// Feeds every read to one decoder, collecting items in arrival order; utf8 false selects the
// single-byte path checked by the Latin-1 test.
std::vector<std::string> Decode(const std::vector<Read>& reads, long long endMs, bool utf8 = true) {
    KeyDecoder decoder;
    decoder.SetUtf8(utf8);
    std::vector<InputItem> items;
    for (const Read& read : reads) {
        decoder.Feed(read.Bytes, read.AtMs, items);
    }
    // Without this call a lone Esc, a partial sequence or an unfinished character would stay
    // pending and never reach the item list.
    decoder.Expire(endMs, items);
    std::vector<std::string> described;
    for (const InputItem& item : items) {
        described.push_back(Describe(item));
    }
    return described;
}

// Builds a legacy mouse report: Esc [ M followed by code, column and row, each plus 32; X10(0, 10,
// 5) gives bytes 32, 42, 37, which Describe prints row first as "mouse 5,10 L".
std::string X10(int code, int col, int row) {
    return std::string("\x1b[M") + static_cast<char>(32 + code) + static_cast<char>(32 + col) +
           static_cast<char>(32 + row);
}

// Expected names are converted before decoding, so an unknown name is reported against its own
// case; the case name is attached to any mismatch.
void Check(const std::vector<Case>& cases, bool utf8 = true) {
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (const std::string& e : c.Expected) {
            expected.push_back(Expect(e));
        }
        EXPECT_EQ(Decode(c.Reads, c.EndMs, utf8), expected) << c.Name;
    }
}

// With an Esc read at 0, ending at 24 yields nothing and ending at 25 yields Esc, so these cases
// put the Esc wait between 24 and 25 ms; bytes that are already read keep it a prefix whatever the
// clock says.
TEST(KeyDecoder, EscapeTiming) {
    Check({
        {"Esc, not long enough, then the rest of a sequence",
         {{"\x1b", 0}, {"[A", 10}},
         10,
         {"Up"}},
        {"Esc, not long enough, nothing more yet", {{"\x1b", 0}}, 24, {}},
        {"Esc, long enough", {{"\x1b", 0}}, 25, {"Esc"}},
        // An empty read is the reader finding the terminal quiet.
        {"Esc, quiet for the wait, then a letter",
         {{"\x1b", 0}, {"", 25}, {"f", 40}},
         40,
         {"Esc", "f"}},
        // The program was busy: the rest had been waiting to be read all along.
        {"Esc, then the rest of a sequence read much later",
         {{"\x1b", 0}, {"[6~", 500}},
         500,
         {"PgDn"}},
        {"the rest of a sequence after its Esc was settled is dropped, not typed",
         {{"\x1b", 0}, {"", 25}, {"[6~", 40}, {"x", 50}},
         50,
         {"Esc", "x"}},
        {"a bracket typed well after a settled Esc is a bracket",
         {{"\x1b", 0}, {"", 25}, {"[", 400}},
         400,
         {"Esc", "["}},
        {"Alt-F: Esc and f together",
         {{"\x1b"
           "f",
           0}},
         100,
         {"Alt-F"}},
        {"Alt-F: f within the wait", {{"\x1b", 0}, {"F", 5}}, 100, {"Alt-F"}},
        {"Esc pressed twice", {{"\x1b\x1b", 0}}, 30, {"Esc", "Esc"}},
        {"Esc before a sequence in one read", {{"\x1b\x1b[B", 0}}, 30, {"Esc", "Down"}},
    });
}

// Every case is one read ending at time 0, so only sequences complete within the read can yield
// keys, and no timeout ever settles a pending Esc.
TEST(KeyDecoder, KeysTheScreensUse) {
    Check({
        {"Enter, keypad Enter, and the line feed some keypads send",
         {{"\r\x1bOM\n", 0}},
         0,
         {"Enter", "KeypadEnter", "Enter"}},
        {"Backspace as DEL and as Ctrl-H", {{"\x7f\x08", 0}}, 0, {"Backspace", "Backspace"}},
        {"Tab and Shift-Tab, xterm and Linux console",
         {{"\t\x1b[Z\x1b\t", 0}},
         0,
         {"Tab", "Shift-Tab", "Shift-Tab"}},
        {"F1 in three forms, F5 and F10",
         {{"\x1bOP\x1b[11~\x1b[[A\x1b[15~\x1b[21~", 0}},
         0,
         {"F1", "F1", "F1", "F5", "F10"}},
        {"cursor keys, both modes",
         {{"\x1b[A\x1bOB\x1b[C\x1bOD", 0}},
         0,
         {"Up", "Down", "Right", "Left"}},
        {"Home and End forms",
         {{"\x1b[H\x1bOH\x1b[1~\x1b[7~\x1b[F\x1bOF\x1b[4~\x1b[8~", 0}},
         0,
         {"Home", "Home", "Home", "Home", "End", "End", "End", "End"}},
        {"editing block", {{"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", 0}}, 0, {"Ins", "Del", "PgUp", "PgDn"}},
        {"Ctrl cursor keys as tmux sends them",
         {{"\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~", 0}},
         0,
         {"Ctrl-Left", "Ctrl-Right", "Ctrl-Home", "Ctrl-End", "Ctrl-PgUp", "Ctrl-PgDn"}},
        {"Ctrl-letters with their letter's scan code", {{"\x01\x19", 0}}, 0, {"Ctrl-A", "Ctrl-Y"}},
        {"printable characters", {{"aZ5 ", 0}}, 0, {"a", "Z", "5", "Space"}},
        {"a NUL byte is no key", {{std::string("\0", 1), 0}}, 0, {}},
    });
}

// In each broken case the bad sequence vanishes as a whole and only the byte after it survives; an
// Esc or a control byte inside a sequence starts over and is decoded itself.
TEST(KeyDecoder, SplitAndBrokenSequences) {
    Check({
        {"sequence split over two reads", {{"\x1b[1;", 0}, {"5D", 3}}, 3, {"Ctrl-Left"}},
        {"split after the Esc", {{"\x1b", 0}, {"OP", 1}}, 1, {"F1"}},
        {"unknown CSI dropped whole", {{"\x1b[99~x", 0}}, 0, {"x"}},
        {"unknown modifier dropped whole", {{"\x1b[1;9Dq", 0}}, 0, {"q"}},
        {"unknown SS3 dropped whole", {{"\x1bOzq", 0}}, 0, {"q"}},
        {"unknown Esc-punctuation dropped",
         {{"\x1b"
           "1q",
           0}},
         0,
         {"q"}},
        {"Esc inside a sequence breaks it off", {{"\x1b[1;\x1b[B", 0}}, 0, {"Down"}},
        {"control byte inside a sequence", {{"\x1b[1\r", 0}}, 0, {"Enter"}},
        {"unfinished sequence times out silently", {{"\x1b[1;5", 0}}, 200, {}},
        {"over-long sequence dropped", {{"\x1b[" + std::string(40, '1') + "Aq", 0}}, 0, {"q"}},
        {"paste end marker outside a paste", {{"\x1b[201~", 0}}, 0, {}},
    });
}

// Characters here have no key names, so the raw "key 0/Char/0" form is expected, with Char being
// the code page 437 code and the scan code 0.
TEST(KeyDecoder, Utf8Input) {
    Check({
        {"accented letter to code page 437", {{"\xC3\xA9", 0}}, 0, {"key 0/130/0"}},
        {"box drawing character", {{"\xE2\x94\x80", 0}}, 0, {"key 0/196/0"}},
        {"smiley is character 1, not Ctrl-A", {{"\xE2\x98\xBA", 0}}, 0, {"key 0/1/0"}},
        {"split over two reads", {{"\xC3", 0}, {"\xA9", 5}}, 5, {"key 0/130/0"}},
        {"no code page 437 glyph: dropped",
         {{"\xE2\x82\xAC"
           "a",
           0}},
         0,
         {"a"}},
        {"truncated by a plain byte", {{"\xC3(", 0}}, 0, {"("}},
        {"stray continuation and bad leads",
         {{"\x80\xFF\xC0\xAF"
           "b",
           0}},
         0,
         {"b"}},
        {"overlong three-byte form",
         {{"\xE0\x80\x80"
           "c",
           0}},
         0,
         {"c"}},
        {"surrogate",
         {{"\xED\xA0\x80"
           "d",
           0}},
         0,
         {"d"}},
        {"past U+10FFFF",
         {{"\xF4\x90\x80\x80"
           "e",
           0}},
         0,
         {"e"}},
        {"unfinished character times out", {{"\xE2\x94", 0}}, 200, {}},
        {"Alt with a non-ASCII character dropped whole",
         {{"\x1b\xC3\xA9"
           "f",
           0}},
         0,
         {"f"}},
    });
}

// With UTF-8 off, the single byte is taken as Latin-1 and gives the same code page character as
// the two-byte UTF-8 form in the test above.
TEST(KeyDecoder, Latin1WhenTheLocaleIsNotUtf8) {
    Check({{"e acute", {{"\xE9", 0}}, 0, {"key 0/130/0"}}}, false);
}

// SGR reports are Esc [ < code;column;row, ending in M for a press or motion and m for a release;
// the expected text lists the row first, then the column.
TEST(KeyDecoder, MouseReports) {
    Check({
        {"SGR press, drag, release",
         {{"\x1b[<0;10;5M\x1b[<32;11;6M\x1b[<0;11;6m", 0}},
         0,
         {"mouse 5,10 L", "mouse 6,11 L", "mouse 6,11"}},
        {"SGR right button",
         {{"\x1b[<2;80;25M\x1b[<2;80;25m", 0}},
         0,
         {"mouse 25,80 R", "mouse 25,80"}},
        {"X10 press, drag, release",
         {{X10(0, 10, 5) + X10(32, 12, 5) + X10(3, 12, 5), 0}},
         0,
         {"mouse 5,10 L", "mouse 5,12 L", "mouse 5,12"}},
        {"X10 split over reads", {{"\x1b[M", 0}, {X10(2, 1, 1).substr(3), 2}}, 2, {"mouse 1,1 R"}},
        {"press outside 80 x 25 ignored",
         {{"\x1b[<0;81;5M\x1b[<0;10;26M" + X10(0, 90, 3), 0}},
         0,
         {}},
        {"drag outside ignored, release outside still releases",
         {{"\x1b[<0;10;5M\x1b[<32;90;30M\x1b[<0;90;30m", 0}},
         0,
         {"mouse 5,10 L", "mouse 5,10"}},
        {"motion with no button and middle button ignored",
         {{"\x1b[<35;3;3M\x1b[<1;3;3M", 0}},
         0,
         {}},
        // Buttons 64 and 65, also with Ctrl (16); 66 and 67 (sideways) and releases are not
        // read; a notch between press and release leaves the button held.
        {"wheel, SGR and X10",
         {{"\x1b[<64;3;3M\x1b[<65;3;3M\x1b[<80;3;3M\x1b[<66;3;3M\x1b[<64;3;3m" + X10(64, 3, 3) +
               X10(65, 3, 3),
           0}},
         0,
         {"wheel up", "wheel down", "wheel up", "wheel up", "wheel down"}},
        {"wheel during a held button",
         {{"\x1b[<0;5;5M\x1b[<65;5;5M\x1b[<0;5;5m", 0}},
         0,
         {"mouse 5,5 L", "wheel down", "mouse 5,5"}},
        {"release with nothing held is nothing", {{"\x1b[<0;3;3m" + X10(3, 3, 3), 0}}, 0, {}},
        {"malformed SGR report dropped", {{"\x1b[<0;3M\x1b[<0;;3Mz", 0}}, 0, {"z"}},
        {"control byte inside an X10 report", {{"\x1b[M\x01z", 0}}, 0, {"Ctrl-A", "z"}},
    });
}

// Inside a paste the decoder yields plain characters only: line breaks and tabs become Space, and
// escape bytes are taken literally, so only the end marker ends the paste.
TEST(KeyDecoder, BracketedPaste) {
    Check({
        {"line breaks and tabs become blanks, Enter after the paste is Enter",
         {{"\x1b[200~ab\r\nc\nd\te\x1b[201~\r", 0}},
         0,
         {"a", "b", "Space", "c", "Space", "d", "Space", "e", "Enter"}},
        {"escape sequences inside the paste are not keys",
         {{"\x1b[200~\x1b[Aq\x1b[201~", 0}},
         0,
         {"[", "A", "q"}},
        {"end marker split over reads",
         {{"\x1b[200~x\x1b[20", 0}, {"1~\x1b[B", 1}},
         1,
         {"x", "Down"}},
        {"paste without an end marker ends after a silence",
         {{"\x1b[200~a", 0}, {"", 1000}, {"\x1b", 1500}},
         1530,
         {"a", "Esc"}},
        {"UTF-8 inside a paste", {{"\x1b[200~\xC3\xA9\x1b[201~", 0}}, 0, {"key 0/130/0"}},
    });
}

// WaitMs gives the milliseconds until something pending settles, or -1 when nothing is pending.
TEST(KeyDecoder, WaitMsSaysWhenSomethingSettles) {
    KeyDecoder decoder;
    std::vector<InputItem> items;
    EXPECT_EQ(decoder.WaitMs(0), -1);
    decoder.Feed("\x1b", 100, items);
    // The Esc arrived at 100, so at 110 ten of its wait have passed.
    EXPECT_EQ(decoder.WaitMs(110), KeyDecoder::EscWaitMs - 10);
    decoder.Feed("[", 110, items);
    // The "[" came at 110, yet 10 is still taken off: the sequence wait is counted from the Esc at
    // 100, not from the latest read.
    EXPECT_EQ(decoder.WaitMs(110), KeyDecoder::SequenceWaitMs - 10);
    // At exactly 100 + SequenceWaitMs the unfinished "Esc [" is dropped silently, with no Esc or
    // "[" item left behind.
    decoder.Expire(100 + KeyDecoder::SequenceWaitMs, items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(decoder.WaitMs(400), -1);
}

// Each table entry, fed alone as one read, must yield exactly its own key; the failure message
// drops the leading byte of the sequence.
TEST(KeyTable, EveryEntryDecodesToItsKey) {
    for (const KeySequence& entry : KeySequences()) {
        std::vector<std::string> expected = {Describe(InputItem::ForKey(entry.Key))};
        EXPECT_EQ(Decode({{std::string(entry.Bytes), 0}}, 0), expected)
            << "sequence " << entry.Bytes.substr(1);
        EXPECT_TRUE(IsDecodableKey(entry.Key));
    }
}

// Entries whose Char is printable ASCII other than space must equal the key that plain character
// gives, so keypad digits and symbols act like the main keyboard.
TEST(KeyTable, KeypadCharactersMatchTheMainKeyboard) {
    for (const KeySequence& entry : KeySequences()) {
        if (entry.Key.Char > ' ' && entry.Key.Char < 127) {
            EXPECT_EQ(entry.Key, KeyForChar(entry.Key.Char)) << entry.Bytes.substr(1);
        }
    }
}

}  // namespace
}  // namespace zentavo
