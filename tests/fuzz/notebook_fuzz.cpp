// The notebook and the opinion, aktualis/notesz.txt and aktualis/velem.txt
// (the input up to its first zero byte, and the rest), as their windows load
// them. Closing the windows with what they loaded writes both files and the
// record; a new session loads the same lines from the files and from the
// record. Text appended to the notebook follows its lines; the profile
// document's block copies each line.

#include "platform/text/files.h"
#include "tests/fuzz/fuzz_support.h"
#include "workstation/model/current_work.h"
#include "workstation/model/notebook.h"
#include "workstation/model/record_file.h"

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;
using pellix::fuzz::CheckEqual;

namespace {

Session NewSession() {
  Session session;
  session.ProgramFolder = fuzz::CopyOfProgramFolder();
  session.NormStandard = "2000";
  session.CodeField = "NOTES";
  session.Exam.ExamCode = "NOTES";
  return session;
}

// What the record gives back of a notebook: one empty line for none.
std::vector<std::string> NotebookInRecord(std::vector<std::string> lines) {
  if (lines.empty())
    lines.emplace_back();
  return lines;
}

// What the record gives back of an opinion: a line that would read as a
// section tag gains a blank before it, and nothing is lost.
std::vector<std::string> OpinionInRecord(std::vector<std::string> lines) {
  for (std::string& line : lines)
    if (line.rfind("<velem=", 0) == 0 || line.rfind("<notesz=", 0) == 0)
      line.insert(0, " ");
  return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [notebookBytes, opinionBytes] =
      fuzz::SplitAtZero(std::string_view(reinterpret_cast<const char*>(data), size));
  Session session = NewSession();
  fuzz::PlaceFile(NotebookFile(session), notebookBytes);
  fuzz::PlaceFile(OpinionFile(session), opinionBytes);
  if (!Accepts([&] { LoadNotebook(session); }) || !Accepts([&] { LoadOpinion(session); }))
    return 0;
  const std::vector<std::string> notebook = session.Exam.Notebook;
  const std::vector<std::string> opinion = session.Exam.Opinion;

  std::vector<std::string> blocks;
  AddNoteszHtmlBlock(blocks, "notesz", "title", NotebookFile(session), 1);
  Check(blocks.size() == 6 + notebook.size(), "the notebook's block holds another number of lines");
  for (std::size_t i = 0; i < notebook.size(); ++i)
    CheckEqual(notebook[i] + "<BR>", blocks[5 + i], "the notebook's block changed a line");

  CloseNotebook(session, notebook, true);
  CloseOpinion(session, opinion, true);
  Session again = NewSession();
  LoadNotebook(again);
  LoadOpinion(again);
  CheckEqual(notebook, again.Exam.Notebook, "a saved notebook reads back differently");
  CheckEqual(opinion, again.Exam.Opinion, "a saved opinion reads back differently");
  // The opinion's text appended to the notebook: its lines, then one empty line.
  std::string text;
  for (const std::string& line : opinion)
    text += line + "\n";
  AppendToNotebook(again, text);
  std::vector<std::string> expected = notebook;
  expected.insert(expected.end(), opinion.begin(), opinion.end());
  expected.emplace_back();
  CheckEqual(expected, again.Exam.Notebook, "appended text is not the notebook's last lines");

  Session fromRecord = NewSession();
  LoadRecord(fromRecord, RecordPath(fromRecord, "NOTES"));
  CheckEqual(NotebookInRecord(notebook), fromRecord.Exam.Notebook, "the record holds another notebook");
  CheckEqual(OpinionInRecord(opinion), fromRecord.Exam.Opinion, "the record holds another opinion");
  return 0;
}
