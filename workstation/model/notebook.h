#pragma once
// The examiner's notebook and opinion: loading their current-work files into
// the open examination, the rules of closing their windows, the append of
// outside text to the notebook, and the notebook's collapsible HTML blocks
// that the profile document copies.

#include "workstation/model/guide.h"
#include "workstation/model/session.h"

#include <functional>
#include <string>
#include <vector>

namespace pellix {

// When aktualis/notesz.txt (aktualis/velem.txt) exists, the notebook (the
// opinion) takes its lines; otherwise it keeps what it holds.
void LoadNotebook(Session& session);
void LoadOpinion(Session& session);

// Closing the notebook window with the text it shows. Only a modified text is
// kept: the notebook takes it, aktualis/notesz.txt is replaced with it and
// the record is rewritten. Then the guide moves from 5 to 6. Throws
// FileError: the steps after a failed write do not run.
GuideMove CloseNotebook(Session& session, const std::vector<std::string>& lines, bool modified);
// Closing the opinion window: the opinion takes the text and
// aktualis/velem.txt is replaced with it at every close; a modified text
// also rewrites the record. Then the guide moves from 6 to 7. Throws
// FileError as above.
GuideMove CloseOpinion(Session& session, const std::vector<std::string>& lines, bool modified);

// Appends text to aktualis/notesz.txt (created when missing): each of its
// lines unchanged, then one empty line; then the notebook takes the file's
// lines. The record is not rewritten. Throws FileError.
void AppendToNotebook(Session& session, const std::string& text);

// Appends lines to aktualis/notesz.txt (created when missing), each followed
// by CR LF, in one all-or-nothing append; then the notebook takes the file's
// lines. Throws FileError.
void AppendLinesToNotebook(Session& session, const std::vector<std::string>& lines);

// Runs change, which writes aktualis/notesz.txt and gives the notebook its
// new lines, then rewrites the record, so that what entered the notebook is
// in the record, as after the notebook window's close. When change fails or
// the record cannot be written, the notebook's file and lines are put back
// as they were and the error is passed on: the text entered nothing, and a
// retry adds it once. (A failure after the record was written keeps the new
// notebook, which the record then holds.)
void ChangeNotebookInRecord(Session& session, const std::function<void()>& change);

// Shown instead of an append while the examination has no code.
inline constexpr const char* kNotebookNeedsCode =
    "A vizsgálatnak még nincs kódja, így jegyzőkönyve sincs, amely megőrizné a notesz szövegét. "
    "Előbb adj kódot a vizsgálatnak a személyi adatoknál, aztán küldd újra a szöveget a noteszbe.";

// AppendToNotebook, kept in the record (ChangeNotebookInRecord), and true.
// Before an examination of this run (CurrentWorkIsThisRuns, which shows its
// message) and for an examination without a code, which has no record of its
// own (kNotebookNeedsCode is shown), the notebook takes nothing and the
// result is false.
bool AppendToNotebookInRecord(Session& session, const std::string& text);

// Appends one collapsible block to blocks, one entry a line of markup: the
// anchor, the title underlined (its element of class Outline with the id),
// and a DIV whose id is id + "details" holding textFile's lines, each
// followed by "<BR>" (nothing when the file is missing or empty).
void AddNoteszHtmlBlock(std::vector<std::string>& blocks, const std::string& id, const std::string& title,
                        const std::string& textFile, int anchor);

} // namespace pellix
