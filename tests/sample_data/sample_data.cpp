/*
 * Resolves paths below the data folder named by PELLIX_SOURCE_DATA_DIR, checks that a file exists
 * under its exact spelling, and reads skala.txt and the norm tables with TextReader for the tests.
 */
#include "tests/sample_data/sample_data.h"

#include "platform/text/text_reader.h"

#include <filesystem>

namespace pellix::test {

std::string DataPath(std::string_view relative) {
  return std::string(PELLIX_SOURCE_DATA_DIR) + "/" + std::string(relative);
}

bool DataFileExists(std::string_view relative) {
  // Compare the spelling on disk too: a case-insensitive file system would
  // otherwise accept a name of the wrong case.
  const std::filesystem::path path(DataPath(relative));
  if (!std::filesystem::is_regular_file(path))
    return false;
  // Lists the parent folder and compares the stored names exactly, so a name differing only in
  // letter case is not found.
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
    if (entry.path().filename() == path.filename())
      return true;
  return false;
}

std::vector<ScaleKeyLine> ReadScaleKeys() {
  auto reader = TextReader::FromFile(DataPath("pellix/skala.txt"));
  std::vector<ScaleKeyLine> keys;
  while (!reader.AtEof()) {
    ScaleKeyLine key;
    // Each entry is a five-character code, the counts of true and false items, then that many item
    // numbers; SkipLine drops the rest of the line after the last number.
    key.code = reader.ReadChars(5);
    const long long nTrue = reader.ReadInt();
    const long long nFalse = reader.ReadInt();
    for (long long i = 0; i < nTrue; ++i)
      key.trueItems.push_back(reader.ReadInt());
    for (long long i = 0; i < nFalse; ++i)
      key.falseItems.push_back(reader.ReadInt());
    reader.SkipLine();
    keys.push_back(std::move(key));
  }
  return keys;
}

std::vector<std::vector<double>> ReadNormRows(std::string_view file) {
  auto reader = TextReader::FromFile(DataPath(file));
  // The first line is skipped; each later row gives ten reals until SeekEof reports the end.
  reader.SkipLine();
  std::vector<std::vector<double>> rows;
  while (!reader.SeekEof()) {
    std::vector<double> row;
    for (int i = 0; i < 10; ++i)
      row.push_back(reader.ReadReal());
    reader.SkipLine();
    rows.push_back(std::move(row));
  }
  return rows;
}

} // namespace pellix::test
