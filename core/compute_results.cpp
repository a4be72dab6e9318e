/*
 * Turns an examination into a scoring record and drives the scoring, then stores the examination's
 * statistics line. A single scoring writes the line straight into the file. A batch keeps the line
 * in its buffer, which is loaded once and saved by the batch. AdoptComputedResults takes scores
 * made elsewhere and gives them the same text profile and statistics line.
 */
#include "core/compute_results.h"

#include "core/statistics_line.h"
#include "platform/text/messages.h"

namespace pellix {

ScoringRecord ScoringInput(const Examination& exam) {
  return ScoringInput(exam.IsMale, exam.Age, exam.Schooling, exam.Answers);
}

ScoringRecord ScoringInput(bool isMale, std::uint8_t age, std::uint8_t schooling,
                           const std::array<std::uint8_t, kItemCount + 1>& answers) {
  ScoringRecord record;
  record.sex = isMale ? 1 : 2;
  record.age = age;
  record.schooling = schooling;
  for (int i = 1; i <= kItemCount; ++i) {
    const std::uint8_t code = answers[i];
    record.answers[i] = code == kTrue ? 1 : code == kFalse ? -1 : 0;
  }
  return record;
}

namespace {

// The examination's line into the batch's stat/_sum.dat.
void UpsertBatchLine(const Examination& exam, const ScoreSet& scores, const std::string& programFolder,
                     ScoringBatch& batch) {
  // The file is read only at the buffer's first use in a batch, so each later examination changes
  // the lines already in memory.
  if (!batch.statistics.Loaded())
    batch.statistics.Load(StatisticsSumPath(programFolder));
  batch.statistics.Upsert(exam.ExamCode, StatisticsLine(exam, scores));
}

} // namespace

ScoringStatus ComputeResults(const Examination& exam, const std::string& programFolder,
                             const std::string& normStandard, ScoreSet& scores, ScoringBatch* batch) {
  if (ScoreScales(ScoringInput(exam), programFolder, normStandard, scores, batch) == ScoringStatus::Failed) {
    ShowMessage("Hibás számolás.");
    return ScoringStatus::Failed;
  }
  if (batch) {
    UpsertBatchLine(exam, scores, programFolder, *batch);
    return ScoringStatus::Done;
  }
  // Without a batch the file is read, changed and written for this one examination, so a second
  // call reads what the first one wrote.
  StatisticsBuffer buffer;
  buffer.Load(StatisticsSumPath(programFolder));
  buffer.Upsert(exam.ExamCode, StatisticsLine(exam, scores));
  buffer.Save(StatisticsSumPath(programFolder));
  return ScoringStatus::Done;
}

ScoringStatus AdoptComputedResults(const Examination& exam, const ComputedScores& computed,
                                   const ScoringData& data, const std::string& programFolder,
                                   ScoreSet& scores, ScoringBatch& batch) {
  AdoptScores(computed, data, scores);
  // The text profile is kept before the statistics line, so the batch holds both for this
  // examination just as after a scoring done here.
  batch.KeepTextProfile(ScoringInput(exam), scores);
  UpsertBatchLine(exam, scores, programFolder, batch);
  return ScoringStatus::Done;
}

} // namespace pellix
