/*
 * Scores a fixed answer sheet for three schooling values and both sexes, after writing bytes over
 * one data file in a copy of the program folder, then restores the shipped file.
 */
#include "tests/fuzz/scoring_data.h"

#include "core/score_set.h"
#include "tests/fuzz/fuzz_support.h"

namespace pellix::fuzz {

bool ScoresWith(const std::string& file, std::string_view bytes, const std::string& normStandard) {
  const std::string folder = CopyOfProgramFolder();
  PlaceFile(folder + file, bytes);
  bool scored = true;
  for (const std::uint8_t schooling : {8, 13, 18}) {
    for (const std::uint8_t sex : {1, 2}) {
      ScoringRecord record;
      record.sex = sex;
      record.schooling = schooling;
      for (std::size_t item = 1; item <= kItemCount; ++item)
        record.answers[item] = static_cast<std::int8_t>(static_cast<int>(item * 7 % 3) - 1);
      ScoreSet scores;
      ScoringStatus status = ScoringStatus::Failed;
      // Once scored is false, && skips Accepts, so later combinations are not scored, status stays
      // Failed and their T-score check is skipped.
      scored = scored && Accepts([&] { status = ScoreScales(record, folder, normStandard, scores); }) &&
               status == ScoringStatus::Done;
      if (status == ScoringStatus::Done)
        for (int k = kBaseScales.first; k <= kBaseScales.last; ++k)
          Check(scores.TScores[static_cast<std::size_t>(k)] >= 0 &&
                    scores.TScores[static_cast<std::size_t>(k)] <= 99,
                "a base T score outside 0..99");
    }
  }
  RestoreShippedFile(file, folder);
  return scored;
}

} // namespace pellix::fuzz
