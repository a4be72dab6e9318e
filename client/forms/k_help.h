#pragma once
// The client's help window: the help text of the window that opened it on the
// left, the user's own notes beside it on the right, both editable. Each memo
// that was edited is saved back to its file when the window closes.

#include "platform/ui/form.h"

#include <string>

class QPlainTextEdit;

namespace pellix::client {

class THelpForm : public ui::Form {
  Q_OBJECT
public:
  explicit THelpForm(QWidget* parent = nullptr);

  // Sets HelpTextFile, HelpNotesFile and HelpTitle and shows the window
  // modally. They stay after the window closes.
  void ShowHelp(const std::string& helpTextFile, const std::string& helpNotesFile, const QString& helpTitle);

  const std::string& HelpTextFile() const { return helpTextFile_; }
  const std::string& HelpNotesFile() const { return helpNotesFile_; }

protected:
  // The files are loaded when the window is shown, so that moving to another
  // window and back never replaces what was typed.
  void FormShow() override;
  void FormClose() override;

private:
  std::string helpTextFile_;
  std::string helpNotesFile_;
  QString helpTitle_;
  QPlainTextEdit* Memo1 = nullptr; // the help text
  QPlainTextEdit* Memo2 = nullptr; // the user's own notes
};

} // namespace pellix::client
