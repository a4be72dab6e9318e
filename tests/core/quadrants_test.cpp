#include "core/quadrants.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

ScoreSet WithScores(std::initializer_list<std::pair<int, std::int32_t>> scores) {
  ScoreSet set;
  for (const auto& [scale, t] : scores)
    set.TScores[scale] = t;
  return set;
}

TEST(Quadrants, FiftyCountsAsHigh) {
  struct Case {
    std::int32_t x, y;
    int quadrant;
    const char* digit;
  };
  const Case cases[] = {
      {50, 49, 1, "4"}, {50, 50, 2, "1"}, {49, 50, 3, "2"}, {49, 49, 4, "3"},
      {100, 5, 1, "4"}, {75, 60, 2, "1"}, {5, 99, 3, "2"},  {-3, 0, 4, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "/" << c.y);
    const ScoreSet scores = WithScores({{1, c.x}, {3, c.y}});
    const int q = QuadrantOf(scores, 1, 3);
    EXPECT_EQ(q, c.quadrant);
    EXPECT_EQ(QuadrantDigit(q), c.digit);
  }
}

TEST(Quadrants, DigitIsEmptyOutsideOneToFour) {
  EXPECT_EQ(QuadrantDigit(0), "");
  EXPECT_EQ(QuadrantDigit(5), "");
  EXPECT_EQ(QuadrantDigit(-1), "");
}

TEST(Quadrants, PairsNameTheirHelpTextByQuadrantAndTheirPictureByDigit) {
  // Every first scale high and every second one low gives quadrant 1 for the
  // pairs whose scales are not shared; SC (10) is the second scale of pair 2 and
  // 5 and the first of pair 4, so it is set apart below.
  ScoreSet scores =
      WithScores({{1, 60}, {3, 40}, {2, 55}, {8, 45}, {10, 50}, {11, 49}, {9, 30}, {15, 50}, {16, 50}});
  const char* helps[] = {
      "", "h_dosy1.txt", "h_dosc2.txt", "h_csre1.txt", "h_scto1.txt", "h_sosc3.txt", "h_acai2.txt"};
  const char* pictures[] = {"", "dosy4.gif", "dosc1.gif", "recs4.gif", "scto4.gif", "sosc2.gif", "acai1.gif"};
  for (int k = 1; k <= kScalePairCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(PairHelpPath("/p/", k, scores), std::string("/p/help/") + helps[k]);
    EXPECT_EQ(PairPictureName(k, scores), pictures[k]);
  }
}

} // namespace
} // namespace pellix
