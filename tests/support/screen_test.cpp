#include "support/screen_test.h"

namespace zentavo::testing {

ScreenTest::ScreenTest() {
    SetSys(&sys);
    Ui() = UiShared{};
    InitUiContext(ctx);
}

ScreenTest::~ScreenTest() {
    SetSys(nullptr);
}

}  // namespace zentavo::testing
