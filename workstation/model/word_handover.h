#pragma once
// The hand-over to the word processor: the document template of the
// installation, which links the current-work files of aktualis/, the path
// under which the examiner is to save the document made from it, and the
// texts of the three hand-over windows.

#include "workstation/model/current_work.h"

#include <array>
#include <string>
#include <string_view>

namespace pellix {

// ProgramFolder + "aktualis/aktualis.dot", as named on disk.
std::string HandOverTemplate(const Session& session);
// What the template is, for the desktop to open it with the program
// registered for Word templates: its extension alone is also a Graphviz
// graph's, which a desktop that goes by the name opens in no word processor.
inline constexpr const char* kHandOverTemplateType = "application/msword-template";
// ProgramFolder + "doc/" + ExamCode + ".doc" ("doc/.doc" with no code), as
// named on disk when such a document exists. The program only proposes it.
std::string ProposedDocumentPath(const Session& session);

// The template links copies of the current-work files that the hand-over
// writes beside them: the three texts in UTF-8 with a byte-order mark (a word
// processor then reads their accents whatever its locale, while the
// current-work files stay Windows-1250), and the two diagrams as RTF
// documents that carry the picture itself, so that a document saved from the
// template keeps its diagrams when aktualis/ changes.
struct HandOverText {
  const char* source; // below ProgramFolder
  const char* copy;
};
inline constexpr std::array<HandOverText, 3> kHandOverTexts = {{
    {"aktualis/szemad.txt", "aktualis/szemad.utf8.txt"},
    {"aktualis/notesz.txt", "aktualis/notesz.utf8.txt"},
    {"aktualis/velem.txt", "aktualis/velem.utf8.txt"},
}};
struct HandOverPicture {
  DiagramBitmap source;
  const char* copy;
  double widthCm; // on the page
};
inline constexpr std::array<HandOverPicture, 2> kHandOverPictures = {{
    {kDiagramBitmaps[0], "aktualis/Akt_Diag.rtf", 16.0},
    {kDiagramBitmaps[1], "aktualis/Akt_Di_2.rtf", 13.3},
}};

// Writes the five copies from the current-work files as they are on disk; a
// missing text gives an empty copy and a missing diagram a blank picture of
// its size. The old copies are removed first, so a failure part-way leaves
// no copy of an earlier state behind. Throws FileError, and Error for a
// diagram that is no picture the copy can carry.
void WriteHandOverCopies(const Session& session);
// Removes the five copies (at a reset or a load: they show the examination
// open until then). Throws FileError.
void RemoveHandOverCopies(const Session& session);

// A text copy: the byte-order mark and the text in UTF-8.
std::string Utf8Copy(std::string_view utf8);
// An RTF document of one centred paragraph holding the BMP picture bmp
// (24 or 32 bits a pixel, uncompressed), widthCm wide on the page. Throws
// Error naming path for any other picture.
std::string PictureRtf(std::string_view bmp, double widthCm, const std::string& path);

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
