#include "core/compute_results.h"

#include "core/statistics_line.h"
#include "platform/text/messages.h"

namespace pellix {

ScoringRecord ScoringInput(const Examination& exam) {
  ScoringRecord record;
  record.sex = exam.IsMale ? 1 : 2;
  record.age = exam.Age;
  record.schooling = exam.Schooling;
  for (int i = 1; i <= kItemCount; ++i) {
    const std::uint8_t code = exam.Answers[i];
    record.answers[i] = code == kTrue ? 1 : code == kFalse ? -1 : 0;
  }
  return record;
}

ScoringStatus ComputeResults(const Examination& exam, const std::string& programFolder,
                             const std::string& normStandard, ScoreSet& scores, ScoringBatch* batch) {
  if (ScoreScales(ScoringInput(exam), programFolder, normStandard, scores, batch) == ScoringStatus::Failed) {
    ShowMessage("Hibás számolás.");
    return ScoringStatus::Failed;
  }
  if (batch) {
    if (!batch->statistics.Loaded())
      batch->statistics.Load(StatisticsSumPath(programFolder));
    batch->statistics.Upsert(exam.ExamCode, StatisticsLine(exam, scores));
    return ScoringStatus::Done;
  }
  StatisticsBuffer buffer;
  buffer.Load(StatisticsSumPath(programFolder));
  buffer.Upsert(exam.ExamCode, StatisticsLine(exam, scores));
  buffer.Save(StatisticsSumPath(programFolder));
  return ScoringStatus::Done;
}

} // namespace pellix
