#pragma once
// The profile document html/<code>.htm: personal data, validity, the 36 scales
// in four groups with band labels and bars, the six scale-pair pictures, the
// notebook's blocks, the date and the examiner.

#include "core/examination.h"
#include "core/score_set.h"
#include "documents/document_context.h"

#include <string>

namespace pellix {

// Writes inputs.ProgramFolder + "html/" + ExamCode + ".htm" anew and returns its
// path. Throws FileError when the file cannot be written; the old file is then
// left whole.
std::string WriteProfileHtml(const Examination& exam, const ScoreSet& scores, const DocumentInputs& inputs);

} // namespace pellix
