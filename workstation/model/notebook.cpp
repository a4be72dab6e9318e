#include "workstation/model/notebook.h"

#include "platform/text/files.h"
#include "workstation/model/current_work.h"
#include "workstation/model/record_file.h"

namespace pellix {
namespace {

void LoadLines(const std::string& path, std::vector<std::string>& lines) {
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

void AppendToNotebook(Session& session, const std::string& text) {
  const std::string path = NotebookFile(session);
  std::vector<std::string> lines = SplitLines(text);
  lines.emplace_back();
  AppendToFile(path, JoinLinesCrLf(lines), Durability::Scratch);
  session.Exam.Notebook = ReadTextLines(path);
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
