#include "workstation/forms/bevitel.h"

#include "platform/ui/error_box.h"
#include "platform/ui/services.h"
#include "shared/befejez.h"
#include "shared/bevhelp.h"
#include "shared/hatter.h"
#include "shared/instruk.h"
#include "shared/utoteszt.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/jelszo.h"
#include "workstation/forms/main.h"
#include "workstation/model/record_file.h"
#include "workstation/model/session.h"

using pellix::AppForms;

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
      session_(session) {}

void TBevitelForm::ShowInstructions() {
  if (TInstrukForm* instructions = AppForms().InstrukForm)
    instructions->ShowModal();
}

void TBevitelForm::ShowKeyHelp() {
  if (TBevHelpForm* help = AppForms().BevHelpForm)
    help->ShowModal();
}

void TBevitelForm::ShowEndOfTestNotice() {
  if (TBefejezForm* notice = AppForms().BefejezForm)
    notice->ShowModal();
}

void TBevitelForm::RefreshPostTest() {
  if (TUtotesztForm* postTest = AppForms().UtotesztForm)
    postTest->Refresh();
}

void TBevitelForm::SpeedButton8Click() {
  AnswerWindow::SpeedButton8Click();
  if (isVisible())
    return; // the close was refused: the post-test goes on
  if (TUtotesztForm* postTest = AppForms().UtotesztForm)
    postTest->CloseForm();
}

void TBevitelForm::FormCloseQuery(bool& canClose) {
  canClose = session_.BookletMode;
  // The examined person leaves only with the program password; a right one
  // also brings the main window back.
  if (!canClose) {
    if (TJelszoForm* prompt = AppForms().JelszoForm) {
      prompt->ShowModal();
      canClose = session_.PasswordAccepted;
    }
  }
  if (canClose)
    canClose = SaveRecordOrLeaveUnsaved();
}

bool TBevitelForm::SaveRecordOrLeaveUnsaved() {
  if (pellix::ui::RunGuarded([this] { pellix::WriteRecord(session_, session_.Exam.ExamCode); }))
    return true;
  // The error box has said why. Nothing typed may be lost, and the examiner
  // must not be shut in: the answers stay in the open examination.
  const auto answer = pellix::ui::Services().MessageBox(
      this, pellix::ui::AppTitle(), QString::fromUtf8(kLeaveUnsavedQuestion), pellix::ui::MsgButtons::YesNo,
      pellix::ui::MsgIcon::Warning);
  if (answer != pellix::ui::MsgResult::Yes)
    return false;
  session_.AnswersUnsaved = true;
  return true;
}

void TBevitelForm::FormClose() {
  if (THatterForm* background = AppForms().HatterForm)
    background->CloseForm();
  if (session_.WizardStep == 2) {
    if (TMainForm* main = AppForms().MainForm)
      main->ApplyGuideEvent(pellix::GuideEvent::AnswerWindowClosed);
  } else {
    // The diagram window (DiagForm, modal) when it lands.
  }
}
