#pragma once
// The bands in which the documents show a standard score: the label with its
// band sign and points, the band number 1..7, the bar picture, and the filing of
// a criterion as a strength or a need for development. All four cut at 30, 40,
// 60 and 70 but treat scores below 0 and above 100 differently.

#include "core/check_lists.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pellix {

// T in decimal followed by its band sign: " (--)" below 30, " (-)" 30..39,
// " (0)" 40..60, " (+)" 61..70, " (++)" above 70. Adds the band's points
// (-2, -1, 0, +1, +2) to BandScoreTotal, the running total that each document
// writer sets to 0 before its first label.
std::string BandLabel(std::int32_t t, std::int32_t& BandScoreTotal);

// " 1" below 30, " 2" 30..39, " 3" 40..46, " 4" 47..53, " 5" 54..60,
// " 6" 61..70, " 7" above 70.
std::string BandNumber(std::int32_t t);

// The bar picture in double quotes, ready to follow SRC=: "mm.gif" 0..29,
// "m.gif" 30..39, "n.gif" 40..60, "p.gif" 61..70, "pp.gif" 71..100; the empty
// text for any other score.
std::string BandImageName(std::int32_t t);

// Files property + "/" + band sign: "--" (0..29) and "-" (30..39) into the
// needs for development, "+" (61..70) and "++" (71..100) into the strengths,
// unchecked. The middle band and scores outside 0..100 add nothing.
void AddStrengthOrWeakness(StrengthLists& lists, const std::string& property, std::int32_t t);

// ScoreBandColor: the diagram colour of T's band as a Windows colour value
// (0x02BBGGRR: low byte red, then green, then blue; the high byte 0x02 asks for
// the nearest palette colour): 0..29 blue (45, 75, 255), 30..39 light blue
// (65, 185, 255), 40..60 green (0, 225, 0), 61..70 orange (255, 135, 65),
// 71..100 red (255, 20, 75). Nothing below 0 or above 100.
std::optional<std::uint32_t> ScoreBandColor(std::int32_t t);

} // namespace pellix
