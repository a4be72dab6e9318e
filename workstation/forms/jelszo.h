#pragma once
// The password prompt "Jogosultság ellenőrzése": the answer window asks it
// before the examined person may leave a test at the computer, and the hot key
// Ctrl+Shift+F10 asks it while the examiner is not in charge. Enter anywhere
// in the window acts as OK. A wrong answer empties the field and closes.

#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class TJelszoForm;
}
namespace pellix {
struct Session;
}

class TJelszoForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TJelszoForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TJelszoForm() override;

  // Shows the prompt modally without passwordAccepted (the hot key's use: the
  // hidden main window stays hidden); true when the password was given.
  bool AskKeepingWindows();

signals:
  // A right password closed a plain showing (ShowModal): the examined
  // person's exit is approved, and the program's main window comes back.
  void passwordAccepted();

protected:
  void FormShow() override;
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BitBtn1Click();

  pellix::Session& session_;
  std::unique_ptr<Ui::TJelszoForm> ui_;
  bool keepingWindows_ = false;
};
