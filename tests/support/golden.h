#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/headless/headless_platform.h"

namespace zentavo::testing {

// The whole screen as a golden dump: the 25 rows of text, each closed by '|' so trailing
// blanks show; then the same 25 rows with one letter per cell naming the cell's colour; then
// the legend of those letters, each with its attribute and the colour roles that use it.
std::string GoldenDump(const HeadlessPlatform& sys);

// Compares the screen with tests/golden/<name>.txt and, when they differ, names each
// differing line with the wanted and the shown text and marks the columns that differ.
// With ZENTAVO_UPDATE_GOLDEN=1 in the environment the file is rewritten instead.
::testing::AssertionResult MatchesGolden(const HeadlessPlatform& sys, std::string_view name);

// The lines of two dumps that differ, as MatchesGolden prints them; empty when equal.
std::string GoldenDiff(std::string_view want, std::string_view got);

}  // namespace zentavo::testing
