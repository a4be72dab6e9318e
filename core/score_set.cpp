#include "core/score_set.h"

namespace pellix {

const std::array<const char*, kScaleCount + 1>& ScaleOrder() {
  static const std::array<const char*, kScaleCount + 1> codes = {
      "",   "DO", "CS", "SY", "SP", "SA", "WB",  "AN",  "RE",  "SO",   "SC",   "TO",   "ES",
      "GI", "CM", "AC", "AI", "IE", "PY", "EM",  "FX",  "FE",  "Stab", "Extr", "Konf", "Rug",
      "V1", "V2", "V3", "V4", "V5", "V6", "BF1", "BF2", "BF3", "BF4",  "BF5"};
  return codes;
}

} // namespace pellix
