#pragma once
// Small text helpers for settings lines ("key=value;"), file names and paths.
// Positions are those of whole characters; the separators are ASCII, so
// cutting UTF-8 text at them never splits a character.

#include <string>
#include <string_view>

namespace pellix {

// The characters before the first "="; the whole text when it has none.
std::string TextBeforeEq(std::string_view text);
// The characters before the first "."; the whole text when it has none.
std::string TextBeforeDot(std::string_view text);
// The characters between the last "=" and the last ";"; empty when no ";"
// follows the last "=" ("k=v;w;" gives "v;w", "v;" gives "v", "k=v" gives "").
std::string CfgValue(std::string_view text);
// The path up to and including its last "/"; empty when it has none.
std::string ExtractDirPart(std::string_view path);
// The path after its last "/"; the whole path when it has none.
std::string ExtractFileName(std::string_view path);

} // namespace pellix
