#pragma once
// The client's new examination: the reset before the personal-data dialog,
// the code rule of that dialog, and the notebook and opinion files started
// after it.

#include "client/model/client_session.h"

#include <string>

namespace pellix::client {

// Every answer 3, item 1, the name "Anonim", an empty code, age 30, schooling
// 8, male; no unsaved answers. BookletMode and the other flags stay.
void ResetExamination(ClientSession& session);

// The personal-data dialog takes a code that is not empty and makes the
// record's name a plain file name of the archive (no \ / : * ? " < > | and no
// control character).
bool CodeAccepted(const std::string& code);

// aktualis/notesz.txt and aktualis/velem.txt of the working folder (the
// folder the program was started in) become "notesz: " + code and
// "vélemény: " + code, each followed by CR CR LF. Throws FileError; velem.txt
// is not written when notesz.txt fails.
void StartWorkFiles(const std::string& code);

// Start-up: removes the temporary files that a save cut off by a crash left
// behind, below the installation folder and in aktualis/ of the working
// folder, the two places the client writes to.
void RemoveStaleSaves(const ClientSession& session);

} // namespace pellix::client
