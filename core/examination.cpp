/*
 * Holds the schooling labels and two helpers for the open examination: a check that no item has
 * been answered yet, and the reset of the personal fields for a new examination. The labels sit in
 * a function-local static array, built at the first call and shared by every later caller;
 * Schooling n reads entry n - 1.
 */
#include "core/examination.h"

namespace pellix {

const std::array<const char*, kSchoolingCount>& SchoolingLabels() {
  // Positions 0..20 hold the labels for Schooling 1..21; the 21st label is an empty text.
  static const std::array<const char*, kSchoolingCount> labels = {"általános isk. 1.",
                                                                  "általános isk. 2.",
                                                                  "általános isk. 3.",
                                                                  "általános isk. 4.",
                                                                  "általános isk. 5.",
                                                                  "általános isk. 6.",
                                                                  "általános isk. 7.",
                                                                  "általános isk. 8.",
                                                                  "gimn. I.",
                                                                  "gimn. II.",
                                                                  "gimn. III.",
                                                                  "gimn. IV.",
                                                                  "főisk I.",
                                                                  "főisk II.",
                                                                  "főisk III.",
                                                                  "főisk IV.",
                                                                  "+1 év",
                                                                  "+2 év",
                                                                  "+3 év",
                                                                  "+4 év",
                                                                  ""};
  return labels;
}

bool NoAnswersYet(const Examination& exam) {
  // Entry 0 is skipped because items run 1..300; any other value, even a stray digit from a record
  // file, ends the search with false.
  for (int i = 1; i <= kItemCount; ++i)
    if (exam.Answers[i] != kNotAnswered)
      return false;
  return true;
}

void ResetForNewExamination(Examination& exam) {
  // A fresh array from AllNotAnswered replaces all 301 entries, entry 0 included.
  exam.Answers = Examination::AllNotAnswered();
  exam.ExamineeName = "Anonim";
  exam.ExamCode.clear();
  exam.Age = 30;
  // Schooling 8 reads entry 7, the label "általános isk. 8.".
  exam.Schooling = 8;
  exam.IsMale = true;
  exam.ExamDate.clear();
  exam.Examiner.clear();
}

} // namespace pellix
