#include "workstation/model/record_export.h"

#include "core/statistics_file.h"
#include "core/statistics_line.h"
#include "core/statistics_names.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "workstation/model/results.h"

namespace pellix {

std::string ExportListFile(const Session& session) { return session.Path("sum.list"); }

std::string ExportStatisticsFile(const Session& session) {
  return StatisticsFolder(session.ProgramFolder) + "A_sum.dat";
}

bool MayBeExported(std::string_view fileName) { return !fileName.starts_with('_'); }

void SaveExportList(const Session& session, const std::vector<std::string>& paths) {
  WriteTextLines(ExportListFile(session), paths, Durability::Scratch);
}

int ExportRecordList(Session& session, const std::vector<std::string>& records) {
  const std::string sum = StatisticsSumPath(session.ProgramFolder);
  if (FileExists(sum))
    DeleteFile(sum);
  // The lines go to stat/A_sum.dat in one append once every record is loaded
  // and the batch's own files are written: a run that fails has appended
  // nothing, so that trying it again doubles no line.
  std::string lines;
  LoadRecordsInBatch(session, RecordBatch::ListExport, records, [&](std::size_t index, bool scored) {
    if (index == 0)
      lines += StatisticsHeader() + "\r\n";
    if (scored) {
      // The line the scoring just put into stat/_sum.dat for this code,
      // which the batch holds, instead of building it a second time.
      const std::string* line = session.Batch->scoring.statistics.LineOf(session.Exam.ExamCode);
      lines += line ? *line : StatisticsLine(session.Exam, session.Scores);
      lines += "\r\n";
    }
  });
  if (!lines.empty())
    AppendToFile(ExportStatisticsFile(session), lines);
  const int n = static_cast<int>(records.size());
  ShowMessage(std::to_string(n) + " Pellix állomány feldolgozása megtörtént. Az Pellix program kilép.");
  return n;
}

} // namespace pellix
