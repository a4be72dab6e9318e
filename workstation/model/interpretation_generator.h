#pragma once
// The text interpretation generator: a written interpretation composed from
// 36 standard scores typed into a grid of 4 columns by 9 rows, and a sex
// chosen beside it, from the prepared texts of every score outside 40..60
// and the validity explanations. It reads neither the open examination nor
// its scores.

#include "core/score_set.h"
#include "workstation/model/interpretation_texts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

inline constexpr int kGridColumns = 4;
inline constexpr int kGridRows = 9;

// The cell of scale 1..36: column (scale - 1) div 9, row (scale - 1) mod 9.
struct GridCell {
  int column;
  int row;
};
GridCell CellOfScale(int scale);

// The characters before the first "=", every "&" left out; empty without "=".
std::string GridCellKey(std::string_view cell);
// The characters after the first "=" up to the next ";" (or the end); without
// "=", those from the start up to the first ";" (or the end).
std::string GridCellValue(std::string_view cell);
// key + "=" + value + ";"
std::string GridCellText(const std::string& key, const std::string& value);
// How an error names the cell of scale 1..36: its text and place, counted
// from 1 ("Do=x; (column 1, row 1)").
std::string GridCellName(int scale, const std::string& cell);

// The cell texts of scales 1..36 (entry 0 unused).
using InterpretationGrid = std::array<std::string, kScaleCount + 1>;
// Every scale's key with the value 0: "Do=0;" ... "bf5=0;".
InterpretationGrid InitialGrid();

// Rewrites text with the interpretation of the grid's scores, the texts of a
// man when male. Every cell's value is read first: one that is no integer
// throws ConversionError naming the cell (GridCellName) and text stays as it
// was; so does a failure to read
// the validity explanations (FileError, Error). A prepared text that is
// missing throws FileError: text keeps the lines composed up to it. Each
// prepared text added is handed to copied.
void ComposeInterpretation(const std::string& programFolder, const InterpretationGrid& grid, bool male,
                           std::vector<std::string>& text, const TextCopied& copied);

} // namespace pellix
