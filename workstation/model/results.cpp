#include "workstation/model/results.h"

#include "core/compute_results.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"

#include <filesystem>

namespace pellix {
namespace {

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const auto first = std::filesystem::weakly_canonical(ResolvePath(a), ec);
  const auto second = std::filesystem::weakly_canonical(ResolvePath(b), ec);
  return !ec && first == second;
}

// Saves the batch's buffer, when a record used it, and ends the batch.
void SaveBatch(Session& session) {
  StatisticsBuffer buffer = std::move(*session.StatisticsBatch);
  session.StatisticsBatch.reset();
  if (buffer.Loaded())
    buffer.Save(StatisticsSumPath(session.ProgramFolder));
}

} // namespace

ScoringStatus ComputeResults(Session& session) {
  StatisticsBuffer* batch = session.StatisticsBatch ? &*session.StatisticsBatch : nullptr;
  const ScoringStatus status =
      ComputeResults(session.Exam, session.ProgramFolder, session.NormStandard, session.Scores, batch);
  session.Events.Notify(ModelEvent::ExaminationScored);
  return status;
}

void RunRecordBatch(Session& session, RecordBatch kind, const std::function<void()>& body) {
  bool& flag = kind == RecordBatch::GroupAttach ? session.GroupAttachActive : session.ListExportActive;
  const bool inner = session.StatisticsBatch.has_value(); // the outer batch saves
  flag = true;
  if (!inner)
    session.StatisticsBatch.emplace();
  try {
    body();
  } catch (...) {
    flag = false;
    if (!inner) {
      try {
        SaveBatch(session);
      } catch (const Error& error) {
        ShowMessage(error.what()); // the batch's own error is the one passed on
      }
    }
    throw;
  }
  flag = false;
  if (!inner)
    SaveBatch(session);
}

void AppendToStatisticsFile(Session& session, const std::string& path, std::string_view text) {
  const std::string sum = StatisticsSumPath(session.ProgramFolder);
  if (!session.StatisticsBatch || !SameFile(path, sum)) {
    AppendToFile(path, text);
    return;
  }
  if (!session.StatisticsBatch->Loaded())
    session.StatisticsBatch->Load(sum, StatisticsBuffer::Missing::Empty);
  session.StatisticsBatch->AppendText(text);
}

} // namespace pellix
