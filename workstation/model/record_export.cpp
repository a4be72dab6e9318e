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
  WriteTextLines(ExportListFile(session), paths);
}

int ExportRecordList(Session& session, const std::string& listFile) {
  const std::string sum = StatisticsSumPath(session.ProgramFolder);
  if (FileExists(sum))
    DeleteFile(sum);
  const std::vector<std::string> records = ReadTextLines(listFile);
  const std::string target = ExportStatisticsFile(session);
  LoadRecordsInBatch(session, RecordBatch::ListExport, records, [&](std::size_t index, bool scored) {
    if (index == 0)
      AppendToFile(target, StatisticsHeader() + "\r\n");
    if (scored)
      AppendToFile(target, StatisticsLine(session.Exam, session.Scores) + "\r\n");
  });
  const int n = static_cast<int>(records.size());
  ShowMessage(std::to_string(n) + " Pellix állomány feldolgozása megtörtént. Az Pellix program kilép.");
  return n;
}

} // namespace pellix
