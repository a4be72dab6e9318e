/*
 * Tests the strengths document written into the visszaje folder from the two filed lists. Each
 * item's text is split at its slashes into a property and a band in parentheses. Each item becomes
 * a table row, and the shorter list is padded with empty rows.
 */
#include "documents/strengths_document.h"
#include "platform/text/files.h"
#include "tests/documents/documents_fixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pellix::test::docs {
namespace {

TEST(StrengthsDocument, SlashHelpers) {
  EXPECT_EQ(TextBeforeSlash("Realitásérzék/--"), "Realitásérzék");
  // TextBeforeSlash cuts at the first '/' and BandInParens takes what follows the last one, so
  // "a/b/++" gives (++).
  EXPECT_EQ(TextBeforeSlash("a/b/c"), "a");
  EXPECT_EQ(TextBeforeSlash("nincs"), "nincs");
  EXPECT_EQ(BandInParens("Realitásérzék/--"), "(--)");
  EXPECT_EQ(BandInParens("a/b/++"), "(++)");
  EXPECT_EQ(BandInParens("Intellektus/"), "()");
}

TEST(StrengthsDocument, ThreeStrengthsAndOneTickedNeedMatchTheGolden) {
  DocumentFolder f;
  StrengthLists lists;
  lists.strengths = {{"Felelősségteljesség/+", true}, {"Intellektus/++", false}, {"Szabálykövetés/++", true}};
  lists.weaknesses = {{"Realitásérzék/--", true}};
  const std::string path = WriteStrengthsHtml(SampleExamination(), lists, f.inputs);
  EXPECT_EQ(path, f.folder / "visszaje/ABC12.htm");
  EXPECT_TRUE(MatchesGolden(ReadFileBytes(path), "documents/strengths.htm"));
}

TEST(StrengthsDocument, ShorterListIsPaddedWithEmptyRows) {
  const std::string empty = "<TR><TD>&nbsp;</TD><TD>&nbsp;</TD><TD>&nbsp;</TD></TR>";
  struct Case {
    std::size_t strengths, weaknesses;
    long emptyRows;
  };
  // The number of padding rows equals the difference in list lengths: 3 and 1 give 2, and 1 and 4
  // give 3.
  for (const Case c : {Case{3, 1, 2}, Case{1, 4, 3}, Case{2, 2, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.strengths << "/" << c.weaknesses);
    DocumentFolder f;
    StrengthLists lists;
    lists.strengths.assign(c.strengths, {"Erős/+", false});
    lists.weaknesses.assign(c.weaknesses, {"Gyenge/-", false});
    const auto lines = ReadTextLines(WriteStrengthsHtml(SampleExamination(), lists, f.inputs));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), empty), c.emptyRows);
    // Bare "<TR>" lines number one per filed item, because padding rows sit on a single line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "<TR>"), static_cast<long>(c.strengths + c.weaknesses));
  }
}

TEST(StrengthsDocument, PropertiesAreEscaped) {
  DocumentFolder f;
  StrengthLists lists;
  lists.weaknesses = {{"A<B & \"C\">D/-", false}};
  const auto lines = ReadTextLines(WriteStrengthsHtml(SampleExamination(), lists, f.inputs));
  EXPECT_TRUE(HasLine(lines, "<TD>A&lt;B &amp; &quot;C&quot;&gt;D</TD>"));
  // The band is printed in its own cell after the escaped property.
  EXPECT_TRUE(HasLine(lines, "<TD>(-)</TD>"));
}

} // namespace
} // namespace pellix::test::docs
