/*
 * Holds the client's steps for a new examination: resetting the examination and answer position,
 * accepting a code, writing the headings of the two current-work files, and removing stale
 * temporary saves.
 */
#include "client/model/new_examination.h"

#include "client/model/client_record.h"
#include "platform/text/files.h"
#include "shared/model/work_file_headings.h"

namespace pellix::client {

void ResetExamination(ClientSession& session) {
  ResetForNewExamination(session.Exam);
  session.CurrentItem = 1;
  session.AnswersUnsaved = false;
}

// An empty code is refused before the file-name test.
bool CodeAccepted(const std::string& code) { return !code.empty() && RecordNameIsPlain(code); }

void StartWorkFiles(const std::string& code) {
  // Both paths are relative, so the files land below the working folder.
  StartWorkFile("aktualis/notesz.txt", NotebookHeading(code));
  StartWorkFile("aktualis/velem.txt", OpinionHeading(code));
}

void RemoveStaleSaves(const ClientSession& session) {
  if (!session.Folder.empty()) // never the whole working folder's tree
    RemoveStaleTemporaryFiles(session.Folder, true);
  RemoveStaleTemporaryFiles("aktualis/");
}

} // namespace pellix::client
