#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "platform/headless/headless_platform.h"
#include "ui/ui_context.h"

namespace zentavo::testing {

// Base fixture of the headless screen tests: a fresh scripted platform for every test.
class ScreenTest : public ::testing::Test {
   protected:
    ScreenTest();
    ~ScreenTest() override;

    // Runs a screen routine over the script. True when the routine returned by itself,
    // false when it was still waiting for input after the script ran out.
    template <class Routine>
    bool Run(Routine&& routine) {
        try {
            std::forward<Routine>(routine)();
            return true;
        } catch (const ScriptEnded&) {
            return false;
        }
    }

    // How many times the error sound (two notes, 884 then 702, a tick each) was played.
    int ErrorSounds() const;

    HeadlessPlatform sys;
    UiContext ctx;
};

}  // namespace zentavo::testing
