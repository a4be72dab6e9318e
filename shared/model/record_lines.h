#pragma once
// The lines that both programs' record files share: the header line of the
// personal data and the answer digits.

#include "core/examination.h"

#include <string>

namespace pellix {

// The sex digit ("1" male, "2" female), the age, the schooling and the name,
// separated by blanks.
std::string RecordHeaderLine(const Examination& exam);
// The answers to count items from first on, one digit each, without separators.
std::string AnswerDigits(const Examination& exam, int first, int count);

} // namespace pellix
