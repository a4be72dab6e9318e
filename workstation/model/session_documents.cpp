/*
 * Writes the three result documents from the session. The job-profile and competency writers share
 * HasResults, which refuses with a message while the examination has no answers. They pass on the
 * examination, the scores, the check lists and the inputs that DocumentInputsOf copies out of the
 * session. The strengths writer checks instead that the check lists are filled.
 */
#include "workstation/model/session_documents.h"

#include "documents/competency_document.h"
#include "documents/job_profile_document.h"
#include "documents/strengths_document.h"
#include "platform/text/messages.h"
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

namespace {

bool HasResults(const Session& session) {
  // Any single answer is enough; otherwise the caller gets nullopt after the message.
  if (!NoAnswersYet(session.Exam))
    return true;
  ShowMessage(kNoResultsForDocument);
  return false;
}

} // namespace

std::optional<std::string> WriteJobProfileDocument(Session& session) {
  if (!HasResults(session))
    return std::nullopt;
  return WriteVeluneHtml(session.Exam, session.Scores, DocumentInputsOf(session), session.Strengths);
}

std::optional<std::string> WriteCompetencyDocument(Session& session) {
  if (!HasResults(session))
    return std::nullopt;
  return WriteCompetencyHtml(session.Exam, session.Scores, DocumentInputsOf(session), session.Strengths);
}

std::optional<std::string> WriteStrengthsDocument(const Session& session) {
  if (!session.Strengths.filled) {
    ShowMessage(kStrengthsNotFilledYet);
    return std::nullopt;
  }
  return WriteStrengthsHtml(session.Exam, session.Strengths, DocumentInputsOf(session));
}

} // namespace pellix
