#pragma once
// The examiner program's answer window (the answer entry itself is shared
// with the client, see shared/answer_window.h). Here the examined person may leave
// a test at the computer only with the program password; closing the window
// saves the record (which scores it), closes the background window and moves
// the guide on or shows the diagrams. When the save fails, the examiner may
// stay on the item (Enter) or leave without saving: the answers stay in the
// open examination, marked unsaved, and the personal-data dialog's close, or
// the main window before a step past them, saves them. The windows
// it opens are asked for with the signals below, which the wiring in
// forms.cpp connects.

#include "shared/answer_window.h"
#include "workstation/model/guide.h"
#include "workstation/model/model_events.h"

#include <functional>

namespace pellix {
struct Session;
}

class TBevitelForm : public pellix::AnswerWindow {
  Q_OBJECT
public:
  explicit TBevitelForm(pellix::Session& session, QWidget* parent = nullptr);

  // Asks the program password modally and returns whether it was given; the
  // wiring sets it. Without one the examined person cannot leave.
  void SetPasswordPrompt(std::function<bool()> prompt) { passwordPrompt_ = std::move(prompt); }

signals:
  void instructionsRequested();    // modal
  void keyHelpRequested();         // modal
  void endOfTestNoticeRequested(); // modal
  void postTestRefreshRequested();
  void postTestCloseRequested();
  void backgroundCloseRequested();
  // The diagram window, modal: the close shows the results unless the guide
  // runs, once this window is hidden.
  void diagramsRequested();
  // The window's close moved the guide; the main window shows the move.
  void guideMoved(const pellix::GuideMove& move);

protected:
  void ShowInstructions() override;
  void ShowKeyHelp() override;
  void ShowEndOfTestNotice() override;
  void RefreshPostTest() override;
  void SpeedButton8Click() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose() override;

private:
  // The record is saved before the window closes; false when it could not be
  // and the examiner chose to stay.
  bool SaveRecordOrLeaveUnsaved();

  pellix::Session& session_;
  std::function<bool()> passwordPrompt_;
  pellix::Subscription examinationReset_;
  bool diagramsAfterClose_ = false;
};
