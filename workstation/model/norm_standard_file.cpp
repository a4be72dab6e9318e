/*
 * Reads and writes the one-line norm standard setting; at start-up a readable first line fills
 * normStandard, and any other outcome rewrites the file as the 2000 line.
 */
#include "workstation/model/norm_standard_file.h"

#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "workstation/model/text_helpers.h"

namespace pellix {

std::optional<std::string> ReadNormStandard(const std::string& path) {
  const std::vector<std::string> lines = ReadTextLines(path, kDataFileLimit);
  if (lines.empty() || TextBeforeEq(lines.front()) != "standard")
    return std::nullopt;
  return CfgValue(lines.front());
}

void WriteNormStandard(const std::string& path, bool is1980) {
  WriteTextLines(path, {is1980 ? "standard=1980;" : "standard=2000;"});
}

void LoadNormStandardAtStart(const std::string& programFolder, std::string& normStandard) {
  const std::string path = programFolder + kNormStandardFile;
  if (FileExists(path)) {
    if (const auto value = ReadNormStandard(path)) {
      normStandard = *value;
      return;
    }
    // No return after the message: a wrong file falls through to the same rewrite as a missing
    // one, and normStandard keeps its value.
    ShowMessage(kWrongStandardCfgMessage);
  }
  WriteNormStandard(path, false);
}

} // namespace pellix
