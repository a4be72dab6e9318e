#pragma once
// The result window of the group attach, "Az elkészült statisztikai fájl":
// the whole statistics file, read-only, maximised.

#include "platform/ui/form.h"

#include <string>

namespace pellix::ui {
class LineViewer;
}

class TStatMutatForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TStatMutatForm(QWidget* parent = nullptr);

  // Loads the file at path, takes caption and shows the window modally.
  // Throws FileError when the file cannot be read.
  void ShowFile(const std::string& path, const QString& caption);

private:
  pellix::ui::LineViewer* Memo1 = nullptr;
};
