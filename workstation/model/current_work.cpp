/*
 * Names the current-work files under aktualis/ and resets the session for a new examination.
 * ResetExamination clears the state held in memory. StartCurrentWork writes the notebook and
 * opinion files, then calls ForgetPreviousWork to blank the diagram bitmaps and remove the
 * hand-over copies.
 */
#include "workstation/model/current_work.h"

#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "workstation/model/bitmap_file.h"
#include "workstation/model/word_handover.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace pellix {
namespace {

// A bitmap larger than this is no diagram: its size is not read from it.
constexpr std::uintmax_t kMaxDiagramBytes = 64u << 20;

} // namespace

std::string NotebookFile(const Session& session) { return session.Path("aktualis/notesz.txt"); }

std::string OpinionFile(const Session& session) { return session.Path("aktualis/velem.txt"); }

void ForgetExaminationExtras(Session& session) {
  session.NotebookHtmlBlocks.clear();
  session.Strengths.Clear();
  session.PairHelpFile.fill({});
  session.PairPicture.fill({});
}

void ResetExamination(Session& session) {
  ResetForNewExamination(session.Exam);
  session.AnswersUnsaved = false;
  session.CurrentItem = 1;
  session.CodeField.clear();
  session.Scores = ScoreSet{};
  session.OpinionCaption.clear();
  session.NotebookCaption.clear();
  ForgetExaminationExtras(session);
  // The event goes out last, so listeners see every field already reset.
  session.Events.Notify(ModelEvent::ExaminationReset);
}

void ForgetPreviousWork(const Session& session) {
  for (const DiagramBitmap& bitmap : kDiagramBitmaps) {
    const std::string path = session.Path(bitmap.path);
    if (!FileExists(path))
      continue;
    // The panel's size is used when the file is too big, its size cannot be read, or it is no
    // valid BMP.
    int width = bitmap.width;
    int height = bitmap.height;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(ResolvePath(path), ec);
    // Files over 64 << 20 bytes are not read into memory.
    if (!ec && size <= kMaxDiagramBytes) {
      if (const std::optional<BitmapHeader> header = ReadBitmapHeader(ReadFileBytes(path))) {
        width = header->width;
        // A negative stored height means top row first; the blank picture needs only its
        // magnitude.
        height = std::abs(header->height);
      }
    }
    ReplaceFileBytes(path, BlankBitmap(width, height), Durability::Scratch);
  }
  RemoveHandOverCopies(session);
}

void StartCurrentWork(Session& session) {
  const std::string& code = session.Exam.ExamCode;
  // Both files are written before the session takes either list. A write that throws leaves the
  // session's notebook, opinion and CurrentWorkStarted as they were.
  std::vector<std::string> notebook = StartWorkFile(NotebookFile(session), NotebookHeading(code));
  std::vector<std::string> opinion = StartWorkFile(OpinionFile(session), OpinionHeading(code));
  session.Exam.Notebook = std::move(notebook);
  session.Exam.Opinion = std::move(opinion);
  // The flag is set before ForgetPreviousWork, so a failure there still counts the new files as
  // this run's.
  session.CurrentWorkStarted = true;
  ForgetPreviousWork(session);
}

bool CurrentWorkIsThisRuns(const Session& session) {
  if (session.CurrentWorkStarted)
    return true;
  ShowMessage(kNoExaminationStartedYet);
  return false;
}

void StartNotebook(Session& session, const std::vector<std::string>& following) {
  session.Exam.Notebook =
      StartWorkFile(NotebookFile(session), NotebookHeading(session.Exam.ExamCode), following);
}

} // namespace pellix
