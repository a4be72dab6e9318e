// The open-record dialog on its own: a missing archive at start-up is
// reported and the dialog still works once the archive is there.

#include "workstation/forms/megnyit.h"

#include "platform/ui/file_lists.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_folder.h"
#include "workstation/model/session.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using pellix::test::Fakes;

TEST(MegnyitForm, AMissingArchiveIsReportedAndTheDialogStillWorks) {
  Fakes().Reset();
  pellix::test::TempFolder folder;
  pellix::Session session;
  session.ProgramFolder = folder.path();
  TMegnyitForm form(session);
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.contains("archivum"));

  // Archive folders are found whatever the case of their name.
  folder.Write("ARCHIVUM/b.JB3", "");
  folder.Write("ARCHIVUM/a.jb3", "");
  folder.Write("ARCHIVUM/c.txt", "");
  Fakes().onModal = [&](QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    auto* files = dialog.findChild<pellix::ui::FileListBox*>("FileListBox1");
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->item(0)->text(), "a.jb3");
    EXPECT_EQ(files->item(1)->text(), "b.JB3");
    EXPECT_TRUE(files->FileName().isEmpty());
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn6"), Qt::LeftButton);
  };
  form.ShowModal();
  EXPECT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_FALSE(form.isVisible());

  // A record saved while the dialog is hidden is in the list at once.
  folder.Write("ARCHIVUM/d.jb3", "");
  session.RecordWritten();
  EXPECT_EQ(form.findChild<pellix::ui::FileListBox*>("FileListBox1")->count(), 3);
}

} // namespace
