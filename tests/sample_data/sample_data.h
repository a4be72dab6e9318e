#pragma once
// Access to the shipped sample data in the source tree's data/ folder.

#include <string>
#include <string_view>
#include <vector>

namespace pellix::test {

// The full path of a file or folder below data/.
std::string DataPath(std::string_view relative);
// True when the file exists with exactly this spelling (letter case included).
bool DataFileExists(std::string_view relative);

// One key line of skala.txt as the scoring reads it.
struct ScaleKeyLine {
  std::string code; // the first five characters
  std::vector<long long> trueItems;
  std::vector<long long> falseItems;
};
std::vector<ScaleKeyLine> ReadScaleKeys();

// The ten numbers of each row of a norm table, the heading skipped.
std::vector<std::vector<double>> ReadNormRows(std::string_view file);

} // namespace pellix::test
