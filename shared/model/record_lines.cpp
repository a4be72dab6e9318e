/*
 * Formats the record header line and the answer digits from an Examination.
 */
#include "shared/model/record_lines.h"

namespace pellix {

std::string RecordHeaderLine(const Examination& exam) {
  return std::string(exam.IsMale ? "1" : "2") + " " + std::to_string(exam.Age) + " " +
         std::to_string(exam.Schooling) + " " + exam.ExamineeName;
}

std::string AnswerDigits(const Examination& exam, int first, int count) {
  std::string digits;
  // Answers are indexed directly, so first 1 starts at item 1. Each answer gives its last decimal
  // digit, one character per item.
  for (int i = first; i < first + count; ++i)
    digits += static_cast<char>('0' + exam.Answers[static_cast<std::size_t>(i)] % 10);
  return digits;
}

} // namespace pellix
