#pragma once
// The end-of-test notice "a vizsgálat befejeződött . . .". Its one button
// closes the notice and then asks the answer window to close, whose close
// query decides. The button reads "OK" in the examiner program and "tovább"
// in the client.

#include "platform/ui/form.h"

#include <functional>

class QPushButton;

class TBefejezForm : public pellix::ui::Form {
  Q_OBJECT
public:
  // closeAnswerWindow: asks the program's answer window to close.
  TBefejezForm(const QString& buttonCaption, std::function<void()> closeAnswerWindow,
               QWidget* parent = nullptr);

protected:
  void FormShow() override;

private:
  void Button1Click();

  std::function<void()> closeAnswerWindow_;
  QPushButton* Button1 = nullptr;
};
