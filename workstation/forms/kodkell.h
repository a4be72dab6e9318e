#pragma once
// The code-required warning "fontos figyelmeztetés!!!", shown when "kész" of
// the personal-data dialog finds the code empty. While it is open the
// personal-data dialog's mark blinks.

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

protected:
  void FormShow() override;
  void FormClose() override;

private:
  void BitBtn1Click();
  void SetWarningShown(bool shown);

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};
