/*
 * Builds the scale names used in composed texts from ScaleStem and a table of the 15 other scales.
 * It also loads the three validity explanations, checks Wb, Gi and Cm against fixed limits and
 * turns each check into text lines. Prepared texts are read with a "\n" after each line.
 */
#include "workstation/model/interpretation_texts.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "workstation/model/help_texts.h"

#include <algorithm>

namespace pellix {

std::string ScaleTextId(int scale) {
  static const std::array<const char*, kScaleCount - kBaseScaleCount> others = {
      "stab", "extr", "konv", "rug", "v1", "v2", "v3", "v4", "v5", "v6", "bf1", "bf2", "bf3", "bf4", "bf5"};
  if (kBaseScales.Contains(scale)) {
    std::string key = ScaleStem(scale);
    // Only the first letter is upper-cased, by its ASCII offset, so "do" becomes "Do"; this relies
    // on the stem starting with a lower-case letter.
    key[0] = static_cast<char>(key[0] - 'a' + 'A');
    return key;
  }
  if (scale > kBaseScaleCount && scale <= kScaleCount)
    return others[static_cast<std::size_t>(scale - kBaseScaleCount - 1)];
  return "";
}

std::string LowScaleTextId(int scale) {
  return kBaseScales.Contains(scale) ? ScaleStem(scale) : ScaleTextId(scale);
}

ValidityExplanations LoadValidityExplanations(const std::string& programFolder) {
  const std::string path = programFolder + kValidityExplanationsFile;
  const std::vector<std::string> lines = ReadTextLines(path);
  ValidityExplanations texts;
  if (lines.size() < texts.size())
    throw Error("Hibás az érvényességi magyarázatok fájlja (3-nál kevesebb sora van): " + path);
  // Only the first three lines are kept; any further lines are ignored.
  std::copy_n(lines.begin(), texts.size(), texts.begin());
  return texts;
}

std::array<ValidityCheck, 3> CheckValidity(const std::array<std::int32_t, kScaleCount + 1>& scores) {
  const auto check = [](const char* code, std::int32_t t, bool allRight, const char* alarm, int explanation) {
    ValidityCheck result{code, allRight, "", explanation};
    // The limits are inclusive: Wb or Cm of 30 and Gi of 70 pass, while 29 or 71 produce an alarm
    // that shows the score.
    if (!allRight)
      result.alarm = std::string("!!! ") + code + alarm + std::to_string(t) + ") !!!";
    return result;
  };
  const std::int32_t wb = scores[kScaleWB];
  const std::int32_t gi = scores[kScaleGI];
  const std::int32_t cm = scores[kScaleCM];
  return {check("Wb", wb, wb >= 30, " nagyon alacsony (", 0), check("Gi", gi, gi <= 70, " nagyon magas (", 1),
          check("Cm", cm, cm >= 30, " nagyon alacsony (", 2)};
}

std::vector<std::string> ValidityTextLines(const ValidityCheck& check, const ValidityExplanations& texts) {
  if (check.allRight)
    return {check.code + " rendben."};
  // at() checks the bounds of the explanation index, which CheckValidity sets to 0, 1 or 2.
  return {check.alarm, texts.at(static_cast<std::size_t>(check.explanation))};
}

std::string ReadPreparedText(const std::string& path) {
  std::string text;
  for (const std::string& line : ReadTextLines(path))
    text += line + "\n";
  return text;
}

} // namespace pellix
