#pragma once
// The background window: a borderless blue gradient over the whole screen that
// covers the desktop behind the answer window during a test. A click on it
// brings the answer window back to the front (the post-test's answer window
// is not modal).

#include "platform/ui/form.h"

#include <functional>

namespace pellix {
class DrawnPicture;
}

class THatterForm : public pellix::ui::Form {
  Q_OBJECT
public:
  // showAnswerWindow: shows the program's answer window and brings it to the front.
  explicit THatterForm(std::function<void()> showAnswerWindow, QWidget* parent = nullptr);

  // Shows the window maximised, without waiting.
  void ShowBackground();

private:
  void Image1Click();

  std::function<void()> showAnswerWindow_;
  pellix::DrawnPicture* Image1 = nullptr;
};
