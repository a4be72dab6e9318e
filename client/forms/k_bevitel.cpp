#include "client/forms/k_bevitel.h"

#include "client/model/client_record.h"
#include "platform/ui/error_box.h"
#include "platform/ui/services.h"

namespace pellix::client {
namespace {

const char kLeaveUnsavedQuestion[] =
    "A válaszok mentése nem sikerült.\n\n"
    "Kilép a válaszadásból mentés nélkül? A válaszok megmaradnak: javítsa a kódot (személyi adatok) vagy a "
    "mappát, és a vizsgálat újbóli befejezése elmenti őket.\n\n"
    "Nem: marad a válaszadásnál, és a bezáráskor újra próbál menteni.";

QString MailText(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines)
    text += QString::fromStdString(line) + QLatin1Char('\n');
  return text;
}

} // namespace

TBevitelForm::TBevitelForm(ClientSession& session, QWidget* parent)
    : AnswerWindow(session.Exam.Answers, session.CurrentItem, session.BookletMode,
                   Options{.beeps = false,
                           .finishCaption = QStringLiteral("kész, befejeztem (Shift+q)"),
                           .helpHintClickable = true},
                   parent),
      session_(session) {}

void TBevitelForm::ShowInstructions() { emit instructionsRequested(); }

void TBevitelForm::ShowKeyHelp() { emit keyHelpRequested(); }

void TBevitelForm::ShowEndOfTestNotice() { emit endOfTestNoticeRequested(); }

void TBevitelForm::RefreshPostTest() { emit postTestRefreshRequested(); }

void TBevitelForm::ShiftQPressed() {
  session_.AbortFlag = true;
  CloseForm();
}

void TBevitelForm::FormActivate() {
  session_.AbortFlag = false;
  AnswerWindow::FormActivate();
}

void TBevitelForm::FormCloseQuery(bool& canClose) {
  // Before the last item only Shift+Q leaves; the rule looks at the item on
  // screen, not at its answer.
  canClose = session_.AbortFlag || session_.CurrentItem >= kItemCount;
  if (!canClose) {
    emit earlyCloseWarningRequested();
    return;
  }
  // The background window closes and the main window comes back before the
  // record is written, also when that then fails.
  emit backgroundCloseRequested();
  emit mainWindowRequested();
  canClose = WriteRecordOrLeaveUnsaved();
}

bool TBevitelForm::SaveAnswers() {
  std::vector<std::string> mail;
  if (!ui::RunGuarded([&] { mail = WriteClientRecord(session_, session_.Exam.ExamCode); }))
    return false;
  session_.AnswersUnsaved = false;
  emit recordWritten(MailText(mail));
  return true;
}

bool TBevitelForm::WriteRecordOrLeaveUnsaved() {
  if (SaveAnswers())
    return true;
  // The error box has said why (a missing archive folder, a code that names
  // no file of it). Nothing typed may be lost, and the examined person must
  // not be shut in a window that can only close by writing. Enter stays.
  if (ui::Services().MessageBox(this, ui::AppTitle(), QString::fromUtf8(kLeaveUnsavedQuestion),
                                ui::MsgButtons::YesNoDefaultNo, ui::MsgIcon::Warning) != ui::MsgResult::Yes)
    return false;
  session_.AnswersUnsaved = true;
  return true;
}

} // namespace pellix::client
