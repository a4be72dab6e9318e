/*
 * Composes a written interpretation from the 36 grid cells, whose text has the form "key=value;".
 * All cells are parsed and the validity explanations are loaded before text is replaced, so
 * failures there leave text untouched. Next come a heading and the three validity checks, then the
 * base scales' texts in scale order, then the other scales' texts, high scores before low ones.
 * Each prepared text goes through AddScale, which asks PreparedHelpText with the generator's rule,
 * adds a heading, hands the text read to copied and appends its lines.
 */
#include "workstation/model/interpretation_generator.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/text_reader.h"
#include "workstation/model/help_texts.h"

#include <algorithm>

namespace pellix {
namespace {

// The lines before a prepared text: three blanks, the level line, an empty
// line, and for the factors and leader scales (whose file is the same at
// every level) the level's name, for the big five an empty line.
void AddHeading(std::vector<std::string>& text, int scale, std::int32_t t, const std::string& levelLine) {
  // The level line is never empty here, because PreparedHelpText gives the generator nothing for
  // scores of 40..60.
  text.insert(text.end(), {"   ", levelLine, ""});
  // The test t > 60 is enough because only scores outside 40..60 reach this point: 65 gets the
  // high name and 35 the low one. Base scales add nothing here, since their file already varies by
  // level and sex.
  if (kFactorScales.Contains(scale) || kLeaderScales.Contains(scale))
    text.emplace_back(t > 60 ? "magas érték" : "alacsony érték");
  else if (kBigFiveScales.Contains(scale))
    text.emplace_back();
}

void AddScale(std::vector<std::string>& text, const std::string& programFolder, int scale, std::int32_t t,
              bool male, const TextCopied& copied) {
  const auto prepared = PreparedHelpText(HelpTextUser::InterpretationGenerator, scale, t, male);
  if (!prepared)
    return;
  AddHeading(text, scale, t, prepared->levelLine);
  // The heading lines are already in text when this read throws, so a missing file leaves its
  // heading behind it.
  const std::string added = ReadPreparedText(programFolder + prepared->file);
  if (copied)
    copied(added);
  for (std::string& line : SplitLines(added))
    text.push_back(std::move(line));
}

} // namespace

// Cells are numbered down each column. Scale 10 gives column (10-1)/9 = 1 and row (10-1)%9 = 0,
// and scale 36 gives column 3, row 8.
GridCell CellOfScale(int scale) { return {(scale - 1) / kGridRows, (scale - 1) % kGridRows}; }

std::string GridCellKey(std::string_view cell) {
  const std::size_t eq = cell.find('=');
  if (eq == std::string_view::npos)
    return "";
  std::string key(cell.substr(0, eq));
  // Every "&" before the "=" is removed, so "&Do=5;" gives the key "Do".
  key.erase(std::remove(key.begin(), key.end(), '&'), key.end());
  return key;
}

std::string GridCellValue(std::string_view cell) {
  const std::size_t eq = cell.find('=');
  // Without "=", the value starts at the beginning, so "12;" gives "12". Without ";", it runs to
  // the end, so "Do=7" gives "7".
  const std::size_t start = eq == std::string_view::npos ? 0 : eq + 1;
  const std::size_t end = cell.find(';', start);
  return std::string(
      cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string GridCellText(const std::string& key, const std::string& value) { return key + "=" + value + ";"; }

std::string GridCellName(int scale, const std::string& cell) {
  const GridCell place = CellOfScale(scale);
  return cell + " (column " + std::to_string(place.column + 1) + ", row " + std::to_string(place.row + 1) +
         ")";
}

InterpretationGrid InitialGrid() {
  InterpretationGrid grid;
  for (int i = 1; i <= kScaleCount; ++i)
    grid[i] = GridCellText(ScaleTextId(i), "0");
  return grid;
}

void ComposeInterpretation(const std::string& programFolder, const InterpretationGrid& grid, bool male,
                           std::vector<std::string>& text, const TextCopied& copied) {
  std::array<std::int32_t, kScaleCount + 1> scores{};
  for (int i = 1; i <= kScaleCount; ++i)
    scores[i] = NamingFile(GridCellName(i, grid[i]), [&] { return ParseInt32(GridCellValue(grid[i])); });
  const ValidityExplanations explanations = LoadValidityExplanations(programFolder);

  // Text is replaced only at this point, after parsing and loading the explanations have both
  // succeeded.
  text = {"Szöveges értelmezés bevitt értékpontok alapján", "", "Az eredmények érvényessége:", ""};
  for (const ValidityCheck& check : CheckValidity(scores)) {
    for (std::string& line : ValidityTextLines(check, explanations))
      text.push_back(std::move(line));
    text.emplace_back();
  }
  for (int i = kBaseScales.first; i <= kBaseScales.last; ++i)
    AddScale(text, programFolder, i, scores[i], male, copied);
  // The other scales in two runs: first every high score, then every low one.
  for (const bool high : {true, false})
    for (int i = kFactorScales.first; i <= kBigFiveScales.last; ++i) {
      const std::int32_t t = scores[i];
      // A score of 65 joins the first run and 35 the second. A score of 40..60 joins neither.
      if (high ? t > 60 : t < 40)
        AddScale(text, programFolder, i, t, male, copied);
    }
}

} // namespace pellix
