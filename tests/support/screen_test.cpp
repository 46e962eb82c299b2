#include "support/screen_test.h"

namespace zentavo::testing {

ScreenTest::ScreenTest() {
    SetSys(&sys);
}

ScreenTest::~ScreenTest() {
    SetSys(nullptr);
}

}  // namespace zentavo::testing
