#pragma once
// The competency document AC/<code>.htm: 29 rated rows under eleven group
// headings, each with its band label, band bar and band number. It files each
// row outside the middle band into the two check lists of the supplement.

#include "core/check_lists.h"
#include "core/examination.h"
#include "core/score_set.h"
#include "documents/document_context.h"

#include <string>
#include <vector>

namespace pellix {

struct CompetencyRow {
  const char* group; // group heading written above this row, else nullptr
  const char* label; // the criterion label as shown
  bool bold;         // numbered criteria are bold, the sub-criteria plain
  int scale;         // ScaleOrder index of the score it reads
};

// The 29 rated rows in output order.
const std::vector<CompetencyRow>& CompetencyRows();

// The property under which a row is filed: its label without the leading
// number and without the scale code and colon that may follow it.
std::string CompetencyProperty(const CompetencyRow& row);

// Empties both check lists, writes inputs.ProgramFolder + "AC/" + ExamCode +
// ".htm" anew with the ScoreSet as it stands, files the rows into the lists, and
// returns the path. Throws FileError when the file cannot be written; the old
// file is then left whole and the lists stay empty.
std::string WriteCompetencyHtml(const Examination& exam, const ScoreSet& scores, const DocumentInputs& inputs,
                                StrengthLists& lists);

} // namespace pellix
