#pragma once
// The caption of the help windows in both programs: "Pellix súgó: " and what
// the window shows (the text file's full path, or the client's topic).

#include <string>
#include <string_view>

namespace pellix {

inline std::string HelpCaption(std::string_view subject) { return "Pellix súgó: " + std::string(subject); }

} // namespace pellix
