#include "workstation/model/current_work.h"

#include "platform/text/files.h"

namespace pellix {
namespace {

// The heading followed by CR CR LF (read as lines, the heading and an empty
// line), then the following lines.
std::vector<std::string> StartFile(const std::string& path, const std::string& heading,
                                   const std::vector<std::string>& following = {}) {
  const std::string text = heading + "\r\r\n" + JoinLinesCrLf(following);
  ReplaceTextFile(path, text);
  return SplitLines(text);
}

} // namespace

std::string NotebookFile(const Session& session) { return session.Path("aktualis/notesz.txt"); }

std::string OpinionFile(const Session& session) { return session.Path("aktualis/velem.txt"); }

std::string NotebookHeading(const std::string& code) { return "notesz: " + code; }

std::string OpinionHeading(const std::string& code) { return "vélemény: " + code; }

void ForgetExaminationExtras(Session& session) {
  session.NotebookHtmlBlocks.clear();
  session.PairHelpFile.fill({});
  session.PairPicture.fill({});
}

void ResetExamination(Session& session) {
  Examination& exam = session.Exam;
  exam.Answers = Examination::AllNotAnswered();
  session.AnswersUnsaved = false;
  session.CurrentItem = 1;
  exam.ExamineeName = "Anonim";
  exam.ExamCode.clear();
  session.CodeField.clear();
  exam.Age = 30;
  exam.Schooling = 8;
  exam.IsMale = true;
  exam.ExamDate.clear();
  exam.Examiner.clear();
  session.Scores = ScoreSet{};
  ForgetExaminationExtras(session);
  session.Events.Notify(ModelEvent::ExaminationReset);
}

void StartCurrentWork(Session& session) {
  const std::string& code = session.Exam.ExamCode;
  std::vector<std::string> notebook = StartFile(NotebookFile(session), NotebookHeading(code));
  std::vector<std::string> opinion = StartFile(OpinionFile(session), OpinionHeading(code));
  session.Exam.Notebook = std::move(notebook);
  session.Exam.Opinion = std::move(opinion);
}

void StartNotebook(Session& session, const std::vector<std::string>& following) {
  session.Exam.Notebook = StartFile(NotebookFile(session), NotebookHeading(session.Exam.ExamCode), following);
}

} // namespace pellix
