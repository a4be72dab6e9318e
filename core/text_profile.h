#pragma once
// The text profile jub.out: the examined person's age, schooling and sex, one
// bar line per scale, and six small grids that place the person in the plane
// of six pairs of base scales. The grid drawing, two layout characters and the
// seven band bounds come from the template tab.txt.

#include "core/scale_scoring.h"
#include "core/score_set.h"

#include <array>
#include <string>
#include <vector>

namespace pellix {

inline constexpr int kGridLineCount = 9; // grid lines 0..8
inline constexpr int kBandCount = 7;

using ProfileGrid = std::array<std::u32string, kGridLineCount>;

struct ProfileTemplate {
  char32_t mark = U' ';       // tab.txt line 1, character 1: the grid mark
  char32_t afterScore = U' '; // character 2: written after each T value
  ProfileGrid grid;           // lines 2..10: the empty grid
  // lowerBounds[1..7]; band 1's is always -999 so that every score has a band.
  std::array<int, kBandCount + 1> lowerBounds{};
};

// The bands used when a band line of tab.txt is not two integers.
std::array<int, kBandCount + 1> DefaultBandBounds();

// Reads tab.txt's text. Grid lines too short for the marks (line 0 under 10,
// line 4 under 18, lines 1..7 under 15 characters) throw DataFileFault.
ProfileTemplate ParseProfileTemplate(const std::string& text);

// The band 0..7 of a score: the number of leading lower bounds at most t.
int TabBand(const ProfileTemplate& profile, int t);

// Marks the person in grid for the base scales x (across) and y (down).
void MarkPairGrid(ProfileGrid& grid, const ProfileTemplate& profile, const ScoreSet& scores, int x, int y);

// One bar line: the code right-aligned in five characters, a blank, the score
// right-aligned in two, the after-score character and the bar.
std::string ProfileBarLine(const std::string& code, int t, char32_t afterScore);

// The 62 lines of jub.out.
std::vector<std::string> TextProfileLines(const ScoringRecord& record, const ScoreSet& scores,
                                          const ProfileTemplate& profile);

} // namespace pellix
