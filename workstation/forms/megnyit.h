#pragma once
// The open-record dialog "Pellix vizsgálat megnyitása": drive, folder and file
// lists (*.jb3) starting at the archive, a preview of the chosen record (its
// head and the examined person's picture), and handing the chosen record back
// to be opened.

#include "platform/ui/form.h"
#include "workstation/model/model_events.h"

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pellix {
struct Session;
namespace ui {
class DirectoryListBox;
class DriveComboBox;
class FileListBox;
} // namespace ui
} // namespace pellix

class TMegnyitForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TMegnyitForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TMegnyitForm() override;

  // Reads the file list again (after a record was saved) while it is shown.
  void RefreshFileList();

signals:
  // "rendben" or a double-click chose a record file (full path).
  void recordChosen(const std::string& path);

private:
  void FileListBox1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn6Click();

  pellix::Session& session_;
  pellix::Subscription recordWritten_;
  pellix::ui::DriveComboBox* DriveComboBox1 = nullptr;
  pellix::ui::DirectoryListBox* DirectoryListBox1 = nullptr;
  pellix::ui::FileListBox* FileListBox1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn6 = nullptr;
};
