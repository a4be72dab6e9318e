// The text profile: bar lines, bands, grid marks, the template's defaults,
// and jub.out byte for byte.

#include "core/scale_files.h"
#include "core/text_profile.h"
#include "platform/text/messages.h"
#include "platform/text/utf8.h"
#include "tests/core/scoring_fixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

namespace pellix::test {
namespace {

TEST(TextProfile, BarLinesForEveryKindOfScore) {
  const std::string fifty = "=========+=========+==========";
  struct Case {
    int t;
    std::string line;
  };
  const Case cases[] = {
      {21, "DO    21|="},  {50, "DO    50|" + fifty}, {20, "DO    20|"}, {0, "DO     0|"},
      {-25, "DO    -25|"}, {5, "DO     5|"},          {-3, "DO    -3|"},
  };
  // In these cases the bar has t minus 20 characters: 21 gives one '=' and 50 gives thirty, while
  // 20 and below, negatives included, end at the separator. The label is followed by a space and
  // the score padded to width two.
  for (const auto& c : cases)
    EXPECT_EQ(ProfileBarLine("DO   ", c.t, U'|'), c.line) << c.t;

  // 68 characters at 88, 65 from 89 to 200 (a three-character score shifts
  // the bar one place); "+" at 10, 20, 40 and 50.
  const std::string bar88 = ProfileBarLine("DO   ", 88, U'|').substr(9);
  // The slice from index 9 skips "DO   ", the space, the two digits and the separator, so it holds
  // only the bar.
  EXPECT_EQ(bar88.size(), 68u);
  for (std::size_t i = 1; i <= bar88.size(); ++i)
    EXPECT_EQ(bar88[i - 1], (i == 10 || i == 20 || i == 40 || i == 50) ? '+' : '=') << i;
  EXPECT_EQ(ProfileBarLine("DO   ", 89, U'|'), "DO    89|" + bar88.substr(0, 65));
  EXPECT_EQ(ProfileBarLine("BF2  ", 124, U'|'), "BF2   124|" + bar88.substr(0, 65));
  EXPECT_EQ(ProfileBarLine("DO   ", 200, U'|').size(), 10u + 65u);
  // Above 200 no bar is drawn at all.
  EXPECT_EQ(ProfileBarLine("DO   ", 201, U'|'), "DO    201|");
  // A label shorter than five characters is right-aligned to width five, and the passed character
  // follows the score.
  EXPECT_EQ(ProfileBarLine("DO", 50, U':'), "   DO 50:" + fifty);
}

TEST(TextProfile, BandsFromTheTemplateWithTheFirstLowerBoundAtMinus999) {
  const ProfileTemplate profile = ParseProfileTemplate(SampleTemplate());
  const std::pair<int, int> cases[] = {{-999, 1}, {-25, 1}, {0, 1},  {24, 1}, {25, 2},
                                       {54, 4},   {74, 6},  {75, 7}, {99, 7}, {124, 7}};
  for (const auto& [t, band] : cases)
    EXPECT_EQ(TabBand(profile, t), band) << t;
  // The first lower bound is -999, so anything below it lies in no band and yields 0.
  EXPECT_EQ(TabBand(profile, -1000), 0);
  EXPECT_EQ(profile.mark, U'X');
  EXPECT_EQ(profile.afterScore, U'|');
}

TEST(TextProfile, BandLinesThatAreNotTwoIntegersGiveTheDefaultsAndMissingOnesZero) {
  const std::string grid = SampleTemplate().substr(0, SampleTemplate().find("0 24"));
  const ProfileTemplate own =
      ParseProfileTemplate(grid + "5 9\r\n10 19\r\n20 29\r\n30 39\r\n40 49\r\n50 59\r\n60 99\r\n");
  // Index 0 stays 0 and index 1 is always -999, whatever the first band line says; each following
  // line supplies its first number.
  EXPECT_EQ(own.lowerBounds, (std::array<int, 8>{0, -999, 10, 20, 30, 40, 50, 60}));
  const ProfileTemplate broken = ParseProfileTemplate(grid + "5 9\r\n10 x\r\n20 29\r\n");
  // One line that is not two integers puts every bound back to the defaults 25 to 75, including
  // bounds already read from earlier lines.
  EXPECT_EQ(broken.lowerBounds, (std::array<int, 8>{0, -999, 25, 35, 45, 55, 65, 75}));
  const ProfileTemplate fraction = ParseProfileTemplate(grid + "5 9\r\n10 19.5\r\n");
  EXPECT_EQ(fraction.lowerBounds, broken.lowerBounds);
  const ProfileTemplate shortFile = ParseProfileTemplate(grid + "5 9\r\n10 19\r\n");
  // When lines are missing, the bounds read so far stand and the rest are 0.
  EXPECT_EQ(shortFile.lowerBounds, (std::array<int, 8>{0, -999, 10, 0, 0, 0, 0, 0}));
}

TEST(TextProfile, GridLinesTooShortForTheMarksAreRefused) {
  std::string lines = SampleTemplate();
  EXPECT_NO_THROW(ParseProfileTemplate(lines));
  // Line 4 (file line 6) cut to 17 characters.
  const std::size_t at = lines.find("|-------+-------->");
  std::string cut = lines;
  // The replacement is one character shorter than the 18 it overwrites, so the grid line becomes
  // too short for the mark positions.
  cut.replace(at, 18, "|-------+-------+");
  EXPECT_THROW(ParseProfileTemplate(cut), DataFileFault);
}

TEST(TextProfile, MarkOfDoAt60AndSyAt40InGridOne) {
  const ProfileTemplate profile = ParseProfileTemplate(SampleTemplate());
  ScoreSet scores;
  scores.ScaleCodes[1] = "DO   ";
  scores.ScaleCodes[3] = "SY   ";
  scores.TScores[1] = 60;
  scores.TScores[3] = 40;
  ProfileGrid grid = profile.grid;
  // The marks go into a copy, so the loop below can compare the other lines against the template's
  // untouched grid.
  MarkPairGrid(grid, profile, scores, 3, 1);
  EXPECT_EQ(FromU32(grid[3]), "| . . X | . . . | "); // line 3, character 7
  EXPECT_EQ(FromU32(grid[0]), "+-------DO------+ ");
  EXPECT_EQ(FromU32(grid[4]), "|-------+-------SY");
  for (int r : {1, 2, 5, 6, 7, 8})
    EXPECT_EQ(grid[r], profile.grid[r]) << r;
}

TEST(TextProfile, FirstLineNamesAgeSchoolingAndSex) {
  const ProfileTemplate profile = ParseProfileTemplate(SampleTemplate());
  ScoringRecord record;
  record.age = 30;
  record.schooling = 8;
  ScoreSet scores;
  auto lines = TextProfileLines(record, scores, profile);
  // A record whose sex is left at its default prints ffi, and sex 2 prints nő.
  ASSERT_EQ(lines.size(), 62u);
  EXPECT_EQ(lines[0], "Kor: 30 év, Isk: 8 oszt, ffi");
  EXPECT_EQ(lines[1].rfind("Skála  T", 0), 0u);
  record.sex = 2;
  EXPECT_EQ(TextProfileLines(record, scores, profile)[0], "Kor: 30 év, Isk: 8 oszt, nő");
}

TEST(TextProfile, JubOutByteForByte) {
  RecordingMessageSink sink;
  // Messages raised while scoring go to the recording sink until the test ends.
  ScopedMessageSink scoped(sink);
  ScoringFixture fx;
  const std::pair<int, int> baseT[] = {{1, 60},  {2, 5},   {3, 40},  {4, 21},  {5, 88},  {6, 99},  {7, 0},
                                       {8, 30},  {9, 70},  {10, 39}, {11, 71}, {12, 61}, {13, 29}, {14, 47},
                                       {15, 53}, {16, 46}, {17, 54}, {18, 75}, {19, 24}, {20, 25}, {21, 100}};
  // Each pair gives one base scale a norm row that turns the all-false raw value 0 into that T
  // score.
  for (const auto& [k, t] : baseT)
    fx.SetBaseT(k, t);
  fx.record.sex = 2;
  fx.record.age = 34;
  fx.record.schooling = 12;
  ASSERT_EQ(fx.Score(), ScoringStatus::Done);
  const std::string bytes = fx.folder.Read("jub.out");
  EXPECT_TRUE(MatchesGolden(bytes, "core/jub.out"));
  // The first CR in the file opens a CR LF pair.
  EXPECT_EQ(bytes.find("\r\n"), bytes.find('\r')); // CR LF line ends
}

} // namespace
} // namespace pellix::test
