#pragma once
// The literature collection: in one run, the prepared texts of every score
// above 60 or below 40 and of the six scale pairs go into the notebook as
// plain text and into the notebook's HTML blocks, after a validity section of
// Wb, Gi and Cm; then the record is rewritten. It uses the scores as last
// computed and does not score.

#include "workstation/model/interpretation_texts.h"
#include "workstation/model/session.h"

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

// Runs the collection on the open examination and gives true. Each text
// copied into the notebook is handed to copied first. While the examination
// has no answers (a new examination, whose scores are not computed), nothing
// is changed and the result is false, after kNothingToCollect. Throws
// FileError (a prepared text that is missing, a pair text not chosen yet,
// the notebook file not writable) or Error (the validity explanations): the
// run stops there, the notebook and the blocks keep what was added so far,
// and the record is not rewritten.
bool CollectLiterature(Session& session, const CollectionChoices& choices, const TextCopied& copied);

} // namespace pellix
