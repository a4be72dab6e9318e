#include "workstation/model/examiner_list.h"

#include "platform/text/files.h"

namespace pellix {

std::string ExaminerListPath(const Session& session) { return session.Path("vv.lis"); }

std::optional<std::vector<std::string>> ReadExaminerList(const Session& session) {
  const std::string path = ExaminerListPath(session);
  if (!FileExists(path))
    return std::nullopt;
  return ReadTextLines(path);
}

void WriteExaminerList(const Session& session, const std::vector<std::string>& names) {
  WriteTextLines(ExaminerListPath(session), names);
}

} // namespace pellix
