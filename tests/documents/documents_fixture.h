#pragma once
// Examinations, score sets and an installation folder for the document tests
// (namespace docs keeps them apart from the other scoring tests).

#include "core/examination.h"
#include "core/score_set.h"
#include "documents/document_context.h"
#include "tests/support/sample_examination.h"
#include "tests/support/temp_folder.h"

#include <string>
#include <vector>

namespace pellix::test::docs {

// The tests' sample examination (tests/support) examined by Dr. Minta Béla
// and named Kovács Anna: an accented name and a title in the documents.
Examination SampleExamination();

// Scores that fall on every band edge (-1, 0, 29/30, 39/40, 46/47, 53/54,
// 60/61, 70/71, 100/101) with the three validity scores outside their limits.
ScoreSet EdgeScores();
// Every score at t.
ScoreSet AllScores(std::int32_t t);

// A program folder with the four document folders.
class DocumentFolder {
public:
  DocumentFolder();
  DocumentInputs inputs;
  TempFolder folder;
};

bool HasLine(const std::vector<std::string>& lines, const std::string& line);

} // namespace pellix::test::docs
