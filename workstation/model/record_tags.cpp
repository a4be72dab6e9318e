/*
 * Splits "<name=value>" tag lines by where "=" and ">" stand, and gives empty strings instead of
 * failing on a malformed line.
 */
#include "workstation/model/record_tags.h"

namespace pellix {

bool IsTagLine(std::string_view line) { return !line.empty() && line.front() == '<'; }

std::string TagName(std::string_view line) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos || eq < 2)
    return {};
  return std::string(line.substr(1, eq - 1));
}

std::string TagValue(std::string_view line) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos)
    return {};
  const auto close = line.rfind('>');
  if (close == std::string_view::npos || close < eq + 2)
    return {};
  // For "<vv=12>", eq is 3 and close is 6, so the value is substr(4, 2), which is "12".
  return std::string(line.substr(eq + 1, close - eq - 1));
}

bool IsTag(std::string_view line, std::string_view name) { return IsTagLine(line) && TagName(line) == name; }

} // namespace pellix
