/*
 * Parses the tab.txt template into a ProfileTemplate, then renders the text profile from that
 * template and a ScoreSet. TabBand maps a T score to a band through the parsed bounds.
 * MarkPairGrid uses two such bands to place the mark on a copy of the template grid.
 * TextProfileLines emits the personal line, one ProfileBarLine per scale, and six marked grids
 * laid out three abreast.
 */
#include "core/text_profile.h"

#include "core/scale_files.h"
#include "platform/text/errors.h"
#include "platform/text/text_reader.h"
#include "platform/text/utf8.h"

namespace pellix {
namespace {

const char* const kHeader = "Skála  T   (-!)   30   (-)  40  (normálövezet)  60  (+)   70  (+!)  ";
const char* const kRuler = "........+.........+.........+.........+.........+.........+........";
const char* const kFooter = "        20  (-!)  30   (-)  40  (normálövezet)  60  (+)   70  (+!)  ";
const char* const kGridsTitle = "Skála-együttjárások (skálainterakciók):";

// The six pair grids: x across, y down.
constexpr std::array<std::array<int, 2>, 6> kPairGrids = {
    {{3, 1}, {10, 1}, {2, 8}, {11, 10}, {10, 9}, {16, 15}}};

// Shortest grid line that the marks reach, for lines 0..8.
constexpr std::array<std::size_t, kGridLineCount> kMinGridLength = {10, 15, 15, 15, 18, 15, 15, 15, 0};

// Pads by code points counted with CharCount, so an accented letter counts once; text already at
// or over width is returned uncut.
std::string RightAligned(const std::string& text, std::size_t width) {
  const std::size_t count = CharCount(text);
  return count >= width ? text : std::string(width - count, ' ') + text;
}

// A blank past the end lets short or empty codes and layout lines fill every position without
// reading out of range.
char32_t CharOrBlank(const std::u32string& text, std::size_t index) {
  return index < text.size() ? text[index] : U' ';
}

} // namespace

std::array<int, kBandCount + 1> DefaultBandBounds() { return {0, 0, 25, 35, 45, 55, 65, 75}; }

ProfileTemplate ParseProfileTemplate(const std::string& text) {
  TextReader reader(text);
  ProfileTemplate profile;
  const std::u32string layout = ToU32(reader.ReadChars(3));
  profile.mark = CharOrBlank(layout, 0);
  profile.afterScore = CharOrBlank(layout, 1);
  reader.SkipLine();
  for (int r = 0; r < kGridLineCount; ++r) {
    profile.grid[r] = ToU32(reader.ReadLine());
    if (profile.grid[r].size() < kMinGridLength[r])
      throw DataFileFault("Hibás a TAB.TXT fájl: a rács " + std::to_string(r) + ". sora rövidebb " +
                          std::to_string(kMinGridLength[r]) + " karakternél.");
  }
  try {
    for (int band = 1; band <= kBandCount; ++band) {
      profile.lowerBounds[band] = static_cast<int>(reader.ReadInt());
      reader.ReadInt(); // the upper bound is not used
      reader.SkipLine();
    }
  } catch (const ConversionError&) {
    // Bounds already read are dropped too, so all seven bands take the defaults.
    profile.lowerBounds = DefaultBandBounds();
  }
  // Overrides both the file and the default value, so TabBand puts every score of -999 or more
  // into band 1 or above.
  profile.lowerBounds[1] = -999;
  return profile;
}

// Stops at the first lower bound above t, which assumes ascending bounds. With the defaults, t =
// 50 passes -999, 25, 35 and 45 and stops at 55, giving band 4; t = 75 finds no larger bound and
// gives 7.
int TabBand(const ProfileTemplate& profile, int t) {
  for (int band = 1; band <= kBandCount; ++band)
    if (profile.lowerBounds[band] > t)
      return band - 1;
  return kBandCount;
}

void MarkPairGrid(ProfileGrid& grid, const ProfileTemplate& profile, const ScoreSet& scores, int x, int y) {
  const int bx = TabBand(profile, scores.TScores[x]);
  const int by = TabBand(profile, scores.TScores[y]);
  // Lines 1..7 and characters 3..15 (counted from 1) are reached; a line of
  // the checked template is long enough for each.
  std::u32string& row = grid[kGridLineCount - 1 - by];
  const std::size_t column = static_cast<std::size_t>(2 * bx);
  if (column < row.size())
    row[column] = profile.mark;
  const std::u32string codeY = ToU32(scores.ScaleCodes[y]);
  const std::u32string codeX = ToU32(scores.ScaleCodes[x]);
  grid[0][8] = CharOrBlank(codeY, 0);
  grid[0][9] = CharOrBlank(codeY, 1);
  grid[4][16] = CharOrBlank(codeX, 0);
  grid[4][17] = CharOrBlank(codeX, 1);
}

// The bar has t - 20 characters for t 21..88, 65 for 89..200, and none otherwise. For example, t =
// 72 gives 52 characters with '+' at positions 10, 20, 40 and 50.
std::string ProfileBarLine(const std::string& code, int t, char32_t afterScore) {
  std::string line = RightAligned(code, 5) + " " + RightAligned(std::to_string(t), 2);
  AppendUtf8(line, afterScore);
  int length = 0;
  if (t >= 21 && t <= 88)
    length = t - 20;
  else if (t >= 89 && t <= 200)
    length = 65;
  for (int i = 1; i <= length; ++i)
    line += (i == 10 || i == 20 || i == 40 || i == 50) ? '+' : '=';
  return line;
}

std::vector<std::string> TextProfileLines(const ScoringRecord& record, const ScoreSet& scores,
                                          const ProfileTemplate& profile) {
  std::vector<std::string> lines;
  lines.reserve(62);
  // Any sex value other than 1 prints nő.
  lines.push_back("Kor: " + std::to_string(record.age) + " év, Isk: " + std::to_string(record.schooling) +
                  " oszt," + (record.sex == 1 ? " ffi" : " nő"));
  lines.push_back(kHeader);
  lines.push_back(kRuler);
  for (int k = 1; k <= kScaleCount; ++k) {
    if (k == kBaseScaleCount + 1)
      lines.push_back(std::string(6, ' ') + std::string(65, '.'));
    lines.push_back(ProfileBarLine(scores.ScaleCodes[k], scores.TScores[k], profile.afterScore));
  }
  lines.push_back(kRuler);
  lines.push_back(kFooter);
  lines.push_back("");
  lines.push_back(kGridsTitle);

  // Each pair gets a fresh copy of the template, so one pair's mark never shows in another grid.
  std::array<ProfileGrid, 6> grids;
  for (std::size_t g = 0; g < grids.size(); ++g) {
    grids[g] = profile.grid;
    MarkPairGrid(grids[g], profile, scores, kPairGrids[g][0], kPairGrids[g][1]);
  }
  // Grids 0..2 fill the first nine lines and 3..5 the next nine. Lines are not padded, so unequal
  // template line lengths shift the grids to their right.
  for (std::size_t first : {std::size_t{0}, std::size_t{3}})
    for (int r = 0; r < kGridLineCount; ++r) {
      std::string line;
      for (std::size_t g = first; g < first + 3; ++g) {
        line += ' ';
        line += FromU32(grids[g][r]);
        line += ' ';
      }
      lines.push_back(line);
    }
  return lines;
}

} // namespace pellix
