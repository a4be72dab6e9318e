#include "workstation/forms/bevitel.h"

#include "workstation/model/record_file.h"
#include "workstation/model/session.h"

TBevitelForm::TBevitelForm(pellix::Session& session, QWidget* parent)
    : AnswerWindow(session.Exam.Answers, session.CurrentItem, session.BookletMode,
                   Options{.beeps = true, .finishCaption = QStringLiteral("kész, befejeztem")}, parent),
      session_(session) {
  // A new examination: the list shows the reset answers.
  examinationReset_ =
      session_.Events.Subscribe(pellix::ModelEvent::ExaminationReset, [this] { RebuildAnswerList(); });
}

void TBevitelForm::ShowInstructions() { emit instructionsRequested(); }

void TBevitelForm::ShowKeyHelp() { emit keyHelpRequested(); }

void TBevitelForm::ShowEndOfTestNotice() { emit endOfTestNoticeRequested(); }

void TBevitelForm::RefreshPostTest() { emit postTestRefreshRequested(); }

void TBevitelForm::SpeedButton8Click() {
  AnswerWindow::SpeedButton8Click();
  emit postTestCloseRequested();
}

void TBevitelForm::FormCloseQuery(bool& canClose) {
  if (session_.BookletMode) {
    canClose = true;
    return;
  }
  // The examined person leaves only with the program password; a right one
  // also brings the main window back.
  session_.PasswordAccepted = false;
  emit passwordRequested();
  canClose = session_.PasswordAccepted;
}

void TBevitelForm::FormClose() {
  // The record first: a failure ends the close here (the error box shows it)
  // and the window stays open on the same item.
  pellix::WriteRecord(session_, session_.Exam.ExamCode);
  emit backgroundCloseRequested();
  if (session_.WizardStep == 2) {
    emit guideMoved(pellix::MoveGuide(session_.WizardStep, pellix::GuideEvent::AnswerWindowClosed));
  } else {
    emit diagramsRequested();
  }
}
