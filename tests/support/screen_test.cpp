#include "support/screen_test.h"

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

}  // namespace zentavo::testing
