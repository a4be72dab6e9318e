/*
 * Reads and writes the examiner list vv.lis at the session's path. Reading reports a missing file
 * as nullopt, and writing drops the empty lines at the end before it writes the file.
 */
#include "workstation/model/examiner_list.h"

#include "platform/text/files.h"

namespace pellix {

std::string ExaminerListPath(const Session& session) { return session.Path("vv.lis"); }

std::optional<std::vector<std::string>> ReadExaminerList(const Session& session) {
  const std::string path = ExaminerListPath(session);
  if (!FileExists(path))
    return std::nullopt;
  return ReadTextLines(path, kDataFileLimit);
}

void WriteExaminerList(const Session& session, const std::vector<std::string>& names) {
  std::vector<std::string> list = names;
  // Only trailing empty lines are dropped: {"A", "", "B", ""} is written as {"A", "", "B"}, and a
  // list of only empty lines is written empty.
  while (!list.empty() && list.back().empty())
    list.pop_back(); // the line break after the last name is no examiner
  WriteTextLines(ExaminerListPath(session), list);
}

} // namespace pellix
