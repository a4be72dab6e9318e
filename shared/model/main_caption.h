#pragma once
// The main window's caption in both programs: the program's name until an
// examination is named, then the code, name, age and sex of the examined
// person.

#include "core/examination.h"

#include <string>

namespace pellix {

inline constexpr const char* kMainCaption = "Quorlith Pellix for Win";

// "Quorlith Pellix for Win >> <code>: <name>, <age> éves férfi|nő"
std::string ExamCaption(const Examination& exam);

} // namespace pellix
