/*
 * Loads, closes and appends to the current-work notebook and opinion files, keeping session.Exam's
 * lines in step with them and rewriting the record after a change. ChangeNotebookInRecord wraps a
 * change: it keeps the file's bytes and the lines, runs the change and WriteRecord, and restores
 * both on failure unless the record was already written.
 */
#include "workstation/model/notebook.h"

#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "workstation/model/current_work.h"
#include "workstation/model/record_file.h"

#include <optional>

namespace pellix {
namespace {

void LoadLines(const std::string& path, std::vector<std::string>& lines) {
  // A missing file leaves the lines untouched, so a load never empties what the examination
  // already holds.
  if (FileExists(path))
    lines = ReadTextLines(path);
}

} // namespace

void LoadNotebook(Session& session) { LoadLines(NotebookFile(session), session.Exam.Notebook); }

void LoadOpinion(Session& session) { LoadLines(OpinionFile(session), session.Exam.Opinion); }

GuideMove CloseNotebook(Session& session, const std::vector<std::string>& lines, bool modified) {
  if (modified) {
    session.Exam.Notebook = lines;
    WriteTextLines(NotebookFile(session), lines);
    WriteRecord(session, session.Exam.ExamCode);
  }
  return MoveGuide(session.WizardStep, GuideEvent::NotebookClosed);
}

GuideMove CloseOpinion(Session& session, const std::vector<std::string>& lines, bool modified) {
  session.Exam.Opinion = lines;
  WriteTextLines(OpinionFile(session), lines);
  if (modified)
    WriteRecord(session, session.Exam.ExamCode);
  return MoveGuide(session.WizardStep, GuideEvent::OpinionClosed);
}

void AppendLinesToNotebook(Session& session, const std::vector<std::string>& lines) {
  const std::string path = NotebookFile(session);
  AppendToFile(path, JoinLinesCrLf(lines), Durability::Scratch);
  // The lines are read back from the file instead of added in memory, so the notebook matches the
  // whole file, old content included.
  session.Exam.Notebook = ReadTextLines(path);
}

void AppendToNotebook(Session& session, const std::string& text) {
  std::vector<std::string> lines = SplitLines(text);
  // The trailing empty line separates this text from whatever is appended next.
  lines.emplace_back();
  AppendLinesToNotebook(session, lines);
}

void ChangeNotebookInRecord(Session& session, const std::function<void()>& change) {
  const std::string path = NotebookFile(session);
  const std::optional<std::string> file =
      FileExists(path) ? std::optional<std::string>(ReadFileBytes(path)) : std::nullopt;
  const std::vector<std::string> lines = session.Exam.Notebook;
  bool written = false;
  // The handler only notes that WriteRecord reached its write; the subscription ends when watch
  // leaves scope, on return or rethrow.
  const Subscription watch = session.Events.Subscribe(ModelEvent::RecordWritten, [&] { written = true; });
  try {
    change();
    WriteRecord(session, session.Exam.ExamCode);
  } catch (...) {
    // Once the record is written it holds the new notebook, so putting the old file back would
    // leave file and record disagreeing.
    if (!written) {
      session.Exam.Notebook = lines;
      // The file goes back only when it is no longer as it was.
      if (!file) {
        if (FileExists(path))
          DeleteFile(path);
      } else if (!FileExists(path) || ReadFileBytes(path) != *file) {
        ReplaceFileBytes(path, *file);
      }
    }
    throw;
  }
}

bool AppendToNotebookInRecord(Session& session, const std::string& text) {
  // Before an examination of this run, aktualis/notesz.txt is the run
  // before's: a code given meanwhile would file that notebook under it.
  if (!CurrentWorkIsThisRuns(session))
    return false;
  if (session.Exam.ExamCode.empty()) {
    ShowMessage(kNotebookNeedsCode);
    return false;
  }
  ChangeNotebookInRecord(session, [&] { AppendToNotebook(session, text); });
  return true;
}

void AddNoteszHtmlBlock(std::vector<std::string>& blocks, const std::string& id, const std::string& title,
                        const std::string& textFile, int anchor) {
  blocks.push_back("<A NAME=\"" + std::to_string(anchor) + "\"><!-- --></A>");
  blocks.push_back("<FONT COLOR=\"#0000a0\"><B> <U id=" + id);
  blocks.push_back(" class=Outline style=\"cursor: hand; \">");
  blocks.push_back(title + "</U><BR></B></FONT>");
  blocks.push_back("<DIV id=" + id + "details style=\"display:Yes;\">");
  if (FileExists(textFile))
    for (const std::string& line : ReadTextLines(textFile))
      blocks.push_back(line + "<BR>");
  blocks.push_back("</DIV><P>");
}

} // namespace pellix
