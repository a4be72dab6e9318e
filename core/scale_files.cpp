/*
 * Parses the scoring data files with a TextReader, one number at a time. When a count, item or
 * index breaks its range, it throws DataFileFault with a Hungarian message for the user.
 * ParseScaleKeys reads key lines until only white space is left, and ParseScoringKeys turns those
 * keys into per-item weight rows and item counts. The norm and leader parsers read a fixed number
 * of rows.
 */
#include "core/scale_files.h"

#include "core/examination.h"
#include "platform/text/text_reader.h"

namespace pellix {
namespace {

const std::string kKeyFault = "Hibás a SKALA.TXT fájl: ";

// True when nothing but blanks, tabs and line ends is left to read.
bool OnlySpaceLeft(const TextReader& reader) {
  // A copy is probed, so the real reader stays where the next key's code begins.
  TextReader probe = reader;
  return probe.SeekEof();
}

std::string ScaleLabel(int k, const std::string& code) {
  return "a(z) " + std::to_string(k) + ". skála (" + code + ")";
}

int ReadCount(TextReader& reader, int k, const std::string& code) {
  const long long count = reader.ReadInt();
  if (count < 0 || count > kMaxItemsPerDirection)
    throw DataFileFault(kKeyFault + ScaleLabel(k, code) + " egy irányba " + std::to_string(count) +
                        " tételt sorol; 0 és 50 között lehet.");
  return static_cast<int>(count);
}

std::vector<int> ReadItems(TextReader& reader, int count, int k, const std::string& code) {
  std::vector<int> items;
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const long long item = reader.ReadInt();
    if (item < 1 || item > kItemCount)
      throw DataFileFault(kKeyFault + ScaleLabel(k, code) + " tételszáma, " + std::to_string(item) +
                          ", nem esik 1 és 300 közé.");
    items.push_back(static_cast<int>(item));
  }
  return items;
}

} // namespace

std::vector<ScaleKey> ParseScaleKeys(const std::string& text) {
  TextReader reader(text);
  std::vector<ScaleKey> keys;
  while (!OnlySpaceLeft(reader)) {
    // The check comes before any reading, so text for a 22nd key, not the end of the file, raises
    // the "more than 21" fault.
    if (keys.size() == static_cast<std::size_t>(kBaseScaleCount))
      throw DataFileFault(kKeyFault + "21-nél több skála van benne.");
    const int k = static_cast<int>(keys.size()) + 1;
    ScaleKey key;
    // A key line holds a five-character code, the true count, the false count, then the true items
    // and the false items; the rest of the line is skipped.
    key.code = reader.ReadChars(5);
    const int nTrue = ReadCount(reader, k, key.code);
    const int nFalse = ReadCount(reader, k, key.code);
    key.trueItems = ReadItems(reader, nTrue, k, key.code);
    key.falseItems = ReadItems(reader, nFalse, k, key.code);
    reader.SkipLine();
    keys.push_back(std::move(key));
  }
  if (keys.size() < static_cast<std::size_t>(kBaseScaleCount))
    throw DataFileFault(kKeyFault + "21 skála helyett csak " + std::to_string(keys.size()) + " van benne.");
  return keys;
}

ScoringKeys ParseScoringKeys(const std::string& text) {
  ScoringKeys scoring;
  scoring.keys = ParseScaleKeys(text);
  for (std::size_t k = 0; k < scoring.keys.size(); ++k) {
    const ScaleKey& key = scoring.keys[k];
    for (int item : key.trueItems)
      ++scoring.weights[k][static_cast<std::size_t>(item)];
    for (int item : key.falseItems)
      --scoring.weights[k][static_cast<std::size_t>(item)];
    scoring.listed[k] = static_cast<int>(key.trueItems.size() + key.falseItems.size());
  }
  return scoring;
}

NormRows ParseNormTable(const std::string& text) {
  TextReader reader(text);
  // The heading line is skipped; each of the next 21 lines gives ten reals into rows 1..21, and
  // row 0 stays zero.
  reader.SkipLine();
  NormRows rows{};
  for (int k = 1; k <= kBaseScaleCount; ++k) {
    for (double& value : rows[k])
      value = reader.ReadReal();
    reader.SkipLine();
  }
  return rows;
}

LeaderTriples ParseLeaderTriples(const std::string& text) {
  TextReader reader(text);
  LeaderTriples triples{};
  // Six lines of three integers fill rows 1..6; row 0 stays zero, and anything after the third
  // number on a line is skipped.
  for (int j = 1; j <= kLeaderScaleCount; ++j) {
    for (int& index : triples[j]) {
      const long long value = reader.ReadInt();
      if (value < kBaseScales.first || value > kFactorScales.last) // a base scale or a factor
        throw DataFileFault("Hibás a VEZIND.DAT fájl: a(z) " + std::to_string(j) + ". sor indexe, " +
                            std::to_string(value) + ", nem esik 1 és 25 közé.");
      index = static_cast<int>(value);
    }
    reader.SkipLine();
  }
  return triples;
}

} // namespace pellix
