/*
 * Builds the inputs for the document tests. It provides a named sample examination and score sets
 * that sit on band edges or all share one value. It also sets up a temporary program folder with
 * the four document subfolders and the 1980 norm standard.
 */
#include "tests/documents/documents_fixture.h"

#include <algorithm>

namespace pellix::test::docs {

Examination SampleExamination() {
  Examination exam = test::SampleExamination();
  exam.ExamineeName = "Kovács Anna";
  exam.Examiner = "Dr. Minta Béla";
  return exam;
}

ScoreSet EdgeScores() {
  static const std::int32_t edges[] = {-1, 0, 29, 30, 39, 40, 46, 47, 53, 54, 60, 61, 70, 71, 100, 101};
  ScoreSet scores;
  for (int n = 1; n <= kScaleCount; ++n)
    scores.TScores[n] = edges[(n - 1) % std::size(edges)];
  scores.TScores[kScaleWB] = 29;
  scores.TScores[kScaleGI] = 71;
  scores.TScores[kScaleCM] = 29;
  return scores;
}

ScoreSet AllScores(std::int32_t t) {
  ScoreSet scores;
  scores.TScores.fill(t);
  return scores;
}

DocumentFolder::DocumentFolder() {
  for (const char* name : {"html", "velune", "AC", "visszaje"})
    folder.MakeFolder(name);
  inputs.ProgramFolder = folder.path();
  inputs.NormStandard = "1980";
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace pellix::test::docs
