/*
 * Lays out the leader-scales window's bars for V2..V6 from a fixed column table. Each bar is 3
 * pixels per T point, stands on kLeaderBarBaseY, and carries its scale's name, its score and its
 * band colour.
 */
#include "workstation/model/leader_scales.h"

#include "core/bands.h"
#include "core/scale_table.h"
#include "workstation/model/diagram.h"

namespace pellix {
namespace {

struct LeaderColumn {
  int scale;
  int left;
  int labelX;
};

constexpr int kScaleV1 = kLeaderScales.first;

constexpr LeaderColumn kColumns[] = {
    {kScaleV1 + 1, 93, 90},   {kScaleV1 + 2, 178, 179}, {kScaleV1 + 3, 269, 268},
    {kScaleV1 + 4, 356, 357}, {kScaleV1 + 5, 445, 443},
};
// The table has one column fewer than there are leader scales, because V1 has no bar.
static_assert(std::size(kColumns) == kLeaderScales.Count() - 1);

} // namespace

std::string LeaderCaption(const std::string& normStandard) {
  return StandardCaption("Pellix vezetői skálák", normStandard);
}

std::array<LeaderBar, 5> LeaderBars(const ScoreSet& scores) {
  std::array<LeaderBar, 5> bars{};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const LeaderColumn& column = kColumns[i];
    const std::int32_t t = scores.TScores[static_cast<std::size_t>(column.scale)];
    // For example, a T of 50 gives a height of 150 and a top of 355 − 150 = 205 in window y.
    const int height = 3 * t;
    bars[i] = {column.scale,
               ScaleName(column.scale, ScaleNameUse::DiagramHint).c_str(),
               column.left,
               kLeaderBarBaseY - height,
               height,
               column.labelX,
               t,
               ScoreBandColor(t)};
  }
  return bars;
}

} // namespace pellix
