#pragma once
// The main window's caption in both programs: the program's name until an
// examination is named, then the code, name, age and sex of the examined
// person.

#include "core/examination.h"

#include <string>

namespace pellix {

inline constexpr const char* kMainCaption = "Quorlith Pellix for Win";

// A title bar shows no more of a name than this many characters (a forged
// record may hold a name of a megabyte); a longer one ends in "...".
inline constexpr std::size_t kMaxCaptionName = 255;

// "Quorlith Pellix for Win >> <code>: <name>, <age> éves férfi|nő"
std::string ExamCaption(const Examination& exam);

} // namespace pellix
