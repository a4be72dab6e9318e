/*
 * Places the two T scores of a scale pair around 50 in a quadrant. The pair's help path uses the
 * quadrant number, while its picture name goes through QuadrantDigit, which numbers the quadrants
 * differently.
 */
#include "core/quadrants.h"

namespace pellix {

int QuadrantOf(const ScoreSet& scores, int x, int y) {
  const bool xHigh = scores.TScores.at(x) >= 50;
  const bool yHigh = scores.TScores.at(y) >= 50;
  if (xHigh)
    return yHigh ? 2 : 1;
  return yHigh ? 3 : 4;
}

std::string QuadrantDigit(int q) {
  switch (q) {
  case 1:
    return "4";
  case 2:
    return "1";
  case 3:
    return "2";
  case 4:
    return "3";
  default:
    return {};
  }
}

const std::array<ScalePair, kScalePairCount + 1>& ScalePairs() {
  static const std::array<ScalePair, kScalePairCount + 1> pairs = {{
      {0, 0, "", ""},
      {1, 3, "dosy", "dosy"},
      {1, 10, "dosc", "dosc"},
      {2, 8, "csre", "recs"},
      {10, 11, "scto", "scto"},
      {9, 10, "sosc", "sosc"},
      {15, 16, "acai", "acai"},
  }};
  return pairs;
}

std::string PairHelpPath(const std::string& programFolder, int k, const ScoreSet& scores) {
  // For pair 1 with T 55 at index 1 and 45 at index 3, the quadrant is 1, so the path ends in
  // "help/h_dosy1.txt" and the picture is "dosy4.gif".
  const ScalePair& pair = ScalePairs().at(k);
  return programFolder + "help/h_" + pair.helpStem + std::to_string(QuadrantOf(scores, pair.x, pair.y)) +
         ".txt";
}

std::string PairPictureName(int k, const ScoreSet& scores) {
  const ScalePair& pair = ScalePairs().at(k);
  return std::string(pair.pictureStem) + QuadrantDigit(QuadrantOf(scores, pair.x, pair.y)) + ".gif";
}

} // namespace pellix
