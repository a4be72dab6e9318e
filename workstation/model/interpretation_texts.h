#pragma once
// What the literature collection and the interpretation generator share: the
// names of the scales in the texts they compose, the checks of the validity
// scales Wb, Gi and Cm with their three explanations, and the copying of a
// prepared text.

#include "core/score_set.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pellix {

// The name of scale 1..36 in composed texts: for a base scale its stem with a
// capital first letter ("Do" ... "Fe"), then "stab", "extr", "konv" (the
// factor whose text is h_konf.txt), "rug", "v1" ... "v6", "bf1" ... "bf5".
std::string ScaleTextId(int scale);
// The name of a low score of the scale: the stem in lower case for a base
// scale ("do"), ScaleTextId for the others.
std::string LowScaleTextId(int scale);

// The three explanations of a validity problem, Wb, Gi and Cm, one paragraph
// each: the first three lines of help/h_ervenyes.txt.
using ValidityExplanations = std::array<std::string, 3>;
inline constexpr const char* kValidityExplanationsFile = "help/h_ervenyes.txt";
// Throws FileError when the file cannot be read, Error (naming the file) when
// it has fewer than three lines.
ValidityExplanations LoadValidityExplanations(const std::string& programFolder);

// One validity scale's check: Wb and Cm are all right from 30 up, Gi up to 70.
struct ValidityCheck {
  std::string code;     // "Wb", "Gi", "Cm"
  bool allRight = true; //
  std::string alarm;    // "!!! Wb nagyon alacsony (25) !!!"; empty when all right
  int explanation = 0;  // index into ValidityExplanations
};
// Wb, Gi and Cm, in this order, for the scores of the scales.
std::array<ValidityCheck, 3> CheckValidity(const std::array<std::int32_t, kScaleCount + 1>& scores);
// The text form of a check: "Wb rendben.", or the alarm and the explanation.
std::vector<std::string> ValidityTextLines(const ValidityCheck& check, const ValidityExplanations& texts);

// Called with each text that a composing run copies (the windows put it on
// the clipboard, as the copy through the clipboard did).
using TextCopied = std::function<void(const std::string& text)>;

// The text of a prepared text file at path: its lines, each followed by "\n".
// Throws FileError when it cannot be read (a missing file, an empty path).
std::string ReadPreparedText(const std::string& path);

} // namespace pellix
