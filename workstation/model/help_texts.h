#pragma once
// The prepared help texts of the scales: which file below help/ holds the text
// of a scale for a standard score and a sex, and the level line that names the
// score's level where a text is composed from them. The texts of the six scale
// pairs are chosen by quadrant (core/quadrants.h, PairHelpPath).

#include "core/score_set.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pellix {

// Who asks: each applies the rule with its own bounds.
enum class HelpTextUser {
  DiagramProfilePage,      // a bar of the base scales pressed: every score has a text
  DiagramOtherPage,        // a bar of the factors, leader scales or big five pressed
  LiteratureCollection,    // scores outside 40..60 only, with their level lines
  InterpretationGenerator, // the same as the literature collection
};

struct PreparedText {
  std::string file;      // below the program folder, "/"-separated: "help/ferfi/magas/m_sc.txt"
  std::string levelLine; // "emelkedett érték: 65"; empty for the diagram window
};

// The two-letter stem of base scale 1..21 ("do" ... "fe"), empty for others.
std::string ScaleStem(int scale);

// The level line of a score: "magas érték: " above 70, "emelkedett érték: "
// 61..70, "csökkent érték: " 30..39, "alacsony érték: " below 30, each followed
// by T in decimal; empty for 40..60.
std::string LevelLine(std::int32_t t);

// The text of scale 1..36 with score t, for a man when isMale. Nothing where
// the user takes no text: a score of 40..60 for the literature collection and
// the generator, a scale outside the user's range. In the diagram window a
// base-scale score above 100 has no level: its name has no level folder and
// prefix ("help/sc.txt"); a big-five score above 100 takes the high text.
std::optional<PreparedText> PreparedHelpText(HelpTextUser user, int scale, std::int32_t t, bool isMale);

} // namespace pellix
