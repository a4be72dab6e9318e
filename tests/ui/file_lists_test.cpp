// The file lists of the file dialogs: the selection inverted and read in
// bulk, a list read only when shown, rows sized by the longest one.

#include "platform/ui/file_lists.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"

#include <QDir>
#include <QFontMetrics>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace pellix::ui {
namespace {

using test::Settle;
using test::TempFolder;

// The fixture folder holds seven .jb3 files, a to g, and one .txt file that the "*.jb3" mask
// hides. Listed, the files fill rows 0..6 in name order.
class FileLists : public ::testing::Test {
protected:
  FileLists() {
    for (const char* name : {"a.jb3", "b.jb3", "c.jb3", "d.jb3", "e.jb3", "f.jb3", "g.jb3", "x.txt"})
      folder.Write(name, "");
    // Extended selection lets several rows be selected at once, which Select and InvertSelection
    // rely on.
    files.setSelectionMode(QAbstractItemView::ExtendedSelection);
    files.SetMask(QStringLiteral("*.jb3"));
  }

  // The selection is cleared first, so each case starts from exactly the rows given.
  void Select(std::initializer_list<int> rows) {
    files.clearSelection();
    for (int row : rows)
      files.item(row)->setSelected(true);
  }

  TempFolder folder;
  FileListBox files;
};

TEST_F(FileLists, TheSelectionIsInvertedAndReadInListOrder) {
  files.SetDirectory(QString::fromStdString(folder.path()));
  ASSERT_EQ(files.count(), 7);
  files.setCurrentRow(3);
  // Runs at both ends and in the middle; none; all.
  const struct {
    std::initializer_list<int> selected;
    QStringList inverted;
  } cases[] = {
      {{6, 0, 3, 2}, {"b.jb3", "e.jb3", "f.jb3"}},
      {{}, {"a.jb3", "b.jb3", "c.jb3", "d.jb3", "e.jb3", "f.jb3", "g.jb3"}},
      {{0, 1, 2, 3, 4, 5, 6}, {}},
  };
  for (const auto& c : cases) {
    Select(c.selected);
    files.InvertSelection();
    EXPECT_EQ(files.SelectedNames(), c.inverted);
    EXPECT_EQ(files.currentRow(), 3);
  }
  Select({4, 1});
  const QString dir = QString::fromStdString(folder.path());
  // Rows 4 and 1 come back in list order, b before e. The folder path already ends in a slash, so
  // each path is the folder plus the name.
  EXPECT_EQ(files.SelectedPaths(), (QStringList{dir + "b.jb3", dir + "e.jb3"}));
}

TEST_F(FileLists, AListReadWhenShownReadsItsFolderAtEveryShowingWithoutASignal) {
  // ListWhenShown is called before SetDirectory, so setting the folder reads nothing until the
  // list is shown.
  files.ListWhenShown();
  files.SetDirectory(QString::fromStdString(folder.path()));
  EXPECT_EQ(files.count(), 0);
  files.show();
  EXPECT_EQ(files.count(), 7);
  files.setCurrentRow(1);
  files.hide();
  folder.Write("h.jb3", "");
  files.Update(); // hidden: waits for the showing
  EXPECT_EQ(files.count(), 7);
  QSignalSpy chosen(&files, &QListWidget::itemSelectionChanged);
  files.show();
  // The new h.jb3 appears only once the list is shown again. The current row 1 (b.jb3) is kept and
  // no selection signal fires.
  EXPECT_EQ(files.count(), 8);
  EXPECT_EQ(files.FileName(), QString::fromStdString(folder / "b.jb3"));
  EXPECT_EQ(chosen.count(), 0);
}

// The lists read their folder in one pass without a look-up per entry: they
// show what the toolkit's own folder listing shows, in its order.
TEST_F(FileLists, TheListsShowWhatTheToolkitsFolderListingShows) {
  // These names mix case variants of the extension, dot-names, a non-ASCII name, a bare "jb3", and
  // names that only partly match. Symbolic links to a file, to nothing, to a folder and to a
  // device, plus a fifo, round out the odd entries.
  for (const char* name : {"B.JB3", "ab.Jb3", "_x.jb3", ".rejtett.jb3", ".pellix-save-1-abcdef", "árvíz.jb3",
                           "jb3", "a.jb3.bak", "x.jb3x", "noext"})
    folder.Write(name, "");
  for (const char* sub : {"Mappa", "almappa", ".rejtett", "z.jb3"})
    folder.MakeFolder(sub);
  const std::string dir = folder.path();
  std::filesystem::create_symlink(dir + "a.jb3", dir + "link.jb3");
  std::filesystem::create_symlink(dir + "nincs.jb3", dir + "broken.jb3");
  std::filesystem::create_symlink(dir + "Mappa", dir + "mappalink");
  std::filesystem::create_symlink("/dev/null", dir + "device.jb3");
  ::mkfifo((dir + "fifo.jb3").c_str(), 0600);

  const QString path = QString::fromStdString(dir);
  for (const QString& mask : {QStringLiteral("*.jb3"), QStringLiteral("*"), QStringLiteral("?.jb3")}) {
    files.SetMask(mask);
    files.SetDirectory(path);
    // The expected list comes from QDir itself, with files only and a case-insensitive name sort.
    // The lists must then match whatever the toolkit includes or leaves out.
    QDir expected(path, mask, QDir::Name | QDir::IgnoreCase, QDir::Files);
    QStringList shown;
    for (int row = 0; row < files.count(); ++row)
      shown << files.item(row)->text();
    EXPECT_EQ(shown, expected.entryList()) << mask.toStdString();
  }

  DirectoryListBox folders;
  folders.SetDirectory(path);
  QStringList subs;
  // Only rows whose stored path lies under the folder are its subfolders, and other rows are
  // skipped. The text is trimmed because a row's text may carry leading blanks.
  for (int row = 0; row < folders.count(); ++row)
    if (folders.item(row)->data(Qt::UserRole).toString().startsWith(path))
      subs << folders.item(row)->text().trimmed();
  // Subfolders sort case-insensitively. The link to a folder and the folder named z.jb3 are listed
  // here, but the dot-folder is not.
  EXPECT_EQ(subs, (QStringList{"almappa", "Mappa", "mappalink", "z.jb3"}));
}

TEST_F(FileLists, EveryRowIsAsWideAsTheLongest) {
  folder.Write("egy nagyon hosszú nevű vizsgálat.jb3", "");
  files.SetDirectory(QString::fromStdString(folder.path()));
  // A width of 80 is narrower than the long name, and Settle lets the layout run before the rows
  // are measured.
  files.resize(80, 200);
  files.show();
  Settle();
  const int longest = QFontMetrics(files.font()).horizontalAdvance("egy nagyon hosszú nevű vizsgálat.jb3");
  const auto last = files.model()->index(files.count() - 1, 0);
  EXPECT_EQ(files.item(files.count() - 1)->text(), "g.jb3");
  // The last row is the short "g.jb3", yet its cell must still be at least as wide as the longest
  // name.
  EXPECT_GE(files.visualRect(last).width(), longest);
}

} // namespace
} // namespace pellix::ui
