/*
 * Supplies the diagram window's captions, score adjustments and fixed layout. The bar-column and
 * pair-panel tables are built once, on first call, as statics. Small helpers turn T scores and bar
 * positions into pixel coordinates on those layouts.
 */
#include "workstation/model/diagram.h"

#include "core/bands.h"
#include "core/quadrants.h"
#include "core/scale_table.h"
#include "workstation/model/session.h"

#include <algorithm>

namespace pellix {

std::string StandardCaption(const std::string& title, const std::string& normStandard) {
  // Any standard other than "1980", the empty string included, gets the 2000 caption.
  return title + (normStandard == "1980" ? " (1980-as standard szerint)" : " (2000-es standard szerint)");
}

std::string DiagramCaption(const std::string& normStandard) {
  return StandardCaption("Pellix diagramok", normStandard);
}

std::string DiagramHeader(const Examination& exam) {
  // Code K1, "Anonim", age 30, male gives "K1: Anonim, 30 éves férfi".
  return exam.ExamCode + ": " + exam.ExamineeName + ", " + std::to_string(exam.Age) + " éves " +
         (exam.IsMale ? "férfi" : "nő");
}

void RaiseLowScores(ScoreSet& scores, ScaleRange scales) {
  for (int scale = scales.first; scale <= scales.last; ++scale)
    scores.TScores[scale] = std::max(scores.TScores[scale], kLowestShownScore);
}

void ChoosePairTexts(Session& session) {
  // Pairs count from 1, so element 0 of both arrays is never set here.
  for (int k = 1; k <= kScalePairCount; ++k) {
    session.PairHelpFile[k] = PairHelpPath(session.ProgramFolder, k, session.Scores);
    session.PairPicture[k] = PairPictureName(k, session.Scores);
  }
}

namespace {

const char* Hint(int scale) { return ScaleName(scale, ScaleNameUse::DiagramHint).c_str(); }

} // namespace

// T scores outside 0 to 100 take the nearer end's colour: 120 gets that of 100.
std::uint32_t BarColor(std::int32_t t) { return *ScoreBandColor(std::clamp(t, 0, 100)); }

const std::array<BarColumn, kBaseScales.Count()>& ProfileBars() {
  static const std::array<BarColumn, kBaseScales.Count()> bars = [] {
    constexpr int kLefts[] = {48,  73,  98,  123, 148, 174, 200, 224, 248, 274, 300,
                              324, 348, 374, 398, 424, 451, 474, 499, 524, 550};
    std::array<BarColumn, kBaseScales.Count()> columns{};
    // Column i is scale first + i, with its left edge from kLefts and label x values 50 + 25i and
    // 55 + 25i: i = 2 gives left 98, 75 and 80. kLefts must hold Count entries.
    for (int i = 0; i < kBaseScales.Count(); ++i)
      columns[i] = {kBaseScales.first + i, kLefts[i], 50 + 25 * i, 55 + 25 * i, Hint(kBaseScales.first + i)};
    return columns;
  }();
  return bars;
}

const std::array<BarColumn, kOtherScaleCount>& OtherScaleBars() {
  static const std::array<BarColumn, kOtherScaleCount> bars = [] {
    constexpr int kLefts[] = {48, 78, 108, 138, 168, 194, 218, 244, 268, 294, 324, 354, 384, 414, 446};
    constexpr int kLabelXs[] = {50, 80, 110, 140, 170, 195, 220, 245, 270, 295, 325, 355, 385, 415, 445};
    std::array<BarColumn, kOtherScaleCount> columns{};
    for (int i = 0; i < kOtherScaleCount; ++i)
      columns[i] = {kBaseScaleCount + 1 + i, kLefts[i], kLabelXs[i], kLabelXs[i] + 5,
                    Hint(kBaseScaleCount + 1 + i)};
    return columns;
  }();
  return bars;
}

const std::array<PairPanel, 7>& PairPanels() {
  // The memo (200 × 150) opens from the dot's centre, or 14 pixels into the
  // picture, towards the middle of the page.
  static const std::array<PairPanel, 7> panels = {{
      {0, 0, 0, 0, {0, 0}, {0, 0}, ""},
      {3, 1, 100, 117, {8, 8}, {14, 14}, "h_dosy.txt"},
      {10, 1, 300, 117, {8, 8}, {14, 14}, "h_dosc.txt"},
      {2, 8, 500, 116, {-192, 8}, {-186, 14}, "h_csre.txt"},
      {11, 10, 100, 307, {8, -142}, {14, -136}, "h_sctoss.txt"},
      {10, 9, 300, 308, {8, -142}, {14, -136}, "h_sctoss.txt"},
      {16, 15, 500, 308, {-192, -142}, {-186, -136}, "h_acai.txt"},
  }};
  return panels;
}

Point DotTopLeft(const PairPanel& panel, std::int32_t tx, std::int32_t ty) {
  constexpr int half = kDotSize / 2;
  // T 50 on both axes maps to the panel's x0, y0. Each T point moves the dot 2 pixels, and a
  // higher ty moves it up. The box then shifts back by half the dot size, less 1. tx 60 gives x0 +
  // 20 − half + 1.
  return {panel.x0 + 2 * (tx - 50) - half + 1, panel.y0 - 2 * (ty - 50) - half + 1};
}

// Bars up to x 300 open their memo 5 pixels to the right, later ones 245 pixels to the left: 324
// gives 79. OtherScaleMemoLeft uses 250 as its limit.
int ProfileMemoLeft(int barLeft) { return barLeft <= 300 ? barLeft + 5 : barLeft - 245; }

int OtherScaleMemoLeft(int barLeft) { return barLeft <= 250 ? barLeft + 5 : barLeft - 245; }

// Raw 17 gives " nyp: 17 ", with the spaces.
std::string RawScoreHint(int raw) { return " nyp: " + std::to_string(raw) + " "; }

} // namespace pellix
