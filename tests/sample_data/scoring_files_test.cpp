// The data files of the scoring keep the limits that the scoring relies on,
// and the norms make the extremes of every scale reachable.

#include "core/score_set.h"
#include "platform/text/files.h"
#include "platform/text/text_reader.h"
#include "tests/sample_data/sample_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace pellix::test {
namespace {

TEST(SampleScaleKeys, TwentyOneKeyLinesInScaleOrderWithinTheLimits) {
  const auto keys = ReadScaleKeys();
  ASSERT_EQ(keys.size(), static_cast<std::size_t>(kBaseScaleCount));
  for (int k = 1; k <= kBaseScaleCount; ++k) {
    const auto& key = keys[k - 1];
    std::string padded = ScaleOrder()[k];
    // Codes are compared padded with spaces to the five characters ReadScaleKeys reads, so a
    // three-letter code must be followed by two spaces.
    padded.resize(5, ' ');
    EXPECT_EQ(key.code, padded);
    EXPECT_LE(key.trueItems.size(), 50u) << padded;
    EXPECT_LE(key.falseItems.size(), 50u) << padded;
    // Each list holds at most 50 items, and both together 20 to 50.
    const std::size_t size = key.trueItems.size() + key.falseItems.size();
    EXPECT_GE(size, 20u) << padded;
    EXPECT_LE(size, 50u) << padded;
    std::set<long long> distinct;
    for (const auto* items : {&key.trueItems, &key.falseItems})
      for (long long item : *items) {
        EXPECT_GE(item, 1) << padded;
        EXPECT_LE(item, 300) << padded;
        distinct.insert(item);
      }
    // The set drops repeats, so a smaller set means an item listed twice in one scale, within one
    // list or across the true and false lists.
    EXPECT_EQ(distinct.size(), size) << padded << ": an item keyed twice";
  }
}

TEST(SampleScaleKeys, ItemsAreSharedAndSomeAreKeyedBothWays) {
  // An item keyed true in one scale and false in another gets both +1 and -1, a set of size 2;
  // scales counts how many key entries name the item.
  std::map<long long, std::set<int>> directions; // item -> +1 / -1 over all scales
  std::map<long long, int> scales;
  for (const auto& key : ReadScaleKeys()) {
    for (long long item : key.trueItems) {
      directions[item].insert(1);
      ++scales[item];
    }
    for (long long item : key.falseItems) {
      directions[item].insert(-1);
      ++scales[item];
    }
  }
  EXPECT_TRUE(std::any_of(scales.begin(), scales.end(), [](const auto& s) { return s.second > 1; }));
  EXPECT_TRUE(
      std::any_of(directions.begin(), directions.end(), [](const auto& d) { return d.second.size() == 2; }));
}

TEST(SampleScaleKeys, OneKeyLineGoesOnOverASecondLine) {
  // 21 key lines in more file lines: the reader must read a scale's numbers
  // across a line end.
  EXPECT_GT(ReadTextLines(DataPath("pellix/skala.txt")).size(), static_cast<std::size_t>(kBaseScaleCount));
}

// T of a raw value against one norm row, as the scoring computes it.
int TScore(double raw, const std::vector<double>& row, int sex, int category) {
  // Columns 0 to 4 belong to sex 1 and 5 to 9 to the other; category 1 to 3 picks a mean, and
  // column 4 of the half is the standard deviation. For raw 30, mean 25 and sd 5: (30 - 25) * 10 /
  // 5 + 50 = 60.
  const std::size_t half = sex == 1 ? 0 : 5;
  const double mean = row[half + category - 1];
  const double sd = row[half + 4];
  double t = (raw - mean) * 10.0 / sd + 50.0;
  // Clamped to 0..99 before rounding; nearbyint rounds under the current rounding mode, halves to
  // even by default.
  t = std::clamp(t, 0.0, 99.0);
  return static_cast<int>(std::nearbyint(t));
}

TEST(SampleNorms, BothTablesLetEveryScaleReachBothEndsAndCentreNearFifty) {
  const auto keys = ReadScaleKeys();
  for (const char* file : {"pellix/stand.dat", "pellix/stand2000.dat"}) {
    const auto rows = ReadNormRows(file);
    ASSERT_EQ(rows.size(), keys.size()) << file;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const double size = static_cast<double>(keys[k].trueItems.size() + keys[k].falseItems.size());
      const std::string where = std::string(file) + " " + keys[k].code;
      for (int sex : {1, 2}) {
        // The same standard-deviation column that TScore picks, limited to 3..7.
        const double sd = rows[k][sex == 1 ? 4 : 9];
        EXPECT_GE(sd, 3.0) << where;
        EXPECT_LE(sd, 7.0) << where;
        for (int category : {1, 2, 3}) {
          // A raw score of 0 must give T 0, the full item count T 99, and half the items a T
          // within 5 of 50, for each sex and category 1 to 3.
          EXPECT_EQ(TScore(0.0, rows[k], sex, category), 0) << where;
          EXPECT_EQ(TScore(size, rows[k], sex, category), 99) << where;
          EXPECT_NEAR(TScore(size / 2.0, rows[k], sex, category), 50, 5) << where;
        }
      }
    }
  }
}

TEST(SampleNorms, TheTwoStandardsDiffer) {
  const auto old = ReadNormRows("pellix/stand.dat");
  const auto current = ReadNormRows("pellix/stand2000.dat");
  ASSERT_EQ(old.size(), current.size());
  double difference = 0;
  for (std::size_t k = 0; k < old.size(); ++k)
    for (int i : {0, 1, 2, 5, 6, 7})
      difference += std::fabs(old[k][i] - current[k][i]);
  // Averages the absolute difference of the mean columns over all rows; columns 3, 4, 8 and 9 are
  // left out.
  EXPECT_GT(difference / (6.0 * static_cast<double>(old.size())), 0.5);
}

TEST(SampleLeaderScales, SixTriplesAsTheLeaderLabelsName) {
  auto reader = TextReader::FromFile(DataPath("pellix/vezind.dat"));
  const long long expected[6][3] = {{1, 2, 5},  {6, 10, 11},  {3, 4, 13},
                                    {8, 9, 14}, {15, 16, 17}, {18, 20, 21}};
  for (const auto& triple : expected) {
    // Each line of vezind.dat holds one triple; SkipLine drops anything after its third number,
    // and SeekEof then requires the file to end after six lines.
    for (long long index : triple)
      EXPECT_EQ(reader.ReadInt(), index);
    reader.SkipLine();
  }
  EXPECT_TRUE(reader.SeekEof());
}

TEST(SampleProfileTemplate, GridLinesHoldTheMarksAndBandsAreTheShippedOnes) {
  const auto lines = ReadTextLines(DataPath("pellix/tab.txt"));
  // Seventeen lines: a first line of at least three characters, nine grid lines, then seven band
  // lines.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_GE(lines[0].size(), 3u);
  // Grid line r is file line r + 2; marks reach character 10 of line 0,
  // 15 of lines 1 to 7 and 18 of line 4. Equal widths keep three grids aligned.
  EXPECT_GE(lines[1].size(), 10u);
  for (int r = 1; r <= 7; ++r)
    EXPECT_GE(lines[1 + r].size(), r == 4 ? 18u : 15u) << "grid line " << r;
  for (int r = 0; r <= 8; ++r)
    EXPECT_EQ(lines[1 + r].size(), lines[1].size()) << "grid line " << r;
  const long long bands[7][2] = {{0, 24}, {25, 34}, {35, 44}, {45, 54}, {55, 64}, {65, 74}, {75, 99}};
  for (int b = 0; b < 7; ++b) {
    TextReader reader(lines[10 + b]);
    EXPECT_EQ(reader.ReadInt(), bands[b][0]);
    EXPECT_EQ(reader.ReadInt(), bands[b][1]);
  }
}

} // namespace
} // namespace pellix::test
