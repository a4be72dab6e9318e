// The leader-scales window's model: its caption, the raise of low scores
// for the leader scales alone, and the bars' places, heights and colours.

#include "workstation/model/leader_scales.h"

#include "workstation/model/diagram.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

TEST(LeaderScales, TheCaptionNamesTheNormStandard) {
  EXPECT_EQ(LeaderCaption("1980"), "Pellix vezetői skálák (1980-as standard szerint)");
  EXPECT_EQ(LeaderCaption("2000"), "Pellix vezetői skálák (2000-es standard szerint)");
  // Only "1980" gets the 1980 wording; any other value, even an empty one, gets the 2000 wording.
  EXPECT_EQ(LeaderCaption(""), "Pellix vezetői skálák (2000-es standard szerint)");
}

TEST(LeaderScales, OnlyLeaderScoresBelowFiveAreRaised) {
  ScoreSet scores;
  scores.TScores[25] = 2;  // Rug
  scores.TScores[26] = 3;  // V1
  scores.TScores[27] = -4; // V2
  scores.TScores[28] = 5;
  scores.TScores[31] = 93; // V6
  scores.TScores[32] = 1;  // BF1
  // Rug (25) and BF1 (32) fall outside kLeaderScales and keep their low values. V1, V2 and V3,
  // which is left at its default, go up to 5, while 5 itself and V6 at 93 stay.
  RaiseLowScores(scores, kLeaderScales);
  EXPECT_EQ(scores.TScores[25], 2);
  EXPECT_EQ(scores.TScores[26], 5);
  EXPECT_EQ(scores.TScores[27], 5);
  EXPECT_EQ(scores.TScores[28], 5);
  EXPECT_EQ(scores.TScores[29], 5);
  EXPECT_EQ(scores.TScores[31], 93);
  EXPECT_EQ(scores.TScores[32], 1);
}

TEST(LeaderScales, BarsStandOnTheirLineThreePixelsAPointInTheBandColour) {
  ScoreSet scores;
  const std::int32_t t[] = {93, 29, 30, 61, 71}; // V2 .. V6
  for (int i = 0; i < 5; ++i)
    scores.TScores[static_cast<std::size_t>(27 + i)] = t[i];
  // One bar for each of the scales set here, in scale order. The height is three pixels a point,
  // so T 93 gives 279, 29 gives 87 and 30 gives 90. The top is 355 minus the height, for example
  // 355 - 279 = 76, so every bar ends on y 354.
  const auto bars = LeaderBars(scores);
  const struct {
    int scale, left, top, height, labelX;
    std::uint32_t color;
  } expected[] = {
      {27, 93, 76, 279, 90, 0x024B14FF},    {28, 178, 268, 87, 179, 0x02FF4B2D},
      {29, 269, 265, 90, 268, 0x02FFB941},  {30, 356, 172, 183, 357, 0x024187FF},
      {31, 445, 142, 213, 443, 0x024B14FF},
  };
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].scale, expected[i].scale);
    EXPECT_EQ(bars[i].left, expected[i].left);
    EXPECT_EQ(bars[i].top, expected[i].top);
    EXPECT_EQ(bars[i].height, expected[i].height);
    EXPECT_EQ(bars[i].labelX, expected[i].labelX);
    EXPECT_EQ(bars[i].color, expected[i].color);
  }
  // T 93: window y 76 to 354, picture y 64 to 342.
  EXPECT_EQ(bars[0].top + bars[0].height - 1, 354);
  EXPECT_STREQ(bars[0].name, "V2: Frusztráció-tolerancia (WB, SC, TO)");
  scores.TScores[27] = 101;
  // Above 100 no band colour applies, and the optional colour stays empty.
  EXPECT_FALSE(LeaderBars(scores)[0].color.has_value());
}

} // namespace
} // namespace pellix
