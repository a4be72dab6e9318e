/*
 * Checks and trims the names examiners give statistics files, so that each file stays directly
 * inside stat/. IsPlainStatisticsName vets a typed name, and WithAllowedNameChars reduces a name
 * to the characters the dialog accepts.
 */
#include "core/statistics_names.h"

#include "platform/text/utf8.h"

namespace pellix {

std::string StatisticsFolder(const std::string& programFolder) { return programFolder + "stat/"; }

bool IsPlainStatisticsName(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
    return false;
  return !HasControlOrInvalid(name);
}

bool IsStatisticsNameChar(char32_t ch) {
  return ch == U'-' || ch == U'_' || (ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z') ||
         (ch >= U'a' && ch <= U'z');
}

std::string WithAllowedNameChars(std::string_view name) {
  std::string kept;
  std::size_t pos = 0;
  while (pos < name.size()) {
    // The loop relies on NextUtf8 moving pos past each code point; every character kept is ASCII,
    // so the narrowing is exact: "Ár-1" becomes "r-1".
    const char32_t ch = NextUtf8(name, pos);
    if (IsStatisticsNameChar(ch))
      kept += static_cast<char>(ch);
  }
  return kept;
}

} // namespace pellix
