/*
 * Takes ScaleOrder's codes from ScaleTable once, at the first call, so each code is written only
 * in the scale table.
 */
#include "core/score_set.h"

#include "core/scale_table.h"

namespace pellix {

const std::array<const char*, kScaleCount + 1>& ScaleOrder() {
  static const std::array<const char*, kScaleCount + 1> codes = [] {
    std::array<const char*, kScaleCount + 1> all{};
    for (std::size_t k = 0; k < all.size(); ++k)
      all[k] = ScaleTable()[k].code;
    return all;
  }();
  return codes;
}

} // namespace pellix
