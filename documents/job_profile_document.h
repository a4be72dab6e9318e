#pragma once
// The job-profile document velune/<code>.htm: 52 rated rows in four groups
// against a fixed job profile, with the band labels' point total. It files each
// row outside the middle band into the two check lists of the supplement.

#include "core/check_lists.h"
#include "core/examination.h"
#include "core/score_set.h"
#include "documents/document_context.h"

#include <string>
#include <vector>

namespace pellix {

struct JobProfileRow {
  const char* group;       // group title on the group's first row, else nullptr
  const char* requirement; // requirement heading on its first row, else nullptr
  const char* label;       // the row label as shown
  int scale;               // ScaleOrder index of the score it reads
};

// The 52 rated rows in output order.
const std::vector<JobProfileRow>& JobProfileRows();

// The property under which a row is filed: its label without the leading
// number and blank, first letter upper-case ("Rugalmasság-eredetiség" for row 9).
std::string JobProfileProperty(const JobProfileRow& row);

// Empties both check lists, writes inputs.ProgramFolder + "velune/" + ExamCode +
// ".htm" anew with the ScoreSet as it stands, files the rows into the lists, and
// returns the path. Throws FileError when the file cannot be written; the old
// file is then left whole and the lists stay empty.
std::string WriteVeluneHtml(const Examination& exam, const ScoreSet& scores, const DocumentInputs& inputs,
                            StrengthLists& lists);

} // namespace pellix
