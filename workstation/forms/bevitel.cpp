#include "workstation/forms/bevitel.h"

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
  if (TUtotesztForm* postTest = AppForms().UtotesztForm)
    postTest->CloseForm();
}

void TBevitelForm::FormCloseQuery(bool& canClose) {
  if (session_.BookletMode) {
    canClose = true;
    return;
  }
  // The examined person leaves only with the program password; a right one
  // also brings the main window back.
  canClose = false;
  if (TJelszoForm* prompt = AppForms().JelszoForm) {
    prompt->ShowModal();
    canClose = session_.PasswordAccepted;
  }
}

void TBevitelForm::FormClose() {
  // The record first: a failure ends the close here (the error box shows it)
  // and the window stays open on the same item.
  pellix::WriteRecord(session_, session_.Exam.ExamCode);
  if (THatterForm* background = AppForms().HatterForm)
    background->CloseForm();
  if (session_.WizardStep == 2) {
    if (TMainForm* main = AppForms().MainForm)
      main->ApplyGuideEvent(pellix::GuideEvent::AnswerWindowClosed);
  } else {
    // The diagram window (DiagForm, modal) when it lands.
  }
}
