/*
 * Reads fixtures below the test data folder and compares output byte for byte with golden files,
 * or rewrites them when PELLIX_UPDATE_GOLDEN is exactly "1". On a mismatch, MatchesGolden finds
 * the first differing byte and shows up to 160 bytes of each side around it. Visible spells out
 * carriage returns, line feeds and tabs, so a CR LF against LF difference can be seen.
 */
#include "tests/support/golden.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pellix::test {
namespace {

// CR and tab become the two characters \r and \t. LF becomes \n followed by a real line break, so
// the excerpt still reads line by line.
std::string Visible(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

// Starts 80 bytes before at, or at 0 when at is smaller, and takes up to 160 bytes; substr stops
// at the end. For example, at 30 shows bytes 0 to 159, and at 500 shows bytes 420 to 579.
std::string Around(std::string_view bytes, std::size_t at) {
  const std::size_t from = at > 80 ? at - 80 : 0;
  return Visible(bytes.substr(from, 160));
}

} // namespace

std::string FixturePath(std::string_view relative) {
  return std::string(PELLIX_TEST_DATA_DIR) + "/" + std::string(relative);
}

// Returns an empty string when the file cannot be opened, so a missing fixture and an empty one
// look alike here; MatchesGolden therefore checks that the file exists first.
std::string ReadFixture(std::string_view relative) {
  std::ifstream in(FixturePath(relative), std::ios::binary);
  if (!in)
    return {};
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

::testing::AssertionResult MatchesGolden(std::string_view actual, std::string_view relative) {
  const std::string path = FixturePath(relative);
  // Only the exact value "1" switches to writing, and the test then passes whatever actual holds.
  if (const char* update = std::getenv("PELLIX_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
    return ::testing::AssertionSuccess() << "golden file written: " << path;
  }
  if (!std::filesystem::exists(path))
    return ::testing::AssertionFailure() << "golden file missing: " << path;
  const std::string expected = ReadFixture(relative);
  if (expected == actual)
    return ::testing::AssertionSuccess();
  // at stops at the first unequal byte or at the shorter length, so a golden file that is a prefix
  // of actual reports a difference at its own size.
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
    ++at;
  return ::testing::AssertionFailure()
         << "differs from " << path << " at byte " << at << " (expected " << expected.size() << " bytes, got "
         << actual.size() << ")\n--- expected near there:\n"
         << Around(expected, at) << "\n--- actual near there:\n"
         << Around(actual, at);
}

} // namespace pellix::test
