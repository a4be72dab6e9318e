#include "core/statistics_line.h"

#include "platform/text/utf8.h"

#include <charconv>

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

void AppendNumber(std::string& text, long long number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, end);
}

// The 57 scores, separated by tabs, after fields. A line is built once per
// record in a batch: the digits go to a buffer on the stack and join the line
// in one append.
void AppendScoreFields(std::string& fields, const ScoreSet& scores) {
  constexpr std::size_t kFieldSize = 12; // an int's digits and sign, and a tab
  char buffer[kFieldSize * (kBaseScaleCount + kScaleCount)];
  char* const end = buffer + sizeof buffer;
  char* next = buffer;
  const auto put = [&](long long number, bool tab) {
    next = std::to_chars(next, end, number).ptr;
    if (tab)
      *next++ = '\t';
  };
  for (int k = 1; k <= kBaseScaleCount; ++k)
    put(scores.RawScores[k], true);
  for (int k = 1; k <= kScaleCount; ++k)
    put(scores.TScores[k], k < kScaleCount);
  fields.append(buffer, next);
}

void AppendPersonFields(std::string& fields, const Examination& exam) {
  fields += exam.IsMale ? "1\t" : "2\t";
  AppendNumber(fields, exam.Age);
  fields += '\t';
  AppendNumber(fields, exam.Schooling);
  fields += '\t';
}

// The code, the fields between (each ending in a tab), the person and the scores.
std::string ScoreLine(const Examination& exam, std::string_view between, const ScoreSet& scores) {
  std::string line;
  line.reserve(exam.ExamCode.size() + between.size() + 16 + 4 * (kBaseScaleCount + kScaleCount));
  line += exam.ExamCode;
  line += '\t';
  line += between;
  AppendPersonFields(line, exam);
  AppendScoreFields(line, scores);
  return line;
}

} // namespace

std::string StatisticsHeader() { return "Kod\tdatum\tnem\tkor\tisk\t" + ScoreColumnNames(); }

std::string StatisticsLine(const Examination& exam, const ScoreSet& scores) {
  // The date is free text (the dialog's field, a record's date line): a tab
  // or line end in it would forge fields or lines, so its control characters
  // are written out ("\t"). The code's own check keeps them out of the code.
  return ScoreLine(exam, VisibleControls(exam.ExamDate) + "\t", scores);
}

std::string UndatedStatisticsHeader() { return "Kod\tnem\tkor\tisk\t" + ScoreColumnNames(); }

std::string UndatedStatisticsLine(const Examination& exam, const ScoreSet& scores) {
  return ScoreLine(exam, {}, scores);
}

std::string UndatedFromStatisticsLine(std::string_view line) {
  const std::size_t code = line.find('\t');
  const std::size_t date = code == std::string_view::npos ? code : line.find('\t', code + 1);
  if (date == std::string_view::npos)
    return std::string(line);
  std::string undated;
  undated.reserve(line.size() - (date - code));
  undated.append(line.substr(0, code + 1));
  undated.append(line.substr(date + 1));
  return undated;
}

std::string_view FirstTabField(std::string_view line) { return line.substr(0, line.find('\t')); }

} // namespace pellix
