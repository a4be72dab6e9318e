#pragma once
// The hand-over to the word processor: the document template of the
// installation, which links the current-work files of aktualis/, the path
// under which the examiner is to save the document made from it, and the
// texts of the three hand-over windows.

#include <array>
#include <string>

namespace pellix {

struct Session;

// ProgramFolder + "aktualis/aktualis.dot", as named on disk.
std::string HandOverTemplate(const Session& session);
// ProgramFolder + "doc/" + ExamCode + ".doc" ("doc/.doc" with no code), as
// named on disk when such a document exists. The program only proposes it.
std::string ProposedDocumentPath(const Session& session);

// The hand-over window's instructions, edited and saved back.
std::string HandOverInstructionsFile(const Session& session); // help/h_word1.txt
// The links imitation's explanation, and where its edits are saved instead.
std::string LinksExplanationFile(const Session& session); // help/h_csat.txt
std::string LinksNotesFile(const Session& session);       // help/csat.txt

// The links imitation's list: the template's five links as the word
// processor's links dialog shows them, source file and type; the type starts
// at the same character of every line.
inline constexpr int kLinkTypeColumn = 27;
inline constexpr std::array<const char*, 5> kLinkLines = {
    "C:\\...\\SZEMAD.TXT          sz\xC3\xB6veg", "AKT_DIAG.BMP               graphic",
    "AKT_DI2.BMP                graphic",         "C:\\...\\NOTESZ.TXT          sz\xC3\xB6veg",
    "C:\\...\\VELEM.TXT           sz\xC3\xB6veg",
};

} // namespace pellix
