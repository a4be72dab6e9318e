#pragma once
// The editable help window: shows the text file named by its help text path
// and saves the text back to it at every close, edited or not, creating a
// missing file.

#include "platform/ui/form.h"

#include <string>

class QPlainTextEdit;

namespace pellix {
struct Session;
}

class THelpForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit THelpForm(pellix::Session& session, QWidget* parent = nullptr);

  // HelpTextFile: the full path of the text shown and saved. Openers set it,
  // then show the window; it stays after the window closes.
  void SetHelpTextFile(const std::string& path) { helpTextFile_ = path; }
  const std::string& HelpTextFile() const { return helpTextFile_; }

  // Sets the help text path and shows the window, modally or without waiting.
  void ShowHelp(const std::string& path, bool modal);

protected:
  // The file is loaded when the window is shown, so that moving to another
  // window and back never replaces what was typed.
  void FormShow() override;
  void FormClose() override;

private:
  // Saves the text shown to its file; throws when that fails.
  void SaveText();
  std::string helpTextFile_;
  QPlainTextEdit* Memo1 = nullptr;
};
