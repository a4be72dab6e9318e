/*
 * Maps a scale, a standard score and a sex to a help file name below help/. Two level rules apply:
 * DiagramLevel for the diagram pages and ComposedLevel for the composing users, who also get a
 * level line. Base scales choose their folder and prefix by level and sex. Factor and leader
 * scales have one file at every level. Big-five scales vary by level but not by sex.
 * PreparedHelpText picks the rule and the scale range by user and returns nullopt where no text
 * applies.
 */
#include "workstation/model/help_texts.h"

namespace pellix {
namespace {

// Unlevelled comes only from DiagramLevel, for scores above 100.
enum class Level { Low, Normal, High, Unlevelled };

// The diagram window's levels: below 40, 40..60, 61..100; above 100 none.
Level DiagramLevel(std::int32_t t) {
  if (t < 40)
    return Level::Low;
  if (t <= 60)
    return Level::Normal;
  if (t <= 100)
    return Level::High;
  return Level::Unlevelled;
}

// The composing users' levels: 39 and below, 61 and above; 40..60 collects nothing.
Level ComposedLevel(std::int32_t t) {
  if (t <= 39)
    return Level::Low;
  if (t >= 61)
    return Level::High;
  return Level::Normal;
}

// For scale 10 ("sc"), a high score gives "ferfi/magas/m_sc" for a man and "no/magas/g_sc" for a
// woman. A Normal score gives "normal/l_sc" for either sex, and Unlevelled falls through to the
// bare stem "sc".
std::string BaseScaleFile(int scale, Level level, bool isMale) {
  const std::string stem = ScaleStem(scale);
  switch (level) {
  case Level::Low:
    return isMale ? "ferfi/alacsony/c_" + stem : "no/alacsony/o_" + stem;
  case Level::High:
    return isMale ? "ferfi/magas/m_" + stem : "no/magas/g_" + stem;
  case Level::Normal:
    return "normal/l_" + stem;
  case Level::Unlevelled:
    break;
  }
  return stem;
}

// Factor and leader files ignore the level. Leader numbering counts from 1, so the first leader
// scale gives "h_v1", and the second big-five scale at Low gives "alacsony/y_bf2".
std::string OtherScaleFile(int scale, Level level) {
  static const std::array<const char*, 4> factors = {"h_stab", "h_extr", "h_konf", "h_rug"};
  if (kFactorScales.Contains(scale))
    return factors[static_cast<std::size_t>(scale - kFactorScales.first)];
  if (kLeaderScales.Contains(scale))
    return "h_v" + std::to_string(scale - kLeaderScales.first + 1);
  const std::string bf = "bf" + std::to_string(scale - kBigFiveScales.first + 1);
  switch (level) {
  case Level::Low:
    return "alacsony/y_" + bf;
  case Level::Normal:
    return "h_" + bf;
  case Level::High:
  case Level::Unlevelled: // a big-five score above 100 is high
    break;
  }
  return "magas/z_" + bf;
}

} // namespace

std::string ScaleStem(int scale) {
  static const std::array<const char*, kBaseScaleCount + 1> stems = {
      "",   "do", "cs", "sy", "sp", "sa", "wb", "an", "re", "so", "sc",
      "to", "es", "gi", "cm", "ac", "ai", "ie", "py", "em", "fx", "fe"};
  // Entry 0 is empty so that a scale number indexes the table directly; a scale outside the base
  // range gives "".
  return kBaseScales.Contains(scale) ? stems[static_cast<std::size_t>(scale)] : "";
}

std::string LevelLine(std::int32_t t) {
  const std::string value = std::to_string(t);
  // The bounds are tested from the top down. 75 takes the first branch, 65 the second, 25 the
  // third and 35 the fourth, while 40..60 falls through to "".
  if (t >= 71)
    return "magas érték: " + value;
  if (t >= 61)
    return "emelkedett érték: " + value;
  if (t <= 29)
    return "alacsony érték: " + value;
  if (t <= 39)
    return "csökkent érték: " + value;
  return "";
}

std::optional<PreparedText> PreparedHelpText(HelpTextUser user, int scale, std::int32_t t, bool isMale) {
  const bool base = kBaseScales.Contains(scale);
  // Covers every scale from the first factor scale to the last big-five scale as one range.
  const bool other = scale >= kFactorScales.first && scale <= kBigFiveScales.last;
  switch (user) {
  case HelpTextUser::DiagramProfilePage:
    if (!base)
      return std::nullopt;
    return PreparedText{"help/" + BaseScaleFile(scale, DiagramLevel(t), isMale) + ".txt", ""};
  case HelpTextUser::DiagramOtherPage:
    if (!other)
      return std::nullopt;
    return PreparedText{"help/" + OtherScaleFile(scale, DiagramLevel(t)) + ".txt", ""};
  case HelpTextUser::LiteratureCollection:
  case HelpTextUser::InterpretationGenerator:
    break;
  }
  // This path is shared by both composing users. With ComposedLevel, a score of 40..60 yields
  // nothing, so for scale 10, a woman and 65 the result is "help/no/magas/g_sc.txt" with
  // LevelLine(65).
  const Level level = ComposedLevel(t);
  if ((!base && !other) || level == Level::Normal)
    return std::nullopt;
  const std::string name = base ? BaseScaleFile(scale, level, isMale) : OtherScaleFile(scale, level);
  return PreparedText{"help/" + name + ".txt", LevelLine(t)};
}

} // namespace pellix
