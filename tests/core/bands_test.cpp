/*
 * Checks the score bands: for each score, the label and the points it adds, the band number, the
 * image name, the diagram colour and whether the item is filed as a strength or a weakness. The
 * table steps across each edge of every band and takes scores just outside 0..100. There the image
 * and colour are empty but the label still classifies. BandLabel adds points into a running total
 * the caller owns, and AddStrengthOrWeakness appends in call order without merging repeats.
 */
#include "core/bands.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

// One row per score. points is what BandLabel adds to the caller's total.
struct BandCase {
  std::int32_t t;
  const char* label;
  int points;
  const char* number;
  const char* image;
  const char* strength; // item filed into the strengths, or nullptr
  const char* weakness; // item filed into the needs for development, or nullptr
  std::uint32_t colour; // the diagram colour, 0 for none
};

// Every edge of the four classifications, and the scores outside 0..100.
const BandCase kBandCases[] = {
    {-1, "-1 (--)", -2, " 1", "", nullptr, nullptr, 0},
    {0, "0 (--)", -2, " 1", "\"mm.gif\"", nullptr, "P/--", 0x02FF4B2D},
    {29, "29 (--)", -2, " 1", "\"mm.gif\"", nullptr, "P/--", 0x02FF4B2D},
    {30, "30 (-)", -1, " 2", "\"m.gif\"", nullptr, "P/-", 0x02FFB941},
    {39, "39 (-)", -1, " 2", "\"m.gif\"", nullptr, "P/-", 0x02FFB941},
    {40, "40 (0)", 0, " 3", "\"n.gif\"", nullptr, nullptr, 0x0200E100},
    {46, "46 (0)", 0, " 3", "\"n.gif\"", nullptr, nullptr, 0x0200E100},
    {47, "47 (0)", 0, " 4", "\"n.gif\"", nullptr, nullptr, 0x0200E100},
    {53, "53 (0)", 0, " 4", "\"n.gif\"", nullptr, nullptr, 0x0200E100},
    {54, "54 (0)", 0, " 5", "\"n.gif\"", nullptr, nullptr, 0x0200E100},
    {60, "60 (0)", 0, " 5", "\"n.gif\"", nullptr, nullptr, 0x0200E100},
    {61, "61 (+)", 1, " 6", "\"p.gif\"", "P/+", nullptr, 0x024187FF},
    {70, "70 (+)", 1, " 6", "\"p.gif\"", "P/+", nullptr, 0x024187FF},
    {71, "71 (++)", 2, " 7", "\"pp.gif\"", "P/++", nullptr, 0x024B14FF},
    {100, "100 (++)", 2, " 7", "\"pp.gif\"", "P/++", nullptr, 0x024B14FF},
    {101, "101 (++)", 2, " 7", "", nullptr, nullptr, 0},
};

TEST(Bands, EachClassificationFallsOnItsSideOfEveryEdge) {
  for (const BandCase& c : kBandCases) {
    SCOPED_TRACE(c.t);
    // The total starts at 10, so a negative band shows as a drop: score 0 adds -2 and leaves 8.
    std::int32_t total = 10;
    EXPECT_EQ(BandLabel(c.t, total), c.label);
    EXPECT_EQ(total, 10 + c.points);
    EXPECT_EQ(BandNumber(c.t), c.number);
    EXPECT_EQ(BandImageName(c.t), c.image);
    // value_or(0) turns "no colour" into 0, which the rows for -1 and 101 expect.
    EXPECT_EQ(ScoreBandColor(c.t).value_or(0), c.colour);

    StrengthLists lists;
    // With the item name "P", the filed texts read "P/--", "P/-", "P/+" or "P/++".
    AddStrengthOrWeakness(lists, "P", c.t);
    ASSERT_EQ(lists.strengths.size(), c.strength ? 1u : 0u);
    ASSERT_EQ(lists.weaknesses.size(), c.weakness ? 1u : 0u);
    if (c.strength) {
      EXPECT_EQ(lists.strengths[0].text, c.strength);
      // Newly filed entries start unchecked.
      EXPECT_FALSE(lists.strengths[0].checked);
    }
    if (c.weakness) {
      EXPECT_EQ(lists.weaknesses[0].text, c.weakness);
      EXPECT_FALSE(lists.weaknesses[0].checked);
    }
  }
}

TEST(Bands, LabelsSumTheirPointsFromAFreshReset) {
  // 62 adds +1, 75 adds +2 and 20 adds -2, so the total ends at 1.
  std::int32_t total = 0;
  BandLabel(62, total);
  BandLabel(75, total);
  BandLabel(20, total);
  EXPECT_EQ(total, 1);
}

TEST(Bands, ExtremeScoresNeitherOverflowNorLoseTheirSign) {
  std::int32_t total = 0;
  // The extremes keep their sign in the label and fall into the outer bands. Their -2 and +2
  // cancel, so the total stays 0.
  EXPECT_EQ(BandLabel(INT32_MIN, total), "-2147483648 (--)");
  EXPECT_EQ(BandLabel(INT32_MAX, total), "2147483647 (++)");
  EXPECT_EQ(total, 0);
  EXPECT_EQ(BandImageName(INT32_MAX), "");
}

TEST(Bands, ItemsKeepTheirOrderAndRepeat) {
  StrengthLists lists;
  // The score of 50 is neutral and files nothing, while the repeated name at 65 is filed twice in
  // call order.
  AddStrengthOrWeakness(lists, "Szociabilitás, jó benyomás keltés", 65);
  AddStrengthOrWeakness(lists, "Realitásérzék", 20);
  AddStrengthOrWeakness(lists, "Normakövetés", 50);
  AddStrengthOrWeakness(lists, "Szociabilitás, jó benyomás keltés", 65);
  AddStrengthOrWeakness(lists, "Intellektus", 80);
  ASSERT_EQ(lists.strengths.size(), 3u);
  EXPECT_EQ(lists.strengths[0].text, "Szociabilitás, jó benyomás keltés/+");
  EXPECT_EQ(lists.strengths[1].text, "Szociabilitás, jó benyomás keltés/+");
  EXPECT_EQ(lists.strengths[2].text, "Intellektus/++");
  ASSERT_EQ(lists.weaknesses.size(), 1u);
  EXPECT_EQ(lists.weaknesses[0].text, "Realitásérzék/--");
}

} // namespace
} // namespace pellix
