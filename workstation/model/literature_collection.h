#pragma once
// The literature collection: in one run, the prepared texts of every score
// above 60 or below 40 and of the six scale pairs go into the notebook as
// plain text and into the notebook's HTML blocks, after a validity section of
// Wb, Gi and Cm; then the record is rewritten. It uses the scores as last
// computed and does not score.

#include "workstation/model/interpretation_texts.h"
#include "workstation/model/session.h"

#include <string>

namespace pellix {

// The window's four check boxes, ticked as the window starts.
struct CollectionChoices {
  bool high = true;      // the texts of scores above 60
  bool low = true;       // the texts of scores below 40
  bool pairs = true;     // the texts of the six scale pairs (PairHelpFile)
  bool startAnew = true; // the notebook starts anew with its heading and the validity lines
};

// Shown instead of a run while the open examination has no answers.
inline constexpr const char* kNothingToCollect =
    "A vizsgálatnak még nincs egyetlen válasza sem, így nincs eredmény, amelyhez szakirodalmat "
    "lehetne gyűjteni.";

// Shown instead of a run while the diagram window has chosen no pair texts
// for the open examination (since start-up, a reset or a load).
inline constexpr const char* kPairTextsNotChosen =
    "A skálaegyüttjárások szövegeit a diagramok ablaka választja ki, és ehhez a vizsgálathoz még nem "
    "választotta ki őket. Előbb nyisd meg a diagramokat (\"profil, skálák, együttjárások\"), aztán "
    "indítsd újra a gyűjtést. A notesz nem változott.";

// Shown instead of a run when a text it needs cannot be read; error is the
// runtime's text, which names the file.
std::string TextMissingMessage(const std::string& error);

// Runs the collection on the open examination and gives true. Everything the
// run needs is read before the notebook changes: the notebook then gets the
// texts in one write and the record is rewritten with it, and each text
// copied into the notebook is handed to copied. While the examination has no
// answers (a new examination, whose scores are not computed), while the pair
// texts are ticked and not chosen yet, and when a text it needs cannot be
// read, nothing is changed and the result is false, after kNothingToCollect,
// kPairTextsNotChosen or TextMissingMessage. Throws Error (validity
// explanations that are not three paragraphs) before anything changes, and
// FileError when the notebook or the record cannot be written: the notebook,
// its file and the blocks are then as they were (see ChangeNotebookInRecord).
bool CollectLiterature(Session& session, const CollectionChoices& choices, const TextCopied& copied);

} // namespace pellix
