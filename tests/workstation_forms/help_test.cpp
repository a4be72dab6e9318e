// The editable help window: its caption, the file read when shown, and the
// save at every close (byte for byte when nothing was typed; a missing file
// is created).

#include "workstation/forms/help.h"

#include "tests/support/fake_services.h"
#include "tests/support/temp_folder.h"
#include "workstation/model/session.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using pellix::test::Fakes;

class HelpFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    Fakes().Reset();
    folder.MakeFolder("help");
    session.ProgramFolder = folder.path();
  }
  QPlainTextEdit* Memo() { return form.findChild<QPlainTextEdit*>("Memo1"); }

  pellix::test::TempFolder folder;
  pellix::Session session;
  THelpForm form{session};
};

TEST_F(HelpFormTest, ClosingWithoutTypingLeavesTheFileByteForByte) {
  // Windows-1250 text with accents, a non-breaking blank, an empty line, a
  // line of every other byte (control characters and the bytes that the
  // code page leaves undefined included), an empty last line and the final
  // CR LF.
  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte)
    if (byte != '\r' && byte != '\n')
      everyByte += static_cast<char>(byte);
  const std::string bytes =
      "Jegyzetek a f\xfczethez:\r\n\r\n\xe1rv\xedzt\xfbr\xf5 t\xfck\xf6rf\xfar\xf3g\xe9p\xa0!"
      "\r\n\tbeh\xfazott sor\r\n" +
      everyByte + "\r\n\r\n";
  folder.Write("help/h_notesz.txt", bytes);
  const std::string path = folder / "help/h_notesz.txt";
  form.ShowHelp(path, false);
  QApplication::processEvents();
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Pellix súgó: ") + QString::fromStdString(path));
  EXPECT_TRUE(Memo()->toPlainText().startsWith(QString::fromUtf8("Jegyzetek a füzethez:\n\nárvíztűrő")));
  form.CloseForm();
  EXPECT_EQ(folder.Read("help/h_notesz.txt"), bytes);
}

TEST_F(HelpFormTest, AMissingFileShowsEmptyAndIsCreatedEmpty) {
  form.findChild<QPlainTextEdit*>("Memo1")->setPlainText("left over");
  Fakes().onModal = [&](QDialog&) { EXPECT_TRUE(Memo()->toPlainText().isEmpty()); };
  form.ShowHelp(folder / "help/h_velem.txt", true);
  EXPECT_EQ(Fakes().modalWindows, QStringList{"HelpForm"});
  ASSERT_TRUE(folder.Exists("help/h_velem.txt"));
  EXPECT_EQ(folder.Read("help/h_velem.txt"), "");
  EXPECT_EQ(form.HelpTextFile(), folder / "help/h_velem.txt");
}

TEST_F(HelpFormTest, TypedTextIsSavedAndShownNextTime) {
  const std::string path = folder / "help/stat.txt";
  form.ShowHelp(path, false);
  QApplication::processEvents();
  QTest::keyClicks(Memo(), "elso sor");
  QTest::keyClick(Memo(), Qt::Key_Return);
  QTest::keyClicks(Memo(), "masodik");
  form.CloseForm();
  EXPECT_EQ(folder.Read("help/stat.txt"), "elso sor\r\nmasodik\r\n");

  form.ShowHelp(path, false);
  QApplication::processEvents();
  EXPECT_EQ(Memo()->toPlainText(), "elso sor\nmasodik\n");
  form.CloseForm();
}

TEST_F(HelpFormTest, AFailedSaveIsReportedAndTheWindowClosesAllTheSame) {
  const std::string path = folder / "missing/h_szemad.txt";
  form.ShowHelp(path, false);
  QApplication::processEvents();
  QTest::keyClicks(Memo(), "fontos");
  EXPECT_TRUE(form.CloseForm());
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_NE(Fakes().boxes[0].text.indexOf("h_szemad.txt"), -1);
  EXPECT_FALSE(folder.Exists("missing/h_szemad.txt"));
}

TEST_F(HelpFormTest, AnotherHelpAskedForWhileTheWindowIsOpenKeepsEachTextInItsOwnFile) {
  folder.Write("help/h_notesz.txt", "notesz\r\n");
  folder.Write("help/stat.txt", "stat\r\n");
  form.ShowHelp(folder / "help/stat.txt", false);
  QApplication::processEvents();
  QTest::keyClick(Memo(), Qt::Key_End);
  QTest::keyClicks(Memo(), "isztika"); // at the end of the first line
  // The notebook's help while the statistics help is still open: the typed
  // text goes to its own file, and the window shows the notebook's.
  form.ShowHelp(folder / "help/h_notesz.txt", false);
  EXPECT_EQ(folder.Read("help/stat.txt"), "statisztika\r\n");
  EXPECT_EQ(Memo()->toPlainText(), "notesz\n");
  EXPECT_EQ(form.windowTitle(),
            QString::fromUtf8("Pellix súgó: ") + QString::fromStdString(folder / "help/h_notesz.txt"));
  form.CloseForm();
  EXPECT_EQ(folder.Read("help/h_notesz.txt"), "notesz\r\n");
  EXPECT_EQ(folder.Read("help/stat.txt"), "statisztika\r\n");
}

} // namespace
