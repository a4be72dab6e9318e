// The examination record archivum/<code>.jb3, as the open-record dialog
// previews it and as loading makes it the open examination. A record that is
// loaded is saved again, loaded again into a new session and must give the
// same examination and the same scores; saving that one must give the same
// bytes. A record that is refused leaves the open examination as it was.

#include "core/statistics_line.h"
#include "platform/text/files.h"
#include "tests/fuzz/fuzz_support.h"
#include "workstation/model/record_file.h"

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::CheckEqual;

namespace {

// Every field of the examination that a record holds, one a line.
std::vector<std::string> Fields(const Examination& exam) {
  std::vector<std::string> fields = {"code " + exam.ExamCode,
                                     "name " + exam.ExamineeName,
                                     exam.IsMale ? "male" : "female",
                                     "age " + std::to_string(exam.Age),
                                     "schooling " + std::to_string(exam.Schooling),
                                     "date " + exam.ExamDate,
                                     "examiner " + exam.Examiner};
  std::string answers = "answers ";
  for (int item = 1; item <= kItemCount; ++item)
    answers += std::to_string(exam.Answers[static_cast<std::size_t>(item)]) + ",";
  fields.push_back(answers);
  fields.push_back("opinion");
  fields.insert(fields.end(), exam.Opinion.begin(), exam.Opinion.end());
  fields.push_back("notebook");
  fields.insert(fields.end(), exam.Notebook.begin(), exam.Notebook.end());
  return fields;
}

Session NewSession(const std::string& folder) {
  Session session;
  session.ProgramFolder = folder;
  session.NormStandard = "2000";
  session.CodeField = "FUZZ";
  return session;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = fuzz::CopyOfProgramFolder();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Session session = NewSession(folder);
  const std::string path = RecordPath(session, "FUZZ");
  fuzz::PlaceFile(path, bytes);

  Accepts([&] { PreviewRecord(path, folder); });

  const std::vector<std::string> before = Fields(session.Exam);
  if (!Accepts([&] { LoadRecord(session, path); })) {
    CheckEqual(before, Fields(session.Exam), "a refused record changed the open examination");
    return 0;
  }
  // A record without a notebook section is saved with an empty one, which
  // reads as one empty line.
  if (session.Exam.Notebook.empty())
    session.Exam.Notebook.emplace_back();
  const Examination loaded = session.Exam;
  const std::string line = StatisticsLine(session.Exam, session.Scores);

  WriteRecord(session, session.Exam.ExamCode);
  const std::string saved = ReadFileBytes(path);
  Session again = NewSession(folder);
  fuzz::Check(Accepts([&] { LoadRecord(again, path); }), "a saved record was refused");
  CheckEqual(Fields(loaded), Fields(again.Exam), "a saved record reads as another examination");
  CheckEqual(line, StatisticsLine(again.Exam, again.Scores), "a saved record scores differently");

  WriteRecord(again, again.Exam.ExamCode);
  CheckEqual(saved, ReadFileBytes(path), "saving a loaded record changed its bytes");
  return 0;
}
