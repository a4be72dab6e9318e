#pragma once
// The one entry into the scoring: the open examination is scored into the
// ScoreSet (writing jub.out) and its line in stat/_sum.dat is replaced, or
// appended when the code is new.

#include "core/examination.h"
#include "core/scale_scoring.h"
#include "core/score_set.h"
#include "core/scoring_batch.h"

#include <array>
#include <cstdint>
#include <string>

namespace pellix {

// The scoring input of an examination: sex 1 male / 2 female, answer code 1
// gives +1, 2 gives -1, every other code (undecided, not answered, a stray
// digit of a record file) 0.
ScoringRecord ScoringInput(const Examination& exam);
// The same from the fields of an examination.
ScoringRecord ScoringInput(bool isMale, std::uint8_t age, std::uint8_t schooling,
                           const std::array<std::uint8_t, kItemCount + 1>& answers);

// Scores exam against the data files below programFolder and normStandard.
// When the scoring fails, shows "Hibás számolás." after the scoring's own
// message and returns Failed with stat/_sum.dat untouched. Otherwise the
// examination's statistics line goes into stat/_sum.dat: read, changed and
// replaced at once, or, when batch is given, kept in the batch's buffer
// (loaded from the file at its first use) for the batch to save once when it
// ends; the batch also keeps the parsed data files and jub.out.
// Errors of the data files or of writing throw (ConversionError, FileError).
ScoringStatus ComputeResults(const Examination& exam, const std::string& programFolder,
                             const std::string& normStandard, ScoreSet& scores,
                             ScoringBatch* batch = nullptr);

// ComputeResults in a batch for an examination whose scores were computed
// already (ScoreWithData with data, a copy of the batch's data files, on
// another thread): the same results, text profile and statistics line as
// scoring it here. Throws what loading and changing the statistics buffer
// throws.
ScoringStatus AdoptComputedResults(const Examination& exam, const ComputedScores& computed,
                                   const ScoringData& data, const std::string& programFolder,
                                   ScoreSet& scores, ScoringBatch& batch);

} // namespace pellix
