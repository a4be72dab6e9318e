#pragma once
// The client's answer window (the answer entry itself is shared with the
// examiner program, see shared/answer_window.h). No beep and no password: the
// window closes only with item 300 on screen, or at once with Shift+Q, and
// every close writes the client record, whose mail text it hands on. When the
// record cannot be written, the error box is followed by the question whether
// to leave without it (Enter stays): the answers stay in the open examination,
// marked unsaved, and the next test's close, or the main window before a step
// past them, writes them. The windows it opens are asked for with the signals
// below, which the wiring in k_forms.cpp connects.

#include "shared/answer_window.h"

namespace pellix::client {

struct ClientSession;

class TBevitelForm : public AnswerWindow {
  Q_OBJECT
public:
  explicit TBevitelForm(ClientSession& session, QWidget* parent = nullptr);

  // Writes the record and hands its mail text on; after a failure, which the
  // error box shows, false.
  bool SaveAnswers();

signals:
  void instructionsRequested();      // modal
  void keyHelpRequested();           // modal
  void endOfTestNoticeRequested();   // modal
  void earlyCloseWarningRequested(); // modal
  void postTestRefreshRequested();
  // An allowed close, before the record is written: the background window
  // closes, then the main window comes back.
  void backgroundCloseRequested();
  void mainWindowRequested();
  // The record file was written; mailText is the mail text, each of its
  // lines followed by a line break, for the mail window.
  void recordWritten(const QString& mailText);

protected:
  void ShowInstructions() override;
  void ShowKeyHelp() override;
  void ShowEndOfTestNotice() override;
  void RefreshPostTest() override;
  void ShiftQPressed() override;
  void FormActivate() override;
  void FormCloseQuery(bool& canClose) override;

private:
  // Writes the record and hands its mail text on; true when written or when
  // the user chose to leave without it.
  bool WriteRecordOrLeaveUnsaved();

  ClientSession& session_;
};

} // namespace pellix::client
