#pragma once
// The leader-scales window's model: the caption by norm standard and where
// the bars of V2 .. V6 and their value labels stand. V1 has no bar. (The
// raise of low scores is the diagram window's RaiseLowScores, for the leader
// scales only.) Window positions are those of the window's
// client area; its picture lies 12 pixels right of and below that origin.

#include "core/score_set.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pellix {

// "Pellix vezetői skálák (1980-as standard szerint)" for the 1980 table,
// else the 2000 standard's caption.
std::string LeaderCaption(const std::string& normStandard);

inline constexpr int kLeaderPictureOffset = 12; // the picture's left and top in the window
inline constexpr int kLeaderBarWidth = 34;
inline constexpr int kLeaderBarBaseY = 355; // a bar stands on this line (window y)
inline constexpr int kLeaderLabelY = 362;   // value labels, picture y

struct LeaderBar {
  int scale;        // ScaleOrder index, the bar control's Tag
  const char* name; // the scale's name as on the diagram window's page 2, the bar's hint
  int left;         // window x of the bar
  int top;          // window y of the bar
  int height;       // 3 pixels a T point
  int labelX;       // picture x of the value label
  std::int32_t t;   // the score drawn
  // ScoreBandColor of T; nothing outside 0 .. 100, where a bar keeps the fill
  // it had.
  std::optional<std::uint32_t> color;
};

// The bars of V2 .. V6 for the scores.
std::array<LeaderBar, 5> LeaderBars(const ScoreSet& scores);

} // namespace pellix
