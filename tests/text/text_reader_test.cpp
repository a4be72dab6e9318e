/*
 * Tests the text reader that pulls numbers, fixed counts of characters and whole lines out of a
 * string, along with rounding and the default folders. A reader is built over the whole text and
 * each call consumes from where the last one stopped, so the order of calls in a test is the order
 * of the fields read. The folder tests set and unset real environment variables, so they change
 * the process environment for whatever runs after them.
 */
#include "platform/text/errors.h"
#include "platform/text/folders.h"
#include "platform/text/rounding.h"
#include "platform/text/text_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace pellix {
namespace {

TEST(TextReader, NumbersAreSeparatedByBlanksTabsAndLineEnds) {
  // A lone "\r" separates 4 from 5, and the empty line before " 6.25" is skipped like any other
  // blank.
  TextReader r("12\t-3 \r\n +4\r5\n\n 6.25  7");
  EXPECT_EQ(r.ReadInt(), 12);
  EXPECT_EQ(r.ReadInt(), -3);
  EXPECT_EQ(r.ReadInt(), 4);
  EXPECT_EQ(r.ReadInt(), 5);
  EXPECT_DOUBLE_EQ(r.ReadReal(), 6.25);
  EXPECT_DOUBLE_EQ(r.ReadReal(), 7.0);
  // Missing numbers at the end read as 0.
  EXPECT_EQ(r.ReadInt(), 0);
  EXPECT_DOUBLE_EQ(r.ReadReal(), 0.0);
  EXPECT_TRUE(r.AtEof());
}

TEST(TextReader, TextThatIsNoNumberIsAConversionError) {
  // "3.5" is a real, not an int, and "12x" has trailing text, so a number must fill its whole
  // field. A doubled or bare sign is also refused.
  for (const char* text : {"abc", "3.5", "12x", "--1", "+"}) {
    TextReader r(text);
    EXPECT_THROW(r.ReadInt(), ConversionError) << text;
  }
  // Words that common C conversions accept as special values ("nan", "inf", "-infinity") are
  // refused here. "1e999" overflows a double and must fail rather than read as infinity.
  for (const char* text : {"3,5", "x1.0", "1.0.0", "nan", "inf", "-infinity", "1e999"}) {
    TextReader r(text);
    EXPECT_THROW(r.ReadReal(), ConversionError) << text;
  }
}

TEST(TextReader, IgnoresTheLocale) {
  // A locale with a decimal comma must not change how "3.5" reads.
  if (std::setlocale(LC_ALL, "hu_HU.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8")) {
    TextReader r("3.5");
    EXPECT_DOUBLE_EQ(r.ReadReal(), 3.5);
  }
  // The C locale is restored so the checks below, and later tests, do not depend on which locale
  // was found.
  std::setlocale(LC_ALL, "C");
  TextReader r("3.5 1e2");
  EXPECT_DOUBLE_EQ(r.ReadReal(), 3.5);
  EXPECT_DOUBLE_EQ(r.ReadReal(), 100.0);
}

TEST(TextReader, CharactersAndLines) {
  // "\xC3\xA1" is one two-byte UTF-8 character, which lets the test tell a character count from a
  // byte count.
  TextReader r("DO   3 1 2 3 rest\r\nCS\xC3\xA1x\r\nlast");
  // Five characters are "DO" plus three blanks. ReadInt then skips the remaining blank before 3,
  // and SkipLine drops "1 2 3 rest" together with its CRLF.
  EXPECT_EQ(r.ReadChars(5), "DO   ");
  EXPECT_EQ(r.ReadInt(), 3);
  r.SkipLine();
  EXPECT_EQ(r.ReadChars(3), "CS\xC3\xA1"); // characters, not bytes
  // Only "x" is left before the CRLF, so asking for 9 returns 1 character and leaves the reader at
  // the line end.
  EXPECT_EQ(r.ReadChars(9), "x");          // stops at the line end
  EXPECT_TRUE(r.AtEol());
  r.SkipLine();
  EXPECT_EQ(r.ReadLine(), "last");
  EXPECT_TRUE(r.AtEof());
  EXPECT_TRUE(r.SeekEof());
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  // Exact halves go to the even neighbour on both sides of zero (2.5 to 2, 3.5 to 4, 0.5 to 0).
  // Values just off a half, such as 2.4999 and 2.5001, round to the nearer integer.
  const std::pair<double, long long> cases[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0},
                                                {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {99.5, 100}};
  for (const auto& [x, n] : cases)
    EXPECT_EQ(RoundHalfEven(x), n) << x;
}

// The doubled slash in PELLIX_K_FOLDER must come back as a single trailing slash.
TEST(Folders, FromTheEnvironmentWithTrailingSlash) {
  ::setenv("PELLIX_FOLDER", "/opt/pellix", 1);
  ::setenv("PELLIX_K_FOLDER", "/opt/pellix_k//", 1);
  ::unsetenv("PELLIX_HEADER_FOLDER");
  ::setenv("HOME", "/home/vsz", 1);
  EXPECT_EQ(DefaultProgramFolder(), "/opt/pellix/");
  EXPECT_EQ(DefaultClientFolder(), "/opt/pellix_k/");
  // With PELLIX_HEADER_FOLDER unset, the folder falls back to HOME plus "harnwick/".
  EXPECT_EQ(DefaultHeaderFolder(), "/home/vsz/harnwick/");
  ::unsetenv("PELLIX_FOLDER");
  EXPECT_EQ(DefaultProgramFolder(), "/home/vsz/pellix/");
}

} // namespace
} // namespace pellix
