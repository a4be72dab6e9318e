#pragma once
// The examiner-list editor "Vizsgálatvezetők listájának módosítása": the lines
// of vv.lis in a text field. "kész" saves the list and closes the editor, and
// so does moving to another window of the program.

#include "platform/ui/form.h"

class QPlainTextEdit;
class QPushButton;

namespace pellix {
struct Session;
}

class TVV_lista : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TVV_lista(pellix::Session& session, QWidget* parent = nullptr);

protected:
  void FormShow() override;
  void FormDeactivate() override;

private:
  void keszClick();

  pellix::Session& session_;
  bool saving_ = false;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* kesz = nullptr;
};
