#pragma once
// The examination's current-work files below aktualis/ and the new-examination
// reset that starts them.

#include "shared/model/work_file_headings.h"
#include "workstation/model/session.h"

#include <array>
#include <string>
#include <vector>

namespace pellix {

// ProgramFolder + "aktualis/notesz.txt": the notebook.
std::string NotebookFile(const Session& session);
// ProgramFolder + "aktualis/velem.txt": the opinion.
std::string OpinionFile(const Session& session);

// The diagram window's bitmaps below ProgramFolder and the size of the panel
// it draws each on.
struct DiagramBitmap {
  const char* path;
  int width, height;
};
inline constexpr std::array<DiagramBitmap, 3> kDiagramBitmaps = {{
    {"aktualis/Akt_Diag.bmp", 600, 398},
    {"aktualis/Akt_Di_2.bmp", 500, 400},
    {"aktualis/Akt_Di_3.bmp", 600, 398},
}};

// Clears what the examination open until now left in aktualis/ that the next
// one does not write at once: each diagram bitmap there becomes a blank
// picture of the same size (the panel's size when the file is no BMP
// picture), and the word-processor hand-over's copies are removed. The
// diagram window draws the bitmaps again when it is shown. Throws FileError.
void ForgetPreviousWork(const Session& session);

// The reset's steps before the personal-data dialog: every answer 3, item 1,
// the name "Anonim", an empty code (and code field), age 30, schooling 8,
// male, empty date and examiner. It also forgets what belonged to the
// examination open before: the scores, the opinion's and notebook's captions
// taken from a record, the notebook's HTML blocks, the supplement's check
// lists and the pair help files and pictures. BookletMode, the settings and
// the guide's step stay.
void ResetExamination(Session& session);

// The reset's steps after the dialog, with the code the dialog stored:
// aktualis/notesz.txt becomes the notebook's heading and aktualis/velem.txt
// the opinion's, each followed by CR CR LF (a line and an empty line), and the
// notebook and opinion take these two lines (from then on the current-work
// files are the session's, CurrentWorkStarted); then ForgetPreviousWork.
// Throws FileError; the steps after a failed write do not run.
void StartCurrentWork(Session& session);

// Shown instead of the notebook, the opinion, an append to the notebook and
// the word-processor hand-over while no examination has been started or
// opened since the program started.
inline constexpr const char* kNoExaminationStartedYet =
    "A program indítása óta még nem kezdett új vizsgálatot, és nem is nyitott meg egyet. Előbb kezdjen "
    "új vizsgálatot vagy nyisson meg egyet.";

// True once the current-work files belong to an examination of this run
// (CurrentWorkStarted); otherwise shows kNoExaminationStartedYet and gives
// false.
bool CurrentWorkIsThisRuns(const Session& session);

// Writes aktualis/notesz.txt anew: the notebook's heading followed by CR CR
// LF, then the following lines; the notebook takes the file's lines. Throws
// FileError.
void StartNotebook(Session& session, const std::vector<std::string>& following = {});

// Forgets the notebook's HTML blocks, the supplement's check lists and the
// pair help files and pictures, which belong to the examination open until
// now.
void ForgetExaminationExtras(Session& session);

} // namespace pellix
