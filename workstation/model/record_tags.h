#pragma once
// Tag lines of the record file: "<name=value>". The tags are "date", "vv",
// "velem" and "notesz".

#include <string>
#include <string_view>

namespace pellix {

// True when the line is not empty and begins with "<".
bool IsTagLine(std::string_view line);
// The characters from the second one up to the first "="; empty when the "="
// is the second character or the line has none.
std::string TagName(std::string_view line);
// The characters after the first "=" up to the last ">" of the line; empty
// when the line has no "=" or no ">" stands at least two places after it (so
// "<vv=>" gives an empty value). Taking the last ">" keeps a value that holds
// ">" itself; a value without ">" reads as it always did.
std::string TagValue(std::string_view line);
// A tag line with the given name.
bool IsTag(std::string_view line, std::string_view name);

} // namespace pellix
