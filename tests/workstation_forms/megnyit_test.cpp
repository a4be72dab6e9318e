// The open-record dialog on its own: a missing archive at start-up is
// reported and the dialog still works once the archive is there; a file
// chosen by mouse or keyboard is previewed, and one whose preview is refused
// leaves nothing of the record before.

#include "workstation/forms/megnyit.h"

#include "platform/ui/file_lists.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_folder.h"
#include "workstation/model/session.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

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

  // A record saved meanwhile is listed at the next showing, and one saved
  // while the dialog is shown at once.
  folder.Write("ARCHIVUM/d.jb3", "");
  session.Events.Notify(pellix::ModelEvent::RecordWritten);
  Fakes().onModal = [&](QDialog& dialog) {
    auto* files = dialog.findChild<pellix::ui::FileListBox*>("FileListBox1");
    EXPECT_EQ(files->count(), 3);
    folder.Write("ARCHIVUM/e.jb3", "");
    session.Events.Notify(pellix::ModelEvent::RecordWritten);
    EXPECT_EQ(files->count(), 4);
  };
  form.ShowModal();
  Fakes().onModal = nullptr;
}

TEST(MegnyitForm, AFolderThatHasGoneIsReportedAndTheListStays) {
  Fakes().Reset();
  pellix::test::TempFolder folder;
  pellix::Session session;
  session.ProgramFolder = folder.path();
  folder.MakeFolder("archivum/regi");
  TMegnyitForm form(session);
  form.show(); // the folders are listed when the dialog is shown
  auto* folders = form.findChild<pellix::ui::DirectoryListBox*>("DirectoryListBox1");
  const QString archive = folders->Directory();
  const auto sub = folders->findItems(QStringLiteral("regi"), Qt::MatchContains);
  ASSERT_EQ(sub.size(), 1);
  std::filesystem::remove(folder / "archivum/regi");
  emit folders->itemActivated(sub.front());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(folders->Directory(), archive);
}

// Only folders are offered as folders: a link to a folder is one, a link to
// a device, a pipe, a dangling link and a plain file are not.
TEST(MegnyitForm, TheFolderListHoldsOnlyFolders) {
  Fakes().Reset();
  pellix::test::TempFolder folder;
  pellix::Session session;
  session.ProgramFolder = folder.path();
  folder.MakeFolder("archivum/regi");
  folder.MakeFolder("masik");
  folder.Write("archivum/sima", "");
  namespace fs = std::filesystem;
  fs::create_directory_symlink(folder / "masik", folder / "archivum/mutato");
  fs::create_symlink("/dev/zero", folder / "archivum/nulla");
  fs::create_symlink(folder / "nincs", folder / "archivum/lelog");
  ASSERT_EQ(mkfifo((folder / "archivum/cso").c_str(), 0600), 0);
  TMegnyitForm form(session);
  auto* folders = form.findChild<pellix::ui::DirectoryListBox*>("DirectoryListBox1");
  EXPECT_EQ(folders->count(), 0); // not read at start-up
  form.show();
  QStringList subs;
  for (int row = folders->currentRow() + 1; row < folders->count(); ++row)
    subs << folders->item(row)->text().trimmed();
  EXPECT_EQ(subs.join(QLatin1Char(',')).toStdString(), "mutato,regi");
}

// The head of a record: sex, age, schooling and name, four answer lines and
// the code line.
std::string RecordHead(const std::string& first, const std::string& code) {
  return first + "\r\n" + std::string(90, '3') + "\r\n" + std::string(90, '3') + "\r\n" +
         std::string(90, '3') + "\r\n" + std::string(30, '3') + "\r\n" + code + "\r\n";
}

// An installation whose archive holds A1.jb3 (Minta Anna), with a picture of
// her in the header folder.
class Preview : public ::testing::Test {
protected:
  Preview() {
    Fakes().Reset();
    session.ProgramFolder = folder / "pellix/";
    session.HeaderFolder = folder / "harnwick/";
    folder.Write("pellix/archivum/A1.jb3", RecordHead("2 34 12 Minta Anna", "A1"));
    folder.MakeFolder("harnwick/morvane/vsz");
    QImage face(4, 4, QImage::Format_RGB32);
    face.fill(Qt::red);
    face.save(QString::fromStdString(folder / "harnwick/morvane/vsz/A1.bmp"), "BMP");
  }

  pellix::test::TempFolder folder;
  pellix::Session session;
};

TEST_F(Preview, AFileChosenByMouseOrKeyboardIsPreviewed) {
  folder.Write("pellix/archivum/B2.jb3", RecordHead("1 51 16 Teszt Elek", "XYZ"));
  TMegnyitForm form(session);

  Fakes().onModal = [&](QDialog& dialog) {
    auto* files = dialog.findChild<pellix::ui::FileListBox*>("FileListBox1");
    auto* memo = dialog.findChild<QPlainTextEdit*>("Memo1");
    auto* picture = dialog.findChild<QLabel*>("Image1");
    ASSERT_EQ(files->count(), 2);
    // A click with the mouse, as the examiner chooses.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("kódja: A1\nneve: Minta Anna\nkora: 34\nneme: nő\n"
                                                     "iskolázottsága: 12\n"));
    ASSERT_FALSE(picture->pixmap().isNull());
    // The next file by keyboard: its head, and no picture, since this
    // person has none (never the picture of the person chosen before).
    QTest::keyClick(files, Qt::Key_Down);
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("kódja: XYZ\nneve: Teszt Elek\nkora: 51\nneme: férfi\n"
                                                     "iskolázottsága: 16\n"));
    EXPECT_TRUE(picture->pixmap().isNull());
    // Back to the first by keyboard: her picture again.
    QTest::keyClick(files, Qt::Key_Up);
    EXPECT_FALSE(picture->pixmap().isNull());
    QTest::keyClick(files, Qt::Key_Down);
    // A record saved meanwhile: the list is reread, the choice and the
    // preview stay.
    memo->setPlainText("unchanged");
    session.Events.Notify(pellix::ModelEvent::RecordWritten);
    EXPECT_EQ(files->FileName().toStdString(), folder / "pellix/archivum/B2.jb3");
    EXPECT_EQ(memo->toPlainText(), "unchanged");
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn6"), Qt::LeftButton);
  };
  form.ShowModal();
  EXPECT_TRUE(Fakes().boxes.empty());
}

// "rendben" is of the OK kind: Enter on a chosen record opens it, as a
// double-click does; Enter in the folder list goes to the folder.
TEST_F(Preview, EnterOpensTheChosenRecordAndInTheFolderListGoesToTheFolder) {
  folder.MakeFolder("pellix/archivum/regi");
  TMegnyitForm form(session);
  std::vector<std::string> opened;
  QObject::connect(&form, &TMegnyitForm::recordChosen,
                   [&](const std::string& path) { opened.push_back(path); });
  Fakes().onModal = [&](QDialog& dialog) {
    auto* folders = dialog.findChild<pellix::ui::DirectoryListBox*>("DirectoryListBox1");
    auto* files = dialog.findChild<pellix::ui::FileListBox*>("FileListBox1");
    const auto sub = folders->findItems(QStringLiteral("regi"), Qt::MatchContains);
    ASSERT_EQ(sub.size(), 1);
    folders->setCurrentItem(sub.front());
    folders->setFocus();
    QTest::keyClick(folders, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(folders->Directory().endsWith(QStringLiteral("/regi")));
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton); // "saját archívum"
    ASSERT_EQ(files->count(), 1);
    files->setFocus();
    files->setCurrentRow(0);
    ASSERT_FALSE(files->FileName().isEmpty());
    QTest::keyClick(files, Qt::Key_Return);
  };
  form.ShowModal();
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], folder / "pellix/archivum/A1.jb3");
}

TEST_F(Preview, AFileWhosePreviewIsRefusedShowsNothingOfTheRecordBefore) {
  folder.Write("pellix/archivum/B2.jb3", "");
  std::filesystem::resize_file(folder / "pellix/archivum/B2.jb3", (16u << 20) + 1); // one byte too many
  folder.Write("pellix/archivum/C3.jb3", RecordHead("1 51 16 Teszt Elek", "C3"));
  TMegnyitForm form(session);

  Fakes().onModal = [&](QDialog& dialog) {
    auto* files = dialog.findChild<pellix::ui::FileListBox*>("FileListBox1");
    auto* memo = dialog.findChild<QPlainTextEdit*>("Memo1");
    auto* picture = dialog.findChild<QLabel*>("Image1");
    ASSERT_EQ(files->count(), 3);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
    ASSERT_TRUE(memo->toPlainText().contains("Minta Anna"));
    ASSERT_FALSE(picture->pixmap().isNull());
    // The record too large to preview: the error box names it, and neither
    // the name nor the picture of the one before stays; the note says why.
    QTest::keyClick(files, Qt::Key_Down);
    ASSERT_EQ(Fakes().boxes.size(), 1u);
    EXPECT_TRUE(Fakes().boxes[0].text.contains("B2.jb3"));
    EXPECT_FALSE(memo->toPlainText().contains("Minta Anna"));
    EXPECT_TRUE(memo->toPlainText().startsWith(QString::fromUtf8("Nincs előnézet")));
    EXPECT_TRUE(picture->pixmap().isNull());
    // A readable record after it is previewed as before.
    QTest::keyClick(files, Qt::Key_Down);
    EXPECT_TRUE(memo->toPlainText().startsWith(QString::fromUtf8("kódja: C3\nneve: Teszt Elek")));
    EXPECT_EQ(Fakes().boxes.size(), 1u);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn6"), Qt::LeftButton);
  };
  form.ShowModal();
}

} // namespace
