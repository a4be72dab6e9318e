/*
 * Builds the comma-separated key strings of the base scales and turns them back into list rows,
 * raw-score rows and clipboard lines. BuildScaleKeyStrings makes the strings from parsed skala.txt
 * keys, and SplitKey cuts them into rows. Row 0 of each split is the label, and the later rows are
 * item numbers as text. RowItem turns a row into its item, or into 0, and each function here that
 * indexes exam.Answers checks for that 0 first. ItemCollector keeps its rows between calls, and
 * PadSortAndCopy rewrites them in place.
 */
#include "workstation/model/scale_items.h"

#include "core/scale_table.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "shared/model/item_texts.h"

#include <algorithm>
#include <charconv>

namespace pellix {
namespace {

// items is a by-value parameter, so sorting it leaves the caller's key untouched. For example,
// label "Do - igaz" with items {45, 12} gives "Do - igaz,12,45".
std::string KeyString(int scale, KeyDirection direction, std::vector<int> items) {
  std::sort(items.begin(), items.end());
  std::string key = KeyLabel(scale, direction);
  for (int item : items) {
    key += ',';
    key += std::to_string(item);
  }
  return key;
}

// The rows from row 1 on: row 0 is the key's label.
std::vector<std::string> ItemRows(const std::vector<std::string>& listRows) {
  // Without this check, begin() + 1 on an empty list would run past its end.
  if (listRows.empty())
    return {};
  return {listRows.begin() + 1, listRows.end()};
}

void AddRaisingRows(const std::vector<std::string>& listRows, const Examination& exam, AnswerCode raising,
                    std::vector<std::string>& out) {
  for (const std::string& row : ItemRows(listRows)) {
    // The label row and any row that is not an item number give 0 and are skipped before Answers
    // is indexed.
    const int item = RowItem(row);
    if (item != 0 && exam.Answers[static_cast<std::size_t>(item)] == raising)
      out.push_back(row);
  }
}

} // namespace

std::string KeyLabel(int scale, KeyDirection direction) {
  return std::string(ScaleTable()[static_cast<std::size_t>(scale)].caption) +
         (direction == KeyDirection::True ? " - igaz" : " - nem igaz");
}

ScaleKeyStrings BuildScaleKeyStrings(const std::vector<ScaleKey>& keys) {
  ScaleKeyStrings strings;
  // Scale k's key sits at index k - 1. at() throws std::out_of_range when keys holds fewer entries
  // than the base scales. LabelOnlyKeyStrings passes kBaseScaleCount empty keys, so each of its
  // strings is only the label.
  for (int k = kBaseScales.first; k <= kBaseScales.last; ++k) {
    const ScaleKey& key = keys.at(static_cast<std::size_t>(k - 1));
    strings.True[k] = KeyString(k, KeyDirection::True, key.trueItems);
    strings.False[k] = KeyString(k, KeyDirection::False, key.falseItems);
  }
  return strings;
}

ScaleKeyStrings LabelOnlyKeyStrings() { return BuildScaleKeyStrings(std::vector<ScaleKey>(kBaseScaleCount)); }

ScaleKeyStrings LoadScaleKeyStrings(const std::string& programFolder) {
  // The read stays outside the try, so a FileError from ReadTextFile passes unchanged. Only a
  // ConversionError from parsing becomes a DataFileFault.
  const std::string text = ReadTextFile(programFolder + "skala.txt", kDataFileLimit);
  try {
    return BuildScaleKeyStrings(ParseScaleKeys(text));
  } catch (const ConversionError& error) {
    throw DataFileFault(std::string("Hibás a SKALA.TXT fájl: ") + error.what());
  }
}

std::vector<std::string> SplitKey(std::string_view key) {
  std::vector<std::string> rows;
  if (key.empty())
    return rows;
  // Each pass cuts off the text up to the next comma. substr with npos takes the rest, which ends
  // the loop, so "Do - igaz,12,45" gives three rows.
  for (;;) {
    const std::size_t comma = key.find(',');
    rows.emplace_back(key.substr(0, comma));
    if (comma == std::string_view::npos)
      return rows;
    key.remove_prefix(comma + 1);
  }
}

std::string TextBeforeSpace(std::string_view text) { return std::string(text.substr(0, text.find(' '))); }

int RowItem(std::string_view row) {
  int item = 0;
  // from_chars must use up the whole row: "12a" or " 12" give 0. It accepts leading zeros, so a
  // padded "012" still reads as 12.
  const auto [end, error] = std::from_chars(row.data(), row.data() + row.size(), item);
  if (error != std::errc() || end != row.data() + row.size() || item < 1 || item > kItemCount)
    return 0;
  return item;
}

std::vector<std::string> RawScoreRows(const std::vector<std::string>& trueRows,
                                      const std::vector<std::string>& falseRows, const Examination& exam) {
  std::vector<std::string> rows;
  AddRaisingRows(trueRows, exam, kTrue, rows);
  AddRaisingRows(falseRows, exam, kFalse, rows);
  return rows;
}

std::vector<ItemScale> ScalesOfItem(const ScaleKeyStrings& keys, int item) {
  const std::string wanted = std::to_string(item);
  std::vector<ItemScale> labels;
  for (int k = kBaseScales.first; k <= kBaseScales.last; ++k) {
    for (KeyDirection direction : {KeyDirection::True, KeyDirection::False}) {
      const std::vector<std::string> rows = SplitKey(keys.Of(k, direction));
      const std::vector<std::string> items = ItemRows(rows);
      if (std::find(items.begin(), items.end(), wanted) != items.end())
        labels.push_back({k, rows.front()});
    }
  }
  return labels;
}

std::string ItemTextRow(std::string_view row) { return std::string(ItemText(RowItem(row))); }

std::vector<std::string> RawScoreCopyLines(const Examination& exam, std::string_view trueLabel,
                                           const std::vector<std::string>& rawRows) {
  std::vector<std::string> lines;
  lines.push_back(exam.ExamCode + ": " + exam.ExamineeName + ", " + exam.ExamDate + ", Pellix vizsgálat");
  lines.push_back(TextBeforeSpace(trueLabel) + " skála nyerspontnövelő kérdései");
  lines.emplace_back();
  for (const std::string& row : rawRows) {
    const int item = RowItem(row);
    // A row that names no item counts as unanswered, so its answer word stays empty.
    const int answer = item != 0 ? exam.Answers[static_cast<std::size_t>(item)] : int{kNotAnswered};
    const char* word = answer == kTrue ? "igaz" : answer == kFalse ? "nem igaz" : "";
    lines.push_back(ItemTextRow(row) + "=" + word + ";");
  }
  return lines;
}

void ItemCollector::CollectFrom(const std::vector<std::string>& listRows) {
  for (const std::string& row : ItemRows(listRows))
    if (std::find(rows_.begin(), rows_.end(), row) == rows_.end())
      rows_.push_back(row);
}

std::vector<std::string> ItemCollector::PadSortAndCopy() {
  // Padding makes text order match number order: "7", "45", "120" become "007", "045", "120".
  // RowItem still reads the padded rows through ItemTextRow.
  for (std::string& row : rows_) {
    if (row.size() == 1)
      row = "00" + row;
    else if (row.size() == 2)
      row = "0" + row;
  }
  std::sort(rows_.begin(), rows_.end());
  std::vector<std::string> lines;
  for (const std::string& row : rows_)
    lines.push_back(ItemTextRow(row));
  return lines;
}

std::string ClipboardText(const std::vector<std::string>& lines) { return JoinLinesCrLf(lines); }

} // namespace pellix
