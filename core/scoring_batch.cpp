/*
 * Writes a batch's deferred outputs and hands out copies of its parsed data. KeepTextProfile runs
 * for each record that reaches jub.out and keeps only the last one; the two Save methods run when
 * the batch ends, each writing only what the batch used.
 */
#include "core/scoring_batch.h"

#include "platform/text/files.h"

namespace pellix {

void ScoringBatch::SaveStatistics(const std::string& programFolder) const {
  if (statistics.Loaded())
    statistics.Save(StatisticsSumPath(programFolder));
}

void ScoringBatch::SaveTextProfile(const std::string& programFolder) const {
  // jub.out also needs the parsed template, so without it nothing is written.
  if (textProfile && profileTemplate)
    WriteTextLines(TextProfilePath(programFolder),
                   TextProfileLines(textProfile->record, textProfile->scores, *profileTemplate),
                   Durability::Scratch);
}

void ScoringBatch::KeepTextProfile(const ScoringRecord& record, const ScoreSet& scores) {
  // The profile is created once; later records overwrite it in place.
  if (!textProfile)
    textProfile.emplace();
  textProfile->record = record;
  CopyScores(scores, textProfile->scores);
}

std::optional<ScoringData> ScoringDataOf(const ScoringBatch& batch, const std::string& normStandard) {
  const bool standard1980 = IsStandard1980(normStandard);
  const auto& norms = standard1980 ? batch.norms1980 : batch.norms2000;
  // The template is required too, although ScoringData holds none of it: the copy is offered only
  // once every data file is parsed.
  if (!batch.scaleKeys || !norms || !batch.leaderTriples || !batch.profileTemplate)
    return std::nullopt;
  return ScoringData{*batch.scaleKeys, *norms, NormLabel(standard1980), *batch.leaderTriples};
}

std::string TextProfilePath(const std::string& programFolder) { return programFolder + "jub.out"; }

} // namespace pellix
