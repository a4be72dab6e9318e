#include "core/statistics_line.h"

#include "platform/text/utf8.h"

namespace pellix {
namespace {

// The 57 score column names after the personal fields.
std::string ScoreColumnNames() {
  std::string names;
  for (int k = 1; k <= kBaseScaleCount; ++k)
    names += std::string(ScaleOrder()[k]) + "\t";
  for (int k = 1; k <= kScaleCount; ++k) {
    names += std::string(ScaleOrder()[k]) + "T";
    if (k < kScaleCount)
      names += '\t';
  }
  return names;
}

std::string ScoreFields(const ScoreSet& scores) {
  std::string fields;
  for (int k = 1; k <= kBaseScaleCount; ++k)
    fields += std::to_string(scores.RawScores[k]) + "\t";
  for (int k = 1; k <= kScaleCount; ++k) {
    fields += std::to_string(scores.TScores[k]);
    if (k < kScaleCount)
      fields += '\t';
  }
  return fields;
}

std::string PersonFields(const Examination& exam) {
  return std::string(exam.IsMale ? "1" : "2") + "\t" + std::to_string(exam.Age) + "\t" +
         std::to_string(exam.Schooling) + "\t";
}

} // namespace

std::string StatisticsHeader() { return "Kod\tdatum\tnem\tkor\tisk\t" + ScoreColumnNames(); }

std::string StatisticsLine(const Examination& exam, const ScoreSet& scores) {
  // The date is free text (the dialog's field, a record's date line): a tab
  // or line end in it would forge fields or lines, so its control characters
  // are written out ("\t"). The code's own check keeps them out of the code.
  return exam.ExamCode + "\t" + VisibleControls(exam.ExamDate) + "\t" + PersonFields(exam) +
         ScoreFields(scores);
}

std::string UndatedStatisticsHeader() { return "Kod\tnem\tkor\tisk\t" + ScoreColumnNames(); }

std::string UndatedStatisticsLine(const Examination& exam, const ScoreSet& scores) {
  return exam.ExamCode + "\t" + PersonFields(exam) + ScoreFields(scores);
}

std::string_view FirstTabField(std::string_view line) { return line.substr(0, line.find('\t')); }

} // namespace pellix
