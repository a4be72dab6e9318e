#include "workstation/forms/bevitel.h"

#include "platform/ui/error_box.h"
#include "platform/ui/services.h"
#include "workstation/model/record_file.h"
#include "workstation/model/session.h"

namespace {

const char kLeaveUnsavedQuestion[] =
    "A válaszok mentése nem sikerült.\n\n"
    "Kilép a válaszadásból mentés nélkül? A válaszok a megnyitott vizsgálatban maradnak: "
    "javítsa a kódot (vagy a mappát), és a személyi adatok ablakának bezárása elmenti őket.\n\n"
    "Nem: marad a válaszadásnál, és a bezáráskor újra próbál menteni.";

} // namespace

TBevitelForm::TBevitelForm(pellix::Session& session, QWidget* parent)
    : AnswerWindow(session.Exam.Answers, session.CurrentItem, session.BookletMode,
                   Options{.beeps = true, .finishCaption = QStringLiteral("kész, befejeztem")}, parent),
      session_(session) {
  // A new examination: the list shows the reset answers.
  examinationReset_ =
      session_.Events.Subscribe(pellix::ModelEvent::ExaminationReset, [this] { RebuildAnswerList(); });
  // The results come once this window is off the screen, so that the test
  // never looks still open behind them.
  connect(this, &QDialog::finished, this, pellix::ui::Guard([this] {
            if (!diagramsAfterClose_)
              return;
            diagramsAfterClose_ = false;
            emit diagramsRequested();
          }));
}

void TBevitelForm::ShowInstructions() { emit instructionsRequested(); }

void TBevitelForm::ShowKeyHelp() { emit keyHelpRequested(); }

void TBevitelForm::ShowEndOfTestNotice() { emit endOfTestNoticeRequested(); }

void TBevitelForm::RefreshPostTest() { emit postTestRefreshRequested(); }

void TBevitelForm::SpeedButton8Click() {
  AnswerWindow::SpeedButton8Click();
  if (isVisible())
    return; // the close was refused: the post-test goes on
  emit postTestCloseRequested();
}

void TBevitelForm::FormCloseQuery(bool& canClose) {
  canClose = session_.BookletMode;
  // The examined person leaves only with the program password.
  if (!canClose)
    canClose = passwordPrompt_ && passwordPrompt_();
  if (canClose)
    canClose = SaveRecordOrLeaveUnsaved();
}

bool TBevitelForm::SaveRecordOrLeaveUnsaved() {
  if (pellix::ui::RunGuarded([this] { pellix::WriteRecord(session_, session_.Exam.ExamCode); }))
    return true;
  // The error box has said why. Nothing typed may be lost, and the examiner
  // must not be shut in: the answers stay in the open examination, marked
  // unsaved. Enter stays.
  const auto answer = pellix::ui::Services().MessageBox(
      this, pellix::ui::AppTitle(), QString::fromUtf8(kLeaveUnsavedQuestion),
      pellix::ui::MsgButtons::YesNoDefaultNo, pellix::ui::MsgIcon::Warning);
  if (answer != pellix::ui::MsgResult::Yes)
    return false;
  session_.AnswersUnsaved = true;
  return true;
}

void TBevitelForm::FormClose() {
  emit backgroundCloseRequested();
  if (session_.WizardStep == 2) {
    emit guideMoved(pellix::MoveGuide(session_.WizardStep, pellix::GuideEvent::AnswerWindowClosed));
  } else {
    diagramsAfterClose_ = true;
  }
}
