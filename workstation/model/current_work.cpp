#include "workstation/model/current_work.h"

namespace pellix {

std::string NotebookFile(const Session& session) { return session.Path("aktualis/notesz.txt"); }

std::string OpinionFile(const Session& session) { return session.Path("aktualis/velem.txt"); }

void ForgetExaminationExtras(Session& session) {
  session.NotebookHtmlBlocks.clear();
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
  session.Events.Notify(ModelEvent::ExaminationReset);
}

void StartCurrentWork(Session& session) {
  const std::string& code = session.Exam.ExamCode;
  std::vector<std::string> notebook = StartWorkFile(NotebookFile(session), NotebookHeading(code));
  std::vector<std::string> opinion = StartWorkFile(OpinionFile(session), OpinionHeading(code));
  session.Exam.Notebook = std::move(notebook);
  session.Exam.Opinion = std::move(opinion);
}

void StartNotebook(Session& session, const std::vector<std::string>& following) {
  session.Exam.Notebook =
      StartWorkFile(NotebookFile(session), NotebookHeading(session.Exam.ExamCode), following);
}

} // namespace pellix
