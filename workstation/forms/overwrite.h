#pragma once
// The overwrite warning "fontos figyelmeztetés!!!": the code names a record of
// the archive, which the next save replaces. The code can still be changed
// here; every change is handed back (to the personal-data dialog's code
// field, which checks it).

#include "platform/ui/form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pellix {
struct Session;
}

class TOverWriteForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TOverWriteForm(pellix::Session& session, QWidget* parent = nullptr);

  // Shows the warning modally with code in its field.
  int ShowCode(const QString& code);

signals:
  void codeChanged(const QString& code);

protected:
  void FormShow() override;

private:
  void Edit1Change();
  void BitBtn1Click();

  QString code_;
  QPlainTextEdit* Memo1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};
