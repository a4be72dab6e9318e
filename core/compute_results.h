#pragma once
// The one entry into the scoring: the open examination is scored into the
// ScoreSet (writing jub.out) and its line in stat/_sum.dat is replaced, or
// appended when the code is new.

#include "core/examination.h"
#include "core/scale_scoring.h"
#include "core/score_set.h"
#include "core/scoring_batch.h"

#include <string>

namespace pellix {

// The scoring input of an examination: sex 1 male / 2 female, answer code 1
// gives +1, 2 gives -1, every other code (undecided, not answered, a stray
// digit of a record file) 0.
ScoringRecord ScoringInput(const Examination& exam);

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

} // namespace pellix
