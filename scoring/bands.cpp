/*
 * Sorts a T-score into five bands with shared cutoffs: below 30, below 40, up to 60, up to 70, and
 * above. Each band feeds a labelled score with points, a band number from 1 to 7, a quoted image
 * name and the strength/weakness lists.
 */
#include "scoring/bands.h"

namespace pellix {
namespace {

// The band sign of AddStrengthOrWeakness: empty outside 0..100.
const char* StrengthSign(std::int32_t t) {
  if (t < 0 || t > 100)
    return "";
  if (t < 30)
    return "--";
  if (t < 40)
    return "-";
  if (t <= 60)
    return "0";
  if (t <= 70)
    return "+";
  return "++";
}

} // namespace

// Adds -2..2 to the caller's running total: 65 returns "65 (+)" and adds 1.
std::string BandLabel(std::int32_t t, std::int32_t& BandScoreTotal) {
  const char* suffix;
  int points;
  if (t < 30) {
    suffix = " (--)";
    points = -2;
  } else if (t < 40) {
    suffix = " (-)";
    points = -1;
  } else if (t <= 60) {
    suffix = " (0)";
    points = 0;
  } else if (t <= 70) {
    suffix = " (+)";
    points = 1;
  } else {
    suffix = " (++)";
    points = 2;
  }
  BandScoreTotal += points;
  return std::to_string(t) + suffix;
}

std::string BandNumber(std::int32_t t) {
  if (t < 30)
    return " 1";
  if (t < 40)
    return " 2";
  // The middle band splits in three: 40..46 gives 3, 47..53 gives 4, 54..60 gives 5.
  if (t <= 60)
    return t > 53 ? " 5" : t > 46 ? " 4" : " 3";
  if (t <= 70)
    return " 6";
  return " 7";
}

std::string BandImageName(std::int32_t t) {
  const char* name;
  if (t < 0 || t > 100)
    return {};
  if (t < 30)
    name = "mm.gif";
  else if (t < 40)
    name = "m.gif";
  else if (t <= 60)
    name = "n.gif";
  else if (t <= 70)
    name = "p.gif";
  else
    name = "pp.gif";
  // The name comes back in double quotes; an out-of-range score gives an empty, unquoted string.
  return std::string("\"") + name + "\"";
}

void AddStrengthOrWeakness(StrengthLists& lists, const std::string& property, std::int32_t t) {
  const std::string sign = StrengthSign(t);
  // Band 0 and out-of-range scores add nothing; every entry is "property/sign" with its flag
  // false.
  if (sign == "--" || sign == "-")
    lists.weaknesses.push_back({property + "/" + sign, false});
  else if (sign == "+" || sign == "++")
    lists.strengths.push_back({property + "/" + sign, false});
}

} // namespace pellix
