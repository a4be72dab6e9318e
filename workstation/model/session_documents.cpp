#include "workstation/model/session_documents.h"

#include "workstation/model/session.h"

namespace pellix {

DocumentInputs DocumentInputsOf(const Session& session) {
  DocumentInputs inputs;
  inputs.ProgramFolder = session.ProgramFolder;
  inputs.NormStandard = session.NormStandard;
  inputs.PairPicture = session.PairPicture;
  inputs.NotebookHtmlBlocks = session.NotebookHtmlBlocks;
  return inputs;
}

} // namespace pellix
