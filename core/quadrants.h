#pragma once
// The six scale pairs that are read together: the quadrant of their two scores
// around the mean 50, and the help text and picture chosen by it.

#include "core/score_set.h"

#include <array>
#include <string>

namespace pellix {

// 1: x high, y low; 2: both high; 3: x low, y high; 4: both low, where a T score
// of 50 or more is high. x and y are ScaleOrder indices into scores.TScores.
int QuadrantOf(const ScoreSet& scores, int x, int y);

// The digit of a pair picture's name: "4", "1", "2", "3" for quadrants 1..4;
// empty for any other q.
std::string QuadrantDigit(int q);

struct ScalePair {
  int x;                   // ScaleOrder index, first argument of QuadrantOf
  int y;                   // second argument
  const char* helpStem;    // help\h_<stem><q>.txt
  const char* pictureStem; // <stem><digit>.gif
};

inline constexpr int kScalePairCount = 6;
// The pairs 1..6 (entry 0 unused), in the order of PairHelpFile and PairPicture.
const std::array<ScalePair, kScalePairCount + 1>& ScalePairs();

// Pair k's help text for the scores: programFolder + "help/h_" + help stem +
// quadrant + ".txt" (programFolder with its trailing "/").
std::string PairHelpPath(const std::string& programFolder, int k, const ScoreSet& scores);
// Pair k's picture for the scores: picture stem + QuadrantDigit + ".gif".
std::string PairPictureName(int k, const ScoreSet& scores);

} // namespace pellix
