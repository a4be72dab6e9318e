// Scale scoring on small data files whose results are computed by hand in
// the comments: raw values, rounding, clamping, norm choice, factors, leader
// scales, big five, and what a missing or broken data file leaves behind.

#include "core/scale_scoring.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "tests/core/scoring_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>

namespace pellix::test {
namespace {

// Each test owns a fresh ScoringFixture whose record answers everything false and whose norms give
// each base scale T 50.
class ScaleScoring : public ::testing::Test {
protected:
  RecordingMessageSink sink;
  // Declared after sink, so the recorded sink outlives its registration.
  ScopedMessageSink scoped{sink};
  ScoringFixture fx;

  // Replaces the key line of DO (scale 1), keeping the other 20.
  void WriteDoKey(const std::string& line) {
    std::string keys = line + "\r\n";
    for (int k = 2; k <= kBaseScaleCount; ++k) {
      std::string code = ScaleOrder()[k];
      code.resize(5, ' ');
      // The fixture's key format is the five-character code, the counts of true- and false-keyed
      // items, then the item numbers; here that is one true-keyed item, k.
      keys += code + "1 0 " + std::to_string(k) + "\r\n";
    }
    fx.folder.Write("skala.txt", keys);
  }
};

TEST_F(ScaleScoring, RawScoreCountsHalfForUndecidedAndRoundsHalvesToEven) {
  // True-keyed 1, 2, 3, false-keyed 4, 5.
  WriteDoKey("DO   3 2 1 2 3 4 5");
  struct Case {
    std::array<int, 5> answers;
    int raw;
  };
  // Raw = 0.5 × (items keyed + true-keyed answers − false-keyed answers), so a matching answer
  // adds 1 and an undecided one 0.5. For example, the fourth case gives 0.5 × (5 + 3 + 2) = 5.
  const Case cases[] = {
      {{1, 1, 0, -1, 1}, 4}, // 0.5 * (3 + 2 + 2 - 0) = 3.5 -> 4
      {{0, 1, 0, -1, 1}, 3}, // 0.5 * (3 + 1 + 2 - 0) = 3.0
      {{0, 0, 0, 0, 0}, 2},  // 0.5 * 5 = 2.5 -> 2
      {{1, 1, 1, -1, -1}, 5}, {{-1, -1, -1, 1, 1}, 0},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 5; ++i)
      fx.record.answers[i + 1] = static_cast<std::int8_t>(c.answers[i]);
    ASSERT_EQ(fx.Score(), ScoringStatus::Done);
    EXPECT_EQ(fx.scores.RawScores[1], c.raw);
  }
  // The code keeps its padding to five characters.
  EXPECT_EQ(fx.scores.ScaleCodes[1], "DO   ");
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ScaleScoring, AnItemListedTwiceCountsTwiceAndOneListedBothWaysCancels) {
  // True-keyed 1, 1, 300, false-keyed 300, 2: 0.5 * (5 + 2 a1 - a2).
  WriteDoKey("DO   3 2 1 1 300 300 2");
  struct Case {
    int a1, a2, a300, raw;
  };
  const Case cases[] = {
      {1, -1, 1, 4},  // 0.5 * (5 + 2 + 1) = 4
      {-1, 1, -1, 1}, // 0.5 * (5 - 2 - 1) = 1
      {0, 0, 1, 2},   // 2.5 -> 2
      {1, 0, -1, 4},  // 3.5 -> 4
  };
  for (const auto& c : cases) {
    fx.record.answers[1] = static_cast<std::int8_t>(c.a1);
    fx.record.answers[2] = static_cast<std::int8_t>(c.a2);
    fx.record.answers[300] = static_cast<std::int8_t>(c.a300);
    ASSERT_EQ(fx.Score(), ScoringStatus::Done);
    EXPECT_EQ(fx.scores.RawScores[1], c.raw) << c.a1 << " " << c.a2 << " " << c.a300;
  }
}

TEST_F(ScaleScoring, TScoreRoundsHalvesToEvenAndIsClampedBeforeRounding) {
  fx.record.answers[1] = 0; // raw 0.5: T = 50.5 - mean with SD 10
  struct Case {
    double mean;
    int t;
  };
  // With SD 10, T = 50 + raw − mean. Mean -4 gives 54.5, rounded to even 54. Mean 60 gives −9.5,
  // clamped to 0. Mean −60 gives 110.5, clamped to 99.
  const Case cases[] = {{-1, 52}, {-4, 54},  {1, 50},   {2, 48},     {0, 50},
                        {60, 0},  {50.6, 0}, {-60, 99}, {-49.4, 99}, {-48.2, 99}};
  for (const auto& c : cases) {
    // Sets all three schooling means for both sexes, so only the mean under test decides T.
    for (std::size_t half : {0, 5})
      for (std::size_t e = 0; e < 3; ++e)
        fx.norms[1][half + e] = c.mean;
    ASSERT_EQ(fx.Score(), ScoringStatus::Done);
    EXPECT_EQ(fx.scores.TScores[1], c.t) << "mean " << c.mean;
  }
}

TEST_F(ScaleScoring, EducationCategoryAndSexChooseTheMean) {
  EXPECT_EQ(EducationCategory(0), 1);
  EXPECT_EQ(EducationCategory(11), 1);
  EXPECT_EQ(EducationCategory(12), 2);
  EXPECT_EQ(EducationCategory(15), 2);
  EXPECT_EQ(EducationCategory(16), 3);
  EXPECT_EQ(EducationCategory(21), 3);

  // Male means 10, 20, 30, female means 40, 45, 48, SD 10; raw 0 gives 50 - mean.
  fx.norms[1] = {10, 20, 30, 99, 10, 40, 45, 48, 99, 10};
  struct Case {
    std::uint8_t sex;
    std::uint8_t schooling;
    int t;
  };
  // For example, sex 2 with schooling 16 is category 3, index 7, mean 48, so T = 50 − 48 = 2.
  const Case cases[] = {{1, 0, 40},  {1, 11, 40}, {1, 12, 30}, {1, 15, 30}, {1, 16, 20},
                        {1, 21, 20}, {2, 8, 10},  {2, 12, 5},  {2, 16, 2}};
  for (const auto& c : cases) {
    fx.record.sex = c.sex;
    fx.record.schooling = c.schooling;
    ASSERT_EQ(fx.Score(), ScoringStatus::Done);
    EXPECT_EQ(fx.scores.TScores[1], c.t) << int(c.sex) << "/" << int(c.schooling);
  }
  // The norms read from the file are copied into the ScoreSet.
  EXPECT_EQ(fx.scores.NormTable[1][7], 48);
}

TEST_F(ScaleScoring, OnlyTheExactStandard1980ReadsStandDat) {
  fx.WriteDataFiles();
  NormTable10 other = fx.norms;
  for (std::size_t half : {0, 5})
    for (std::size_t e = 0; e < 3; ++e)
      other[1][half + e] = -10; // T 60 in stand2000.dat, 50 in stand.dat
  ScoringFixture norms2000;
  // A second fixture produces only the text of a 2000 table with mean -10. Copying it leaves
  // stand.dat with the base-50 norms.
  norms2000.norms = other;
  norms2000.WriteDataFiles();
  fx.folder.Write("stand2000.dat", norms2000.folder.Read("stand2000.dat"));
  const std::pair<const char*, int> cases[] = {
      {"1980", 50}, {"1980 ", 60}, {"", 60}, {"2000", 60}, {"1990", 60}};
  for (const auto& [standard, t] : cases) {
    // Called directly, since fx.Score() would rewrite both norm files from fx.norms; "1980 " with
    // a space still reads the 2000 table.
    ASSERT_EQ(ScoreScales(fx.record, fx.folder.path(), standard, fx.scores), ScoringStatus::Done);
    EXPECT_EQ(fx.scores.TScores[1], t) << "'" << standard << "'";
  }
}

TEST_F(ScaleScoring, FactorsLeadersAndBigFiveFromTheRoundedBaseScores) {
  // SY 60, SA 40, AN 30, every other base scale 50.
  fx.SetBaseT(3, 60);
  fx.SetBaseT(5, 40);
  fx.SetBaseT(7, 30);
  ASSERT_EQ(fx.Score(), ScoringStatus::Done);
  // Factors follow 50 + Σ weight × (T − 50) over the base scales. For Stab that is SY −0.01578 ×
  // 10, SA −0.09973 × −10 and AN −0.07788 × −20. Each leader is 0.28868 × sum + 6.7.
  const int expected[] = {
      // Stab 50 - 0.1578 + 0.9973 + 1.5576 = 52.3971; Extr 50 + 2.1652 - 2.1352 + 2.0678 = 52.0978;
      // Konf 50 + 0.469 - 0.6578 - 1.4972 = 48.314; Rug 50 - 1.4972 + 0.7062 + 0.6064 = 49.8154.
      52, 52, 48, 50,
      // V1 "7 3 5": 100 - 30 + 60 + 40 = 170 -> 0.28868 * 170 + 6.7 = 55.7756;
      // V2 "3 7 5": 60 + 30 + 40 = 130 -> 44.2284; V3 "1 2 3": 160 -> 52.8888;
      // V4 "22 23 24": 52 + 52 + 48 = 152 -> 50.57936; V5 "25 1 1": 150 -> 50.002;
      // V6 "4 5 6": 140 -> 47.1152.
      56, 44, 53, 51, 50, 47,
      // BF1 190 -> 46.25; BF2 210 -> 53.75; BF3 200 -> 50; BF4 100 - 30 + 150 = 220 -> 57.5 -> 58; BF5 200.
      46, 54, 50, 58, 50};
  // Scales 22..25 are the factors, 26..31 the leaders and 32..36 the big five, as the codes
  // checked below show.
  for (int k = 22; k <= kScaleCount; ++k)
    EXPECT_EQ(fx.scores.TScores[k], expected[k - 22]) << ScaleOrder()[k];
  EXPECT_EQ(fx.scores.ScaleCodes[22], "Stab ");
  EXPECT_EQ(fx.scores.ScaleCodes[25], "Rug  ");
  EXPECT_EQ(fx.scores.ScaleCodes[31], "V6   ");
  EXPECT_EQ(fx.scores.ScaleCodes[36], "BF5  ");
  // Only base scales have raw scores; the derived ones keep 0.
  for (int k = 22; k <= kScaleCount; ++k)
    EXPECT_EQ(fx.scores.RawScores[k], 0);
}

TEST_F(ScaleScoring, BigFiveTiesAndUnclampedExtremes) {
  struct Case {
    std::vector<std::pair<int, int>> baseT;
    int bf;
    int expected;
  };
  // The expected numbers fit 0.375 × sum − 25 with no clamping. A sum of 0 gives −25, 397 gives
  // 123.875, rounded to 124, and 51.5 and 54.5 round to the even 52 and 54.
  const Case cases[] = {
      {{{8, 54}}, 34, 52},                               // RE + SO + CM + AC = 204 -> 51.5 -> 52
      {{{8, 62}}, 34, 54},                               // 212 -> 54.5 -> 54
      {{{1, 0}, {2, 0}, {4, 0}, {5, 0}}, 32, -25},       // sum 0
      {{{7, 0}, {10, 99}, {11, 99}, {12, 99}}, 35, 124}, // 100 - 0 + 297 = 397 -> 123.875
  };
  for (const auto& c : cases) {
    // A fresh fixture for each case, so base T values set by an earlier case do not carry over.
    ScoringFixture fresh;
    for (const auto& [k, t] : c.baseT)
      fresh.SetBaseT(k, t);
    ASSERT_EQ(fresh.Score(), ScoringStatus::Done);
    EXPECT_EQ(fresh.scores.TScores[c.bf], c.expected);
  }
}

TEST_F(ScaleScoring, FactorsUseTheRoundedBaseScore) {
  // SD 6.25 and mean 0.25: raw 0 gives T 49.6, raw 0.5 gives 50.4; both round to 50.
  fx.norms[1] = {0.25, 0.25, 0.25, 0, 6.25, 0.25, 0.25, 0.25, 0, 6.25};
  ASSERT_EQ(fx.Score(), ScoringStatus::Done);
  const ScoreSet low = fx.scores;
  // Item 1 is DO's only keyed item, so this raises DO's raw from 0 to 0.5.
  fx.record.answers[1] = 0;
  ASSERT_EQ(fx.Score(), ScoringStatus::Done);
  // The arrays are equal, so the half point reaches no derived scale.
  EXPECT_EQ(low.TScores, fx.scores.TScores);
  for (int k = 22; k <= 25; ++k)
    EXPECT_EQ(fx.scores.TScores[k], 50);
}

// Weights are compared with exact double equality, so each constant must equal the table's
// literal.
TEST(FactorWeights, EveryWeightIsTheFactorTablesValue) {
  // The factor table, scale by scale: Stab, Extr, Konf, Rug.
  struct Row {
    const char* scale;
    std::array<double, 4> weights;
  };
  const Row table[] = {
      {"DO", {0.00737, 0.20462, -0.05718, -0.17669}},  {"CS", {0.02166, 0.08384, -0.09207, 0.16555}},
      {"SY", {-0.01578, 0.21652, 0.0469, -0.14972}},   {"SP", {-0.08683, 0.1773, 0.04829, 0.0648}},
      {"SA", {-0.09973, 0.21352, 0.06578, -0.07062}},  {"WB", {0.21351, -0.04535, -0.15747, 0.05208}},
      {"AN", {-0.07788, -0.10339, 0.07486, -0.03032}}, {"RE", {0.04996, 0.01537, 0.28862, -0.10073}},
      {"SO", {0.08954, -0.04103, 0.19329, 0.00641}},   {"SC", {0.20906, -0.11749, -0.01497, 0.10551}},
      {"TO", {0.11065, -0.03067, -0.004, 0.23466}},    {"ES", {0.15635, 0.03918, -0.08303, 0.06828}},
      {"GI", {0.18041, -0.01807, -0.03065, -0.08711}}, {"CM", {-0.07634, 0.06773, 0.40352, 0.00433}},
      {"AC", {0.16505, 0.01396, 0.02996, -0.11117}},   {"AI", {-0.00071, -0.04243, 0.07266, 0.33053}},
      {"IE", {0.11157, 0.08597, -0.10586, -0.05625}},  {"PY", {-0.03381, 0.11608, 0.07274, 0.08387}},
      {"EM", {-0.05924, 0.14267, 0.15254, 0.05644}},   {"FX", {-0.04771, -0.06489, -0.04904, 0.31033}},
      {"FE", {-0.10118, 0.01174, 0.44215, 0.01689}},
  };
  // One row per base scale. kFactorScales.first + f is factor f's scale number, used in the
  // failure message.
  static_assert(std::size(table) == kBaseScaleCount);
  for (int k = 1; k <= kBaseScaleCount; ++k) {
    const Row& row = table[k - 1];
    ASSERT_EQ(std::string(ScaleOrder()[static_cast<std::size_t>(k)]), row.scale);
    for (int f = 0; f < 4; ++f)
      EXPECT_EQ(FactorWeight(k, f), row.weights[static_cast<std::size_t>(f)])
          << row.scale << " in " << ScaleOrder()[static_cast<std::size_t>(kFactorScales.first + f)];
  }
}

TEST_F(ScaleScoring, ADataFileBeyondTheReadBoundIsTooLargeNotMissing) {
  fx.WriteDataFiles();
  // skala.txt whole, then empty lines up to one byte beyond the bound.
  std::string keys = fx.folder.Read("skala.txt");
  // Pads with newlines to maxBytes + 1 bytes, one past the bound.
  keys.resize(kDataFileLimit.maxBytes + 1, '\n');
  fx.folder.Write("skala.txt", keys);
  try {
    ScoreScales(fx.record, fx.folder.path(), "2000", fx.scores);
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    // An oversized file throws TooLarge with the bound's reason instead of reporting it missing.
    EXPECT_EQ(e.kind(), FileError::Kind::TooLarge);
    EXPECT_EQ(std::string(e.what()),
              std::string(FileError::TooLarge(fx.folder / "skala.txt", kDataFileLimit.why).what()));
  }
  EXPECT_TRUE(sink.messages.empty());
  // At the bound it is read.
  keys.pop_back();
  fx.folder.Write("skala.txt", keys);
  EXPECT_EQ(ScoreScales(fx.record, fx.folder.path(), "2000", fx.scores), ScoringStatus::Done);
}

TEST_F(ScaleScoring, KeyLineMayGoOnOverALineEndAndTrailingEmptyLinesAreIgnored) {
  // Item numbers are read across line ends: 2 true-keyed items (1, 2) and 1 false-keyed (3), and
  // the text after the last item is skipped. Raw = 0.5 × (3 + 1 + 1 − 1) = 2.
  WriteDoKey("DO   2 1 1\r\n2\r\n3 rest of the line");
  fx.folder.Write("skala.txt", fx.folder.Read("skala.txt") + "\r\n\r\n");
  fx.record.answers[1] = 1;
  fx.record.answers[2] = 1;
  fx.record.answers[3] = 1; // keyed false
  ASSERT_EQ(fx.Score(), ScoringStatus::Done);
  EXPECT_EQ(fx.scores.RawScores[1], 2);
  // The other twenty key lines still follow, so FE remains scale 21 despite the split and the
  // trailing empty lines.
  EXPECT_EQ(fx.scores.ScaleCodes[21], "FE   ");
}

TEST_F(ScaleScoring, MissingDataFileShowsItsMessageAndLeavesTheLaterStepsUndone) {
  struct Case {
    const char* file;
    const char* message;
    int firstUntouched; // TScores from here on keep their old value
  };
  // A missing file stops scoring before the T scores of its step. Without vezind.dat, scales 1..25
  // are scored and 26..36 keep 77. Both norm tables report the same file name.
  const Case cases[] = {{"skala.txt", "Nem találom a SKALA.TXT fájlt!", 1},
                        {"stand2000.dat", "Nem találom a STAND.DAT fájlt.", 1},
                        {"vezind.dat", "Nem találom a VEZIND.DAT fájlt.", 26},
                        {"tab.txt", "Nem találom a TAB.TXT fájlt!", 37}};
  for (const auto& c : cases) {
    ScoringFixture fresh;
    fresh.WriteDataFiles();
    fresh.folder.Write("jub.out", "old");
    std::filesystem::remove(fresh.folder / c.file);
    // The presets 9 and 77 show which values the failed run overwrote.
    fresh.scores.RawScores.fill(9);
    fresh.scores.TScores.fill(77);
    fresh.record.answers[2] = 1; // CS raw 1
    sink.messages.clear();
    EXPECT_EQ(ScoreScales(fresh.record, fresh.folder.path(), "2000", fresh.scores), ScoringStatus::Failed);
    EXPECT_EQ(sink.messages, std::vector<std::string>{c.message}) << c.file;
    // CS's raw score of 1 is written in every case but a missing skala.txt, where the preset 9
    // becomes 0.
    EXPECT_EQ(fresh.scores.RawScores[2], c.firstUntouched == 1 && std::string(c.file) == "skala.txt" ? 0 : 1);
    for (int k = 1; k <= kScaleCount; ++k)
      EXPECT_EQ(fresh.scores.TScores[k] == 77, k >= c.firstUntouched) << c.file << " scale " << k;
    // A failed run leaves jub.out as it was, even when all 36 T scores were computed.
    EXPECT_EQ(fresh.folder.Read("jub.out"), "old");
  }
  // The 1980 table has the same message.
  std::filesystem::remove(fx.folder / "stand.dat");
  sink.messages.clear();
  EXPECT_EQ(ScoreScales(fx.record, fx.folder.path(), "1980", fx.scores), ScoringStatus::Failed);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"Nem találom a STAND.DAT fájlt."});
}

TEST_F(ScaleScoring, DataFileOutsideItsLimitsIsRefusedWithAMessageNamingIt) {
  // The cases refuse a key line with 51 items, with item 301 or 0, or with a negative count, and
  // 20 key lines. They also refuse a leader line naming scale 26 or 0, and a two-line template.
  std::string fiftyOne = "DO   51 0";
  for (int i = 1; i <= 51; ++i)
    fiftyOne += " " + std::to_string(i);
  std::string twentyLines;
  for (int k = 1; k <= 20; ++k)
    twentyLines += "XX   1 0 " + std::to_string(k) + "\r\n";
  struct Case {
    const char* file;
    std::string content; // for skala.txt: DO's key line unless it holds a line end
    const char* messageStart;
  };
  const Case cases[] = {
      {"skala.txt", fiftyOne, "Hibás a SKALA.TXT fájl: "},
      {"skala.txt", "DO   1 0 301", "Hibás a SKALA.TXT fájl: "},
      {"skala.txt", "DO   1 0 0", "Hibás a SKALA.TXT fájl: "},
      {"skala.txt", "DO   -1 0", "Hibás a SKALA.TXT fájl: "},
      {"skala.txt", twentyLines, "Hibás a SKALA.TXT fájl: 21 skála helyett csak 20"},
      {"vezind.dat", "1 2 26\r\n", "Hibás a VEZIND.DAT fájl: "},
      {"vezind.dat", "0 2 3\r\n", "Hibás a VEZIND.DAT fájl: "},
      {"tab.txt", "X|.\r\n+---\r\n", "Hibás a TAB.TXT fájl: "},
  };
  for (const auto& c : cases) {
    ScoringFixture fresh;
    fresh.WriteDataFiles();
    // Content without a line end replaces only DO's key line, keeping the other 20; any other
    // content replaces the whole file.
    if (std::string(c.file) == "skala.txt" && c.content.find('\n') == std::string::npos) {
      std::string keys = c.content + "\r\n";
      const std::string all = fresh.folder.Read("skala.txt");
      keys += all.substr(all.find('\n') + 1);
      fresh.folder.Write("skala.txt", keys);
    } else {
      fresh.folder.Write(c.file, c.content);
    }
    sink.messages.clear();
    EXPECT_EQ(ScoreScales(fresh.record, fresh.folder.path(), "2000", fresh.scores), ScoringStatus::Failed)
        << c.content;
    ASSERT_EQ(sink.messages.size(), 1u) << c.content;
    EXPECT_EQ(sink.messages[0].rfind(c.messageStart, 0), 0u) << sink.messages[0];
    // A refused file stops scoring before jub.out is created.
    EXPECT_FALSE(fresh.folder.Exists("jub.out"));
  }
}

TEST_F(ScaleScoring, ExtraKeyLineAndZeroDeviationAreRefused) {
  // A 22nd key line is refused.
  fx.folder.Write("skala.txt", fx.folder.Read("skala.txt") + "XX   1 0 22\r\n");
  EXPECT_EQ(fx.Score(), ScoringStatus::Failed);
  ScoringFixture zero;
  zero.norms[4][4] = 0; // the male SD of SP
  EXPECT_EQ(zero.Score(), ScoringStatus::Failed);
  // Only the SD of the record's sex is checked. The fixture's record is scored as a man, so a zero
  // female SD passes.
  ScoringFixture femaleZero;
  femaleZero.norms[4][9] = 0; // not used for a man
  EXPECT_EQ(femaleZero.Score(), ScoringStatus::Done);
  // The third fixture reports nothing, so only two messages.
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[0], "Hibás a SKALA.TXT fájl: 21-nél több skála van benne.");
  EXPECT_EQ(sink.messages[1], "Hibás a STAND2000.DAT fájl: a(z) 4. skála szórása 0.");
}

TEST_F(ScaleScoring, TextThatIsNoNumberThrowsTheConversionErrorNamingTheFile) {
  const std::pair<const char*, const char*> broken[] = {{"skala.txt", "DO   2 0 x 5\r\n"},
                                                        {"stand2000.dat", "heading\r\n1 2 x\r\n"},
                                                        {"vezind.dat", "1 2 x\r\n"}};
  // Every data file must exist so its good bytes can be read and restored after each case, leaving
  // one broken file at a time.
  fx.WriteDataFiles();
  for (const auto& [file, bytes] : broken) {
    const std::string good = fx.folder.Read(file);
    fx.folder.Write(file, bytes);
    try {
      // Called directly, since fx.Score() would rewrite the norm files and vezind.dat over the
      // broken bytes.
      ScoreScales(fx.record, fx.folder.path(), "2000", fx.scores);
      ADD_FAILURE() << file << ": no error";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), "Invalid numeric input: " + fx.folder / file);
    }
    fx.folder.Write(file, good);
  }
  // Conversion errors are thrown, not reported as messages.
  EXPECT_TRUE(sink.messages.empty());
}

} // namespace
} // namespace pellix::test
