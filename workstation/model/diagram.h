#pragma once
// The diagram window's model: what an activation does to the session (the
// raise of low scores, the pair texts and pictures), its caption and header,
// and the geometry that its three pictures, bar and dot controls and help
// memos share. Pixel positions are in the coordinates of a page's picture.

#include "core/examination.h"
#include "core/score_set.h"

#include <array>
#include <cstdint>
#include <string>

namespace pellix {

struct Session;

// How the bars are drawn; the window starts with coloured bars.
enum class DiagramStyle : std::uint8_t {
  ColouredBars = 1,
  BlackWhiteLine = 2,
  BlackWhiteBars = 3,
};

// title + " (1980-as standard szerint)" for the 1980 table, else
// title + " (2000-es standard szerint)".
std::string StandardCaption(const std::string& title, const std::string& normStandard);
// "Pellix diagramok (1980-as standard szerint)" for the 1980 table, else the
// 2000 standard's caption.
std::string DiagramCaption(const std::string& normStandard);

// ExamCode + ": " + name + ", " + age + " éves " + "férfi" or "nő".
std::string DiagramHeader(const Examination& exam);

// Raises every standard score of scales (all 36 unless given) below 5 to 5,
// in the session's scores themselves: readers that do not score again see
// the raised values.
inline constexpr std::int32_t kLowestShownScore = 5;
void RaiseLowScores(ScoreSet& scores, ScaleRange scales = {kBaseScales.first, kScaleCount});

// Sets PairHelpFile and PairPicture 1..6 from the session's scores.
void ChoosePairTexts(Session& session);

// Bar pages (1: base scales, 2: the other 15 scales). Value 0 lies at y 342,
// each T point is 3 pixels; a bar of T stands on the line y 343.
inline constexpr int kBarWidth = 15;
inline constexpr int kBarBaseY = 343;
inline constexpr int kValueLabelY = 362;
inline constexpr int BarHeight(std::int32_t t) { return 3 * t; }
inline constexpr int BarTop(std::int32_t t) { return kBarBaseY - BarHeight(t); }
// The y of the line style's point of T.
inline constexpr int LinePointY(std::int32_t t) { return kBarBaseY - 1 - 3 * t; }

// The fill of a coloured bar: ScoreBandColor of T, with the colour of the
// 71..100 band above 100 (the factor and big-five formulas can exceed 100)
// and that of the lowest band below 0.
std::uint32_t BarColor(std::int32_t t);

struct BarColumn {
  int scale;        // ScaleOrder index, the bar control's Tag
  int left;         // the bar's left edge
  int labelX;       // the value label's x
  int lineX;        // the line style's point x
  const char* hint; // the scale's name, the bar's hint
};
const std::array<BarColumn, kBaseScales.Count()>& ProfileBars();
inline constexpr int kOtherScaleCount = kScaleCount - kBaseScaleCount;
const std::array<BarColumn, kOtherScaleCount>& OtherScaleBars();

// Page 3: the six panels of scale pairs, indexed 1..6 as PairHelpFile. A
// panel's axes cross at (x0, y0), where both scores are 50; each T point is 2
// pixels, higher scores further right and up.
struct Offset {
  int dx;
  int dy;
};
struct PairPanel {
  int horizontal; // ScaleOrder index drawn to the right
  int vertical;   // ScaleOrder index drawn upwards
  int x0;
  int y0;
  Offset dotMemo;          // the help memo's corner from the dot's top left
  Offset pictureMemo;      // the same from the question-mark picture's top left
  const char* generalText; // the pair's general text below help/
};
const std::array<PairPanel, 7>& PairPanels(); // entry 0 unused
inline constexpr int kDotSize = 16;

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};
// The top left of a panel's dot for the scores (tx, ty): the dot's centre
// lies at (x0 + 1 + 2·(tx − 50), y0 + 1 − 2·(ty − 50)).
Point DotTopLeft(const PairPanel& panel, std::int32_t tx, std::int32_t ty);

// The help memos of the bar pages are placed beside the pressed bar: right of
// it for a bar left of the split, else left of it.
inline constexpr int kScaleMemoWidth = 250;
int ProfileMemoLeft(int barLeft);    // page 1: split after 300
int OtherScaleMemoLeft(int barLeft); // page 2: split after 250

// The raw-score hint under a page 1 bar: " nyp: " + raw + " ".
std::string RawScoreHint(int raw);

} // namespace pellix
