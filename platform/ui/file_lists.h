#pragma once
// The linked drive, folder and file lists of the file dialogs: choosing a
// drive moves the folder list there, choosing a folder refills the file list.
// The drives are the file system's roots and the user's home folder.

#include <QComboBox>
#include <QListWidget>

#include <vector>

namespace pellix::ui {

class DirectoryListBox;
class FileListBox;

// A list of one-line rows (files, paths) that stays quick with thousands of
// them: every row gets the size of the row with the most characters, asked
// for once, instead of each row's text being laid out to size it.
void UseUniformRows(QListView& list);

class DriveComboBox : public QComboBox {
  Q_OBJECT
public:
  explicit DriveComboBox(QWidget* parent = nullptr);

  // The folder list that follows the chosen drive (and that this list follows).
  void SetDirList(DirectoryListBox* dirList);
  // The chosen drive's folder.
  QString Drive() const;

private:
  void ShowDriveOf(const QString& folder);

  DirectoryListBox* dirList_ = nullptr;
};

// The folders from the root down to the current folder, then its sub-folders;
// a double-click or Enter on one goes there.
class DirectoryListBox : public QListWidget {
  Q_OBJECT
public:
  explicit DirectoryListBox(QWidget* parent = nullptr);

  void SetFileList(FileListBox* fileList);
  // The current folder, without a trailing "/" (except the root).
  QString Directory() const { return directory_; }
  // Goes to folder (letter case ignored); throws FileError when it is missing.
  void SetDirectory(const QString& folder);
  // The folders are listed only when the list is shown: going to a folder
  // while it is hidden lists that folder at the next showing, so a window
  // created at start-up reads a folder of thousands of files only when used.
  void ListWhenShown() { listWhenShown_ = true; }

signals:
  void DirectoryChanged(const QString& folder);

protected:
  void showEvent(QShowEvent* event) override;
  // Enter goes to the current folder and goes no further: not to the
  // window's default button.
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Fill();

  QString directory_;
  FileListBox* fileList_ = nullptr;
  bool listWhenShown_ = false;
  bool filled_ = false; // the list shows directory_
};

// The files of one folder that match a mask (letter case ignored), sorted.
class FileListBox : public QListWidget {
  Q_OBJECT
public:
  explicit FileListBox(QWidget* parent = nullptr);

  void SetMask(const QString& mask);
  void SetDirectory(const QString& folder);
  QString Directory() const { return directory_; }
  // Reads the folder again; the chosen file stays chosen while it exists.
  void Update();
  // The list reads its folder only while it is shown, anew at every showing
  // (a rereading that sends no signal: it is no choice of a file), so a
  // window created at start-up lists a large folder only when it is used.
  void ListWhenShown();
  // The full path of the chosen file; empty when none is chosen.
  QString FileName() const;
  // The selected files' names (without folder) and full paths, in list order
  // (for a list whose selection mode allows several).
  QStringList SelectedNames() const;
  QStringList SelectedPaths() const;
  // Every selected file becomes unselected and every other one selected, in
  // one change of the selection.
  void InvertSelection();

protected:
  void showEvent(QShowEvent* event) override;

private:
  // The selected rows, in list order.
  std::vector<int> SelectedRows() const;

  QString directory_;
  QString mask_ = QStringLiteral("*");
  bool listWhenShown_ = false;
};

// The file-type filter of a file list: a filter text "description|mask|..."
// gives one entry a pair; choosing an entry sets the file list's mask.
class FilterComboBox : public QComboBox {
  Q_OBJECT
public:
  explicit FilterComboBox(QWidget* parent = nullptr);

  void SetFilter(const QString& filter);
  void SetFileList(FileListBox* fileList);
  // The mask of the chosen entry; "*" for "*.*" and when there is none.
  QString Mask() const;

private:
  void ApplyMask();

  FileListBox* fileList_ = nullptr;
};

} // namespace pellix::ui
