#pragma once
// Names of the statistics files that the examiner types: a statistics file is
// a plain name directly inside stat/, never a path that leads elsewhere.

#include <string>
#include <string_view>

namespace pellix {

// The folder of the statistics files: programFolder + "stat/".
std::string StatisticsFolder(const std::string& programFolder);

// Whether name names a file directly inside stat/: not empty, no "/", no "..",
// no control character (C0, DEL, C1) and no byte that is not UTF-8.
bool IsPlainStatisticsName(std::string_view name);

// The characters the statistics dialog allows in a new file's name: "-", the
// digits, the letters A to Z and a to z, and "_".
bool IsStatisticsNameChar(char32_t ch);
// name without the characters that IsStatisticsNameChar refuses.
std::string WithAllowedNameChars(std::string_view name);

} // namespace pellix
