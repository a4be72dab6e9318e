#pragma once
// Texts that travel through the clipboard: the append of the clipboard's text
// to the notebook, which any window that copies text into the notebook calls
// (the diagram panels' "... a noteszbe"), and the copy of each text that the
// literature collection and the interpretation generator compose.

#include <string>

namespace pellix {
struct Session;
}

// Appends the clipboard's text to aktualis/notesz.txt, its lines unchanged
// followed by one empty line, makes the file's lines the notebook (which the
// notebook window shows when shown) and rewrites the record, so that the text
// is kept with the examination (pellix::AppendToNotebookInRecord: nothing is
// appended without a code, nor when the record cannot be written). Throws
// FileError.
void AppendClipboardToNotesz(pellix::Session& session);

// Puts text on the clipboard, replacing what it held.
void CopyToClipboard(const std::string& text);
