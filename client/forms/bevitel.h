#pragma once
// The client's answer window (the answer entry itself is shared with the
// examiner program, see shared/answer_window.h). No beep and no password: the
// window closes only with item 300 on screen, or at once with Shift+Q, and
// every close writes the client record, whose mail text it hands on.

#include "shared/answer_window.h"

class TBefejezForm;
class TBevHelpForm;
class TFigyForm;
class TInstrukForm;

namespace pellix::client {

struct ClientSession;

class TBevitelForm : public AnswerWindow {
  Q_OBJECT
public:
  // The modal windows this window opens, created after it at start-up.
  struct Dialogs {
    TInstrukForm* InstrukForm = nullptr;
    TBevHelpForm* BevHelpForm = nullptr;
    TBefejezForm* BefejezForm = nullptr;
    TFigyForm* FigyForm = nullptr;
  };

  explicit TBevitelForm(ClientSession& session, QWidget* parent = nullptr);

  void SetDialogs(const Dialogs& dialogs) { dialogs_ = dialogs; }

signals:
  // ShowCurrentItem refreshed the window: the post-test window follows.
  void CurrentItemShown();
  // An allowed close began: the background window closes and the main window
  // comes back, before the record is written.
  void TestLeft();
  // The record file was written; mailText is the mail text, each of its
  // lines followed by a line break.
  void RecordWritten(const QString& mailText);

protected:
  void ShowInstructions() override;
  void ShowKeyHelp() override;
  void ShowEndOfTestNotice() override;
  void RefreshPostTest() override;
  void ShiftQPressed() override;
  void FormActivate() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose() override;

private:
  ClientSession& session_;
  Dialogs dialogs_;
};

} // namespace pellix::client
