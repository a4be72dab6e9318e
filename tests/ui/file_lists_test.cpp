// The file lists of the file dialogs: the selection inverted and read in
// bulk, a list read only when shown, rows sized by the longest one.

#include "platform/ui/file_lists.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace pellix::ui {
namespace {

using test::Settle;
using test::TempFolder;

class FileLists : public ::testing::Test {
protected:
  FileLists() {
    for (const char* name : {"a.jb3", "b.jb3", "c.jb3", "d.jb3", "e.jb3", "f.jb3", "g.jb3", "x.txt"})
      folder.Write(name, "");
    files.setSelectionMode(QAbstractItemView::ExtendedSelection);
    files.SetMask(QStringLiteral("*.jb3"));
  }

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
  EXPECT_EQ(files.SelectedPaths(), (QStringList{dir + "b.jb3", dir + "e.jb3"}));
}

TEST_F(FileLists, AListReadWhenShownReadsItsFolderAtEveryShowingWithoutASignal) {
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
  EXPECT_EQ(files.count(), 8);
  EXPECT_EQ(files.FileName(), QString::fromStdString(folder / "b.jb3"));
  EXPECT_EQ(chosen.count(), 0);
}

TEST_F(FileLists, EveryRowIsAsWideAsTheLongest) {
  folder.Write("egy nagyon hosszú nevű vizsgálat.jb3", "");
  files.SetDirectory(QString::fromStdString(folder.path()));
  files.resize(80, 200);
  files.show();
  Settle();
  const int longest = QFontMetrics(files.font()).horizontalAdvance("egy nagyon hosszú nevű vizsgálat.jb3");
  const auto last = files.model()->index(files.count() - 1, 0);
  EXPECT_EQ(files.item(files.count() - 1)->text(), "g.jb3");
  EXPECT_GE(files.visualRect(last).width(), longest);
}

} // namespace
} // namespace pellix::ui
