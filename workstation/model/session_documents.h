#pragma once
// The session's values that the result documents read besides the examination,
// the scores and the check lists, and the documents written from the scores as
// last computed, which do not score first.

#include "documents/document_context.h"

#include <optional>
#include <string>

namespace pellix {

struct Session;

// ProgramFolder, NormStandard, PairPicture and the notebook's HTML blocks.
DocumentInputs DocumentInputsOf(const Session& session);

// Shown instead of a document of scores while the open examination has no
// answers: its scores (zero after a new examination) are no one's.
inline constexpr const char* kNoResultsForDocument =
    "A vizsgálatnak még nincs egyetlen válasza sem, így nincs eredmény, amelyből dokumentum "
    "készülhetne.";

// The job-profile document velune/<code>.htm and the competency document
// AC/<code>.htm of the open examination, from the scores as last computed;
// each refills the supplement's check lists and gives the path it wrote.
// While the examination has no answers nothing is written and the lists
// stay as they are: the result is empty, after kNoResultsForDocument.
// Throws FileError.
std::optional<std::string> WriteJobProfileDocument(Session& session);
std::optional<std::string> WriteCompetencyDocument(Session& session);

// Shown instead of the supplement while no job-profile or competency
// document has filled its check lists for the open examination.
inline constexpr const char* kStrengthsNotFilledYet =
    "Előbb készítse el a vizsgálat „Velune QEL output” vagy „AC output” dokumentumát a "
    "„fájlműveletek” menüből: az tölti ki az erősségek és gyengeségek listáját.";

// The supplement visszaje/<code>.htm from the check lists and their ticks;
// gives the path it wrote. While no document of the open examination has
// filled the lists nothing is written: the result is empty, after
// kStrengthsNotFilledYet. Throws FileError.
std::optional<std::string> WriteStrengthsDocument(const Session& session);

} // namespace pellix
