#pragma once
// Byte-exact comparison with the golden files below tests/data/.
// Run a test with PELLIX_UPDATE_GOLDEN=1 to write the files anew (then review
// the difference before committing it).

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace pellix::test {

// The full path of a fixture below tests/data/.
std::string FixturePath(std::string_view relative);
std::string ReadFixture(std::string_view relative);

// Passes when actual equals the golden file's bytes; otherwise names the first
// differing byte and shows the lines around it.
::testing::AssertionResult MatchesGolden(std::string_view actual, std::string_view relative);

} // namespace pellix::test
