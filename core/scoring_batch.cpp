#include "core/scoring_batch.h"

#include "platform/text/files.h"

namespace pellix {

void ScoringBatch::SaveStatistics(const std::string& programFolder) const {
  if (statistics.Loaded())
    statistics.Save(StatisticsSumPath(programFolder));
}

void ScoringBatch::SaveTextProfile(const std::string& programFolder) const {
  if (textProfile && profileTemplate)
    WriteTextLines(TextProfilePath(programFolder),
                   TextProfileLines(textProfile->record, textProfile->scores, *profileTemplate),
                   Durability::Scratch);
}

std::string TextProfilePath(const std::string& programFolder) { return programFolder + "jub.out"; }

} // namespace pellix
