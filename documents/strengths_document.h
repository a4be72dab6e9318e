#pragma once
// The strengths-and-weaknesses supplement visszaje/<code>.htm: the two check
// lists side by side, with an "X" beside each property the interview confirmed.

#include "core/check_lists.h"
#include "core/examination.h"
#include "documents/document_context.h"

#include <string>
#include <string_view>

namespace pellix {

// The characters before the first "/", or the whole text when it has none.
std::string TextBeforeSlash(std::string_view text);
// "(" + the characters after the last "/" + ")" (the whole text when it has none).
std::string BandInParens(std::string_view text);

// Writes inputs.ProgramFolder + "visszaje/" + ExamCode + ".htm" anew from the
// two lists (texts and check marks) and returns its path. Throws FileError when
// the file cannot be written; the old file is then left whole.
std::string WriteStrengthsHtml(const Examination& exam, const StrengthLists& lists,
                               const DocumentInputs& inputs);

} // namespace pellix
