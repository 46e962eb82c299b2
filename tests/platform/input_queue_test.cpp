#include "platform/input_queue.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace zentavo {
namespace {

TEST(InputQueue, QuickClickIsSeenHeldOnceThenReleased) {
    InputQueue queue;
    queue.PushMouse({5, 10, true, false});
    queue.PushMouse({5, 10, false, false});
    KeyEvent key;
    EXPECT_FALSE(queue.PeekKey(key));
    EXPECT_EQ(queue.SampleMouse(), (MouseSample{5, 10, true, false}));
    EXPECT_EQ(queue.SampleMouse(), (MouseSample{5, 10, false, false}));
}

TEST(InputQueue, KeyTypedAfterClickWaitsForTheClick) {
    InputQueue queue;
    queue.PushMouse({3, 4, true, false});
    queue.PushMouse({3, 4, false, false});
    queue.PushKey(KeyForChar('5'));
    KeyEvent key;
    EXPECT_FALSE(queue.PeekKey(key));
    EXPECT_TRUE(queue.SampleMouse().Left);
    // The release is applied now; it still has to be sampled before the key shows.
    EXPECT_FALSE(queue.PeekKey(key));
    EXPECT_FALSE(queue.SampleMouse().Left);
    ASSERT_TRUE(queue.TakeKey(key));
    EXPECT_EQ(key.Char, '5');
}

// Press, a key, the release: a loop that waits for the button to come up samples the mouse
// only, so the release must reach it past the key, and the key must still be read after.
TEST(InputQueue, ReleaseBehindAKeyEndsTheHeldButtonAndTheKeyStays) {
    InputQueue queue;
    queue.PushMouse({20, 60, true, false});
    EXPECT_TRUE(queue.SampleMouse().Left);
    queue.PushKey(KeyForChar('5'));
    queue.PushMouse({20, 61, true, false});
    queue.PushKey(KeyForChar('6'));
    queue.PushMouse({20, 61, false, false});
    queue.PushMouse({3, 3, true, false});  // a later click stays behind the keys
    KeyEvent key;
    // With a key waiting and a button held, a key read gets the key...
    ASSERT_TRUE(queue.PeekKey(key));
    EXPECT_EQ(key.Char, '5');
    // ...and the mouse moves on meanwhile, one change per sample.
    EXPECT_EQ(queue.SampleMouse(), (MouseSample{20, 61, true, false}));
    EXPECT_EQ(queue.SampleMouse(), (MouseSample{20, 61, false, false}));
    EXPECT_EQ(queue.SampleMouse(), (MouseSample{20, 61, false, false}));
    std::string read;
    while (queue.TakeKey(key)) {
        read += static_cast<char>(key.Char);
    }
    EXPECT_EQ(read, "56");
    EXPECT_EQ(queue.SampleMouse(), (MouseSample{3, 3, true, false}));
}

// Ready() is what lets a wait return at once. Queued keys must not count while a button is
// held (the loops following the button would spin on them), but must count otherwise.
TEST(InputQueue, ReadyCountsKeysOnlyWhileNoButtonIsHeld) {
    InputQueue queue;
    EXPECT_FALSE(queue.Ready());
    queue.PushKey(KeyForChar('a'));
    EXPECT_TRUE(queue.Ready());
    queue.PushMouse({1, 1, true, false});
    KeyEvent key;
    queue.TakeKey(key);
    EXPECT_TRUE(queue.Ready());  // the press, not yet seen
    EXPECT_TRUE(queue.SampleMouse().Left);
    queue.PushKey(KeyForChar('b'));
    EXPECT_FALSE(queue.Ready());
    queue.PushMouse({1, 1, false, false});
    EXPECT_TRUE(queue.Ready());
}

TEST(InputQueue, MouseReportsAreDroppedWhileNoMouseIsInUse) {
    InputQueue queue;
    queue.PushMouse({5, 5, true, false});
    queue.SetMouseInUse(false);  // forgets what was queued
    queue.PushMouse({6, 6, true, false});
    queue.PushKey(ExtendedKey(ScanDown));
    KeyEvent key;
    ASSERT_TRUE(queue.TakeKey(key));
    EXPECT_EQ(key.Scan, ScanDown);
    EXPECT_TRUE(queue.Empty());
    EXPECT_FALSE(queue.ButtonHeld());
}

// A notch is read where it came among the keys, is no key itself, and goes with the mouse.
TEST(InputQueue, WheelNotchesKeepTheirPlaceAmongKeys) {
    InputQueue queue;
    queue.PushKey(KeyForChar('a'));
    queue.Push(InputItem::ForWheel(1));
    queue.PushKey(KeyForChar('b'));
    queue.Push(InputItem::ForWheel(-1));
    KeyEvent key;
    EXPECT_EQ(queue.TakeWheel(), 0);  // the key comes first
    ASSERT_TRUE(queue.TakeKey(key));
    EXPECT_FALSE(queue.PeekKey(key));  // the notch stands before b
    EXPECT_EQ(queue.TakeWheel(), 1);
    ASSERT_TRUE(queue.TakeKey(key));
    EXPECT_EQ(key.Char, 'b');
    EXPECT_EQ(queue.TakeWheel(), -1);
    EXPECT_TRUE(queue.Empty());
    queue.SetMouseInUse(false);
    queue.Push(InputItem::ForWheel(1));
    EXPECT_TRUE(queue.Empty());
}

TEST(InputQueue, TypeAheadIsReadBeforeWaitingInput) {
    InputQueue queue;
    queue.PushKey(KeyForChar('x'));
    queue.TypeAhead("12");
    KeyEvent key;
    std::string read;
    while (queue.TakeKey(key)) {
        read += static_cast<char>(key.Char);
    }
    EXPECT_EQ(read, "12x");
}

TEST(InputQueue, InsKeyTogglesInsertLock) {
    InputQueue queue;
    queue.PushKey(ExtendedKey(ScanIns));
    queue.PushKey(ExtendedKey(ScanIns));
    KeyEvent key;
    ASSERT_TRUE(queue.TakeKey(key));
    EXPECT_TRUE(queue.InsertLock());
    ASSERT_TRUE(queue.TakeKey(key));
    EXPECT_FALSE(queue.InsertLock());
}

TEST(InputQueue, MouseIsKeptInsideLimits) {
    InputQueue queue;
    queue.SetMouseLimits(2, 20, 3, 70);
    queue.PushMouse({25, 80, true, false});
    EXPECT_EQ(queue.SampleMouse(), (MouseSample{20, 70, true, false}));
}

TEST(KeyForChar, UsLayoutScanCodes) {
    struct Case {
        uint8_t ch;
        KeyEvent key;
    } cases[] = {
        {'a', {30, 'a', 0}},
        {'A', {30, 'A', ShiftLeft}},
        {'1', {2, '1', 0}},
        {'0', {11, '0', 0}},
        {'+', {13, '+', ShiftLeft}},
        {'/', {53, '/', 0}},
        {'m', {50, 'm', 0}},
        {'?', {53, '?', ShiftLeft}},
        {13, {28, 13, 0}},
        {27, {1, 27, 0}},
        {8, {14, 8, 0}},
        {25, {21, 25, ShiftCtrl}},
        {' ', {57, ' ', 0}},
        {176, {0, 176, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyForChar(c.ch), c.key) << "character " << int(c.ch);
    }
}

TEST(HeadlessPlatform, WaitingWithEmptyScriptEndsTheRun) {
    HeadlessPlatform sys;
    sys.Press("Down");
    sys.WaitForInput();
    KeyEvent key;
    ASSERT_TRUE(sys.TakeKey(key));
    EXPECT_EQ(key.Scan, ScanDown);
    EXPECT_THROW(sys.WaitForInput(), ScriptEnded);
}

TEST(HeadlessPlatform, HeldButtonWaitsLetTheClockRun) {
    HeadlessPlatform sys;
    sys.MouseDown(11, 47).Wait(100).MouseUp();
    sys.WaitForInput();
    EXPECT_TRUE(sys.SampleMouse().Left);
    double start = sys.Seconds();
    int waits = 0;
    while (sys.SampleMouse().Left) {
        sys.WaitForInput();
        ++waits;
    }
    EXPECT_NEAR(sys.Seconds() - start, 0.1, 1e-9);
    EXPECT_GE(waits, 5);
}

}  // namespace
}  // namespace zentavo
