#pragma once
// The large help window: a help text of the program folder in an editable
// memo with a fixed-pitch font. Nothing saves the memo; every opening shows
// the file again.

#include "platform/ui/form.h"

#include <string>

class QPlainTextEdit;

namespace pellix {
struct Session;
}

class TNagyHelpForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TNagyHelpForm(pellix::Session& session, QWidget* parent = nullptr);

  // Loads the file (a missing one throws FileError and shows nothing), sets
  // the caption "Pellix súgó: " + path and shows the window, not modal.
  void ShowHelpFile(const std::string& path);
  const std::string& BigHelpTextFile() const { return bigHelpTextFile_; }

private:
  QPlainTextEdit* Memo1 = nullptr;
  std::string bigHelpTextFile_;
};
