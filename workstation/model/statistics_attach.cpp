#include "workstation/model/statistics_attach.h"

#include "core/statistics_file.h"
#include "core/statistics_line.h"
#include "core/statistics_names.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "workstation/model/results.h"
#include "workstation/model/text_helpers.h"

#include <unordered_map>
#include <unordered_set>

namespace pellix {
std::optional<std::string> StatisticsFilePath(const Session& session, std::string_view name) {
  if (!IsPlainStatisticsName(name)) {
    ShowMessage(kStatisticsNameRefused);
    return std::nullopt;
  }
  return StatisticsFolder(session.ProgramFolder) + std::string(name);
}

bool AttachOpenExamination(const Session& session, const std::string& path, bool newFile) {
  if (NoAnswersYet(session.Exam)) {
    ShowMessage(kNothingToAttach);
    return false;
  }
  // Whatever the dialog's list said when it was filled, the file as it is now
  // decides: one line per code, and one header at the top of a new file.
  const bool exists = FileExists(path);
  if (exists && !CodeAbsentInFile(session.Exam.ExamCode, path)) {
    ShowMessage("ilyen már van a célfájlban: " + session.Exam.ExamCode);
    return false;
  }
  const bool withHeader = newFile && (!exists || ReadFileBytes(path).empty());
  std::string text = withHeader ? StatisticsHeader() + "\r\n" : std::string();
  text += StatisticsLine(session.Exam, session.Scores) + "\r\n";
  AppendToFile(path, text);
  return true;
}

NewFileState NewStatisticsFileState(const Session& session, std::string_view name) {
  if (name.empty()) // ".dat" alone would be a hidden file without a name
    return NewFileState::NoName;
  const std::string file = std::string(name) + ".dat";
  if (IsPlainStatisticsName(file) && FileExists(StatisticsFolder(session.ProgramFolder) + file))
    return NewFileState::Exists;
  return NewFileState::Create;
}

std::optional<std::string> CreateUndatedStatisticsFile(const Session& session, const std::string& name) {
  if (name.empty())
    return std::nullopt;
  const std::string file = name + ".dat";
  const auto path = StatisticsFilePath(session, file);
  if (!path)
    return std::nullopt;
  AppendToFile(*path, UndatedStatisticsHeader() + "\r\n");
  return file;
}

std::optional<std::string> GroupAttachTarget(const Session& session, std::string_view name) {
  constexpr const char* kNoTarget = "Nem jelölt ki DAT-fájlt a csatolás céljaként!";
  if (name.empty()) { // nothing chosen yet: stat/ itself, which is no file
    ShowMessage(kNoTarget);
    return std::nullopt;
  }
  auto path = StatisticsFilePath(session, name);
  if (path && !FileExists(*path)) {
    ShowMessage(kNoTarget);
    return std::nullopt;
  }
  return path;
}

std::optional<std::string> FirstSourceInTarget(const std::vector<std::string>& sourceNames,
                                               const std::string& target) {
  if (sourceNames.empty())
    return std::nullopt; // nothing to look for: the target is not read
  const std::unordered_set<std::string> codes = FirstFieldsOfFile(target);
  for (const std::string& name : sourceNames) {
    std::string code = TextBeforeDot(name);
    if (codes.contains(code))
      return code;
  }
  return std::nullopt;
}

std::optional<std::string> FirstRepeatedFileName(const std::vector<std::string>& paths) {
  // The first entry that a later one repeats is the first pair that the
  // entries compared pairwise would find.
  std::unordered_map<std::string, int> entries;
  for (const std::string& path : paths)
    ++entries[ExtractFileName(path)];
  for (const std::string& path : paths)
    if (std::string name = ExtractFileName(path); entries[name] > 1)
      return name;
  return std::nullopt;
}

void AddNewPaths(std::vector<std::string>& list, const std::vector<std::string>& paths) {
  std::unordered_set<std::string> listed(list.begin(), list.end());
  for (const std::string& path : paths)
    if (listed.insert(path).second)
      list.push_back(path);
}

void AttachRecords(Session& session, const std::string& target, const std::vector<std::string>& records) {
  // Decided once for the run. Into stat/_sum.dat itself, each record's line
  // follows the line its scoring put there, as a write per record would
  // give; the batch writes the file once at its end, without them when it
  // fails. Any other target gets the lines in one append once every record
  // is loaded and the batch's own files are written. Either way a run that
  // fails has added nothing, so that trying it again doubles no line.
  const bool intoSum = IsStatisticsSumFile(session, target);
  std::string lines;
  LoadRecordsInBatch(session, RecordBatch::GroupAttach, records, [&](std::size_t, bool scored) {
    if (!scored)
      return;
    // The line the scoring just put into stat/_sum.dat for this code, which
    // the batch holds, without its date.
    const std::string* dated = session.Batch->scoring.statistics.LineOf(session.Exam.ExamCode);
    std::string line =
        dated ? UndatedFromStatisticsLine(*dated) : UndatedStatisticsLine(session.Exam, session.Scores);
    line += "\r\n";
    if (intoSum)
      AppendToBatchStatistics(session, line);
    else
      lines += line;
  });
  if (!lines.empty())
    AppendToFile(target, lines);
}

} // namespace pellix
