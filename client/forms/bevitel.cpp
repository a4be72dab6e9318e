#include "client/forms/bevitel.h"

#include "client/model/client_record.h"
#include "platform/text/errors.h"
#include "platform/ui/error_box.h"

namespace pellix::client {
namespace {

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
  if (!canClose)
    emit earlyCloseWarningRequested();
}

void TBevitelForm::FormClose() {
  emit backgroundCloseRequested();
  emit mainWindowRequested();
  const std::string& code = session_.Exam.ExamCode;
  if (!RecordNameIsPlain(code)) {
    // No retry could ever write this record, and the code can only be mended
    // in the personal-data dialog: the refusal is shown and the window
    // closes, keeping the answers for the next close of a test.
    ui::ShowErrorBox(FileError::InvalidName(RecordPath(session_, code)));
    return;
  }
  // A record that cannot be written ends the close here (the error box shows
  // it) and the window stays open on the same item.
  emit recordWritten(MailText(WriteClientRecord(session_, code)));
}

} // namespace pellix::client
