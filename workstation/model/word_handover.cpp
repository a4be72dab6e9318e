#include "workstation/model/word_handover.h"

#include "platform/text/files.h"
#include "workstation/model/session.h"

namespace pellix {

std::string HandOverTemplate(const Session& session) {
  return ResolvePath(session.Path("aktualis/aktualis.dot"));
}

std::string ProposedDocumentPath(const Session& session) {
  return ResolvePath(session.Path("doc/" + session.Exam.ExamCode + ".doc"));
}

std::string HandOverInstructionsFile(const Session& session) { return session.Path("help/h_word1.txt"); }

std::string LinksExplanationFile(const Session& session) { return session.Path("help/h_csat.txt"); }

std::string LinksNotesFile(const Session& session) { return session.Path("help/csat.txt"); }

} // namespace pellix
