#pragma once
// The code-required warning "fontos figyelmeztetés!!!", shown when "kész" of
// the personal-data dialog finds the code empty. It shows left of that dialog
// and a little lower.

#include "platform/ui/form.h"

class QPlainTextEdit;
class QPushButton;

namespace pellix {
struct Session;
}

class TKodKellForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TKodKellForm(pellix::Session& session, QWidget* parent = nullptr);

  // Shows the warning modally, left of window and a little lower.
  int ShowBeside(const QWidget& window);

protected:
  void FormShow() override;

private:
  void BitBtn1Click();

  const QWidget* beside_ = nullptr;

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};
