#pragma once
// The scale-items viewer's model: the 42 key strings of the base scales (one
// "igaz" and one "nem igaz" key a scale, built from skala.txt so that the
// viewer and the scoring never disagree), the rows a key gives its list, the
// items that raised a raw score, the scales of an item, the collector of item
// numbers, and the texts the viewer puts on the clipboard.

#include "core/examination.h"
#include "core/scale_files.h"
#include "core/score_set.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

enum class KeyDirection { True, False };

// A key label: the scale's caption (its code with the second letter small),
// then " - igaz" or " - nem igaz" ("Do - igaz", "Do - nem igaz").
std::string KeyLabel(int scale, KeyDirection direction);

// The key strings of the base scales 1..21 (entry 0 unused): the label, then
// a comma and the item number for each keyed item, in increasing order
// ("Do - igaz,12,45,103"). Labels come from ScaleOrder; the items from keys,
// which hold the scales in ScaleOrder.
struct ScaleKeyStrings {
  std::array<std::string, kBaseScaleCount + 1> True;
  std::array<std::string, kBaseScaleCount + 1> False;

  const std::string& Of(int scale, KeyDirection direction) const {
    return direction == KeyDirection::True ? True[scale] : False[scale];
  }
};
ScaleKeyStrings BuildScaleKeyStrings(const std::vector<ScaleKey>& keys);
// Key strings holding their labels only: what the viewer lists when skala.txt
// could not be read.
ScaleKeyStrings LabelOnlyKeyStrings();
// The key strings of ProgramFolder + "skala.txt". A missing or unreadable
// file throws FileError; a file that breaks its limits or holds a text that
// is no number throws DataFileFault naming the file.
ScaleKeyStrings LoadScaleKeyStrings(const std::string& programFolder);

// SplitKeyToList: the parts of key between commas, unchanged (nothing
// trimmed), the label first; the empty key gives no row, a key that ends in a
// comma an empty last row.
std::vector<std::string> SplitKey(std::string_view key);

// The text before the first blank; the whole text when it has none
// ("Do - igaz" gives "Do").
std::string TextBeforeSpace(std::string_view text);

// The item of a list row (a decimal item number 1..300), or 0 when the row
// holds none.
int RowItem(std::string_view row);

// The rows of the raw-score list: the items of the true list (rows 1 on)
// answered "igaz", then those of the false list (rows 1 on) answered
// "nem igaz", each as its row reads.
std::vector<std::string> RawScoreRows(const std::vector<std::string>& trueRows,
                                      const std::vector<std::string>& falseRows, const Examination& exam);

// The keys that hold item, in ScaleOrder, a scale's true key before its false
// one: each key's scale and label.
struct ItemScale {
  int scale = 0;
  std::string label;
  bool operator==(const ItemScale&) const = default;
};
std::vector<ItemScale> ScalesOfItem(const ScaleKeyStrings& keys, int item);

// The row of the answer window's item-text list for the item a row names
// ("12. sentence"); the empty text when the row names no item.
std::string ItemTextRow(std::string_view row);

// The lines of "nyerspontot növelő kérdések és válaszok a vágólapra": a
// heading of the examination, the scale of trueLabel (row 0 of the true
// list), an empty line, then "item text=answer word;" for every raw-score row
// ("igaz" for answer 1, "nem igaz" for answer 2, nothing for an answer
// changed since the scale was listed).
std::vector<std::string> RawScoreCopyLines(const Examination& exam, std::string_view trueLabel,
                                           const std::vector<std::string>& rawRows);

// The collector "gyujto": item rows gathered from the key lists.
class ItemCollector {
public:
  // Appends every row from row 1 on of a key list's rows that the collector
  // does not hold yet (compared as text).
  void CollectFrom(const std::vector<std::string>& listRows);
  // "kérdéseket a vágólapra!": rows of one character get "00" in front and
  // rows of two characters "0", and the rows are sorted as text (numeric
  // order); the rows stay so. Returns the item-text rows of the items.
  std::vector<std::string> PadSortAndCopy();
  void Clear() { rows_.clear(); }

  const std::vector<std::string>& Rows() const { return rows_; }

private:
  std::vector<std::string> rows_;
};

// The text the viewer puts on the clipboard: every line followed by CR LF.
std::string ClipboardText(const std::vector<std::string>& lines);

} // namespace pellix
