#include "workstation/model/leader_scales.h"

#include "core/bands.h"

#include <algorithm>

namespace pellix {
namespace {

struct LeaderColumn {
  int scale;
  const char* name;
  int left;
  int labelX;
};

constexpr int kScaleV1 = kLeaderScales.first;

constexpr LeaderColumn kColumns[] = {
    {kScaleV1 + 1, "V2: Frusztráció-tolerancia (WB, SC, TO)", 93, 90},
    {kScaleV1 + 2, "V3: Szociabilitás (SY, SP, GI)", 178, 179},
    {kScaleV1 + 3, "V4: Felelősségtudat (RE, SO, CM)", 269, 268},
    {kScaleV1 + 4, "V5: Teljesítményigény (AC, AI, IE)", 356, 357},
    {kScaleV1 + 5, "V6: Rugalmasság (PY, FX, FE)", 445, 443},
};
static_assert(std::size(kColumns) == kLeaderScales.Count() - 1);

constexpr std::int32_t kLowestShownScore = 5;

} // namespace

std::string LeaderCaption(const std::string& normStandard) {
  return normStandard == "1980" ? "Pellix vezetői skálák (1980-as standard szerint)"
                                : "Pellix vezetői skálák (2000-es standard szerint)";
}

void RaiseLowLeaderScores(ScoreSet& scores) {
  for (int scale = kLeaderScales.first; scale <= kLeaderScales.last; ++scale) {
    std::int32_t& t = scores.TScores[static_cast<std::size_t>(scale)];
    t = std::max(t, kLowestShownScore);
  }
}

std::array<LeaderBar, 5> LeaderBars(const ScoreSet& scores) {
  std::array<LeaderBar, 5> bars{};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const LeaderColumn& column = kColumns[i];
    const std::int32_t t = scores.TScores[static_cast<std::size_t>(column.scale)];
    const int height = 3 * t;
    bars[i] = {column.scale, column.name,   column.left, kLeaderBarBaseY - height,
               height,       column.labelX, t,           ScoreBandColor(t)};
  }
  return bars;
}

} // namespace pellix
