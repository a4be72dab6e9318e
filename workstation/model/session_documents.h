#pragma once
// The session's values that the result documents read besides the examination,
// the scores and the check lists.

#include "documents/document_context.h"

namespace pellix {

struct Session;

// ProgramFolder, NormStandard, PairPicture and the notebook's HTML blocks.
DocumentInputs DocumentInputsOf(const Session& session);

} // namespace pellix
