#pragma once
// The examiner list vv.lis in the program folder: one examiner name a line.

#include "workstation/model/session.h"

#include <optional>
#include <string>
#include <vector>

namespace pellix {

std::string ExaminerListPath(const Session& session);
// The names of the list; nullopt when the file does not exist.
std::optional<std::vector<std::string>> ReadExaminerList(const Session& session);
// Writes the list whole (created or replaced); empty lines at its end are
// no examiners and are left out.
void WriteExaminerList(const Session& session, const std::vector<std::string>& names);

} // namespace pellix
