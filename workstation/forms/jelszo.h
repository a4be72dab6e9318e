#pragma once
// The password prompt "Jogosultság ellenőrzése": the answer window asks it
// before the examined person may leave a test at the computer, and the hot key
// Ctrl+Shift+F10 asks it while the examiner is not in charge. Enter anywhere
// in the window acts as OK. A wrong answer empties the field and closes. The
// answer is Ask's return value; the wiring hands it to whoever asked.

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

  // Shows the prompt modally; true when the program password was given in
  // this showing, false for a wrong answer or a close without one.
  bool Ask();

protected:
  void FormShow() override;
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BitBtn1Click();

  pellix::Session& session_;
  std::unique_ptr<Ui::TJelszoForm> ui_;
  bool accepted_ = false;
};
