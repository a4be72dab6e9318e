#pragma once
// The one table of the 36 scales, in ScaleOrder: each scale's code, its short
// caption, the parts of its name, and for the derived scales the base scales
// they are made of. The profile document, the diagrams and the scale-items
// viewer name the scales from here, each in its own way (ScaleName).

#include "core/score_set.h"

#include <array>
#include <span>
#include <string>

namespace pellix {

// A base scale in a derived scale's makeup; a subtracted one counts reversed
// (BF4's AN).
struct ScaleTerm {
  int scale = 0;
  bool subtracted = false;
};

struct ScaleRow {
  const char* code = "";    // ScaleOrder's code: "DO", "Stab", "V1"
  const char* caption = ""; // the short caption: "Do", "F1: Stab", "V1"
  const char* label = "";   // how its name begins: "Do", "F1 faktor", "V1"
  const char* title = "";   // what it measures: "Dominancia"
  // A derived scale's base scales, in the order its name lists them.
  std::array<ScaleTerm, 5> terms{};
  int termCount = 0;

  std::span<const ScaleTerm> Makeup() const { return {terms.data(), static_cast<std::size_t>(termCount)}; }
};

// The rows of scales 1..36; entry 0 is empty.
const std::array<ScaleRow, kScaleCount + 1>& ScaleTable();

// Who writes a scale's name. Most names read the same everywhere
// ("Do: Dominancia", "F1 faktor (Stabilitás-Emocionalitás)",
// "V1: Irányítókészség (DO, CS, SA)"); each of these writes a few its own way.
enum class ScaleNameUse {
  ProfileDocument, // a blank before Sy's colon, one after V4's name
  DiagramHint,     // BF3 to BF5 list their makeup as a sum: "(ES+SC+TO-AN)"
  ItemViewerHint,  // factors list their makeup ("F1 faktor: ... (SC, GI, WB, TO)"); "- AN"
};
inline constexpr int kScaleNameUseCount = 3;

// The name of scale 1..36 as use writes it.
const std::string& ScaleName(int scale, ScaleNameUse use);

} // namespace pellix
