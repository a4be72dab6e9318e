/*
 * Fills a fresh Examination with fixed examinee, date and examiner values; every other field keeps
 * its default.
 */
#include "tests/support/sample_examination.h"

namespace pellix::test {

Examination SampleExamination() {
  Examination exam;
  exam.ExamCode = "ABC12";
  exam.ExamineeName = "Minta Anna";
  exam.IsMale = false;
  exam.Age = 34;
  exam.Schooling = 12;
  exam.ExamDate = "2003.05.12.";
  exam.Examiner = "Minta Béla";
  return exam;
}

} // namespace pellix::test
