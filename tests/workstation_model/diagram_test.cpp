// The diagram window's model: caption, header, the raise of low scores, the
// pair texts and pictures, dot and memo placement, bar geometry and colours.

#include "workstation/model/diagram.h"

#include "workstation/model/session.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

TEST(Diagram, CaptionFollowsTheNormStandard) {
  EXPECT_EQ(DiagramCaption("1980"), "Pellix diagramok (1980-as standard szerint)");
  for (const char* other : {"2000", "", "1981"})
    EXPECT_EQ(DiagramCaption(other), "Pellix diagramok (2000-es standard szerint)") << other;
}

TEST(Diagram, HeaderNamesCodeNameAgeAndSex) {
  Examination exam;
  exam.ExamCode = "KV01";
  exam.ExamineeName = "Kiss Anna";
  exam.Age = 34;
  exam.IsMale = false;
  EXPECT_EQ(DiagramHeader(exam), "KV01: Kiss Anna, 34 éves nő");
  exam.ExamCode.clear();
  exam.IsMale = true;
  EXPECT_EQ(DiagramHeader(exam), ": Kiss Anna, 34 éves férfi");
}

TEST(Diagram, ScoresBelowFiveAreRaisedToFiveInPlace) {
  ScoreSet scores;
  const std::pair<std::int32_t, std::int32_t> cases[] = {{-12, 5}, {0, 5}, {3, 5},   {4, 5},
                                                         {5, 5},   {6, 6}, {99, 99}, {130, 130}};
  for (const auto& [before, after] : cases) {
    scores.TScores.fill(before);
    RaiseLowScores(scores);
    for (int scale = 1; scale <= kScaleCount; ++scale)
      ASSERT_EQ(scores.TScores[scale], after) << before << " scale " << scale;
  }
}

TEST(Diagram, PairTextsAndPicturesFollowTheQuadrants) {
  Session session;
  session.ProgramFolder = "/inst/";
  session.Scores.TScores.fill(50);
  session.Scores.TScores[1] = 49; // DO low, SY 50 high: pair 1 in quadrant 3
  session.Scores.TScores[8] = 49; // CS 50 high, RE low: pair 3 in quadrant 1 (CS comes first)
  session.Scores.TScores[15] = 5; // AC and AI both low: pair 6 in quadrant 4
  session.Scores.TScores[16] = 5;
  ChoosePairTexts(session);
  const std::array<const char*, 7> files = {"",
                                            "/inst/help/h_dosy3.txt",
                                            "/inst/help/h_dosc3.txt",
                                            "/inst/help/h_csre1.txt",
                                            "/inst/help/h_scto2.txt",
                                            "/inst/help/h_sosc2.txt",
                                            "/inst/help/h_acai4.txt"};
  const std::array<const char*, 7> pictures = {"",          "dosy2.gif", "dosc2.gif", "recs4.gif",
                                               "scto1.gif", "sosc1.gif", "acai3.gif"};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(session.PairHelpFile[k], files[k]) << k;
    EXPECT_EQ(session.PairPicture[k], pictures[k]) << k;
  }
}

TEST(Diagram, DotCentresLieTwoPixelsAPointFromThePanelCentre) {
  struct DotCase {
    int pair;
    std::int32_t tx, ty;
    Point topLeft;
  };
  const DotCase cases[] = {
      {1, 50, 50, {93, 110}},  // centre (101, 118): one pixel right of and below (X0, Y0)
      {3, 60, 40, {513, 129}}, // CS 60 right, RE 40 down
      {6, 70, 30, {533, 341}}, // AI 70, AC 30: the bottom right panel's corner
      {4, 5, 95, {3, 210}},    // raised lows and highs reach the panel's edges
  };
  for (const DotCase& c : cases)
    EXPECT_EQ(DotTopLeft(PairPanels()[c.pair], c.tx, c.ty), c.topLeft) << c.pair;
}

TEST(Diagram, ScaleMemosOpenBesideTheBar) {
  const std::pair<int, int> profile[] = {{48, 53}, {300, 305}, {324, 79}, {550, 305}};
  for (const auto& [barLeft, memoLeft] : profile)
    EXPECT_EQ(ProfileMemoLeft(barLeft), memoLeft) << barLeft;
  const std::pair<int, int> other[] = {{48, 53}, {244, 249}, {268, 23}, {446, 201}};
  for (const auto& [barLeft, memoLeft] : other)
    EXPECT_EQ(OtherScaleMemoLeft(barLeft), memoLeft) << barLeft;
}

TEST(Diagram, BarGeometryAndColour) {
  // A bar of T 99 covers y 46 to 342; every bar ends on y 342.
  EXPECT_EQ(BarTop(99), 46);
  EXPECT_EQ(BarTop(99) + BarHeight(99) - 1, 342);
  EXPECT_EQ(LinePointY(0), 342);
  EXPECT_EQ(LinePointY(100), 42);
  // Above 100 the 71..100 band's colour, below 0 the lowest band's.
  EXPECT_EQ(BarColor(100), 0x024B14FFu);
  EXPECT_EQ(BarColor(131), 0x024B14FFu);
  EXPECT_EQ(BarColor(-1), 0x02FF4B2Du);
  EXPECT_EQ(BarColor(60), 0x0200E100u);
  EXPECT_EQ(RawScoreHint(23), " nyp: 23 ");
}

} // namespace
} // namespace pellix
