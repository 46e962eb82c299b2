/*
 * Binds the fixture's headless platform as the active system for the length of one test and counts
 * its error sounds.
 */
#include "support/screen_test.h"

#include <algorithm>
#include <vector>

#include "ui/session.h"

namespace zentavo::testing {

ScreenTest::ScreenTest() {
    SetSys(&sys);
    ResetSession();
    InitUiContext(ctx);
}

ScreenTest::~ScreenTest() {
    SetSys(nullptr);
}

int ScreenTest::ErrorSounds() const {
    const std::vector<Note> errorNotes = {{884, 1}, {702, 1}};
    // A recorded sound counts only when its notes equal both of these notes, in order.
    return static_cast<int>(std::count(sys.Sounds.begin(), sys.Sounds.end(), errorNotes));
}

}  // namespace zentavo::testing
