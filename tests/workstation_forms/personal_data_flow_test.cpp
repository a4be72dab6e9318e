// The personal data in the running program on the sample installation: the
// new examination asks for them, "megnyit" previews and opens a sample record
// with its personal data on top, the caption follows, and closing the dialog
// rewrites a record only when it has answers and a field changed.

#include "platform/text/files.h"
#include "platform/text/utf8.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/shape.h"
#include "tests/support/fake_services.h"
#include "tests/workstation_forms/running_program.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/main.h"
#include "workstation/forms/megnyit.h"
#include "workstation/forms/szemadat.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace pellix::test {
namespace {

// Drives the running program through the personal-data dialog (SzemAd) and the open-record dialog
// (MegnyitForm). SetUp hands a map of handlers, keyed by dialog name, to DriveModalsByName. Each
// test fills that map before the command that opens a dialog, and those later entries still take
// effect. It then fires a menu command with Command or calls Main().OpenRecord. Afterwards it
// checks the order of dialogs in Fakes().modalWindows, the session's examination, the main caption
// and the files in the copied installation. A record file that vanishes or reappears is the probe
// for whether closing SzemAd rewrote it.
class PersonalDataFlow : public RunningProgram {
protected:
  // Logging in clears what the services recorded, so modalWindows lists only the dialogs that each
  // test itself opens.
  void SetUp() override {
    RunningProgram::SetUp();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    DriveModalsByName(drive);
  }
  // Fires Timer1's timeout slot once by name instead of waiting for it, then reports whether
  // Shape99 is visible within the dialog after that one tick.
  static bool MarkBlinks(QDialog& dialog) {
    QMetaObject::invokeMethod(In<QTimer>(dialog, "Timer1"), "timeout");
    return In<pellix::ui::Shape>(dialog, "Shape99")->isVisibleTo(&dialog);
  }
  // Reads an archive record whole, so comparing it before and after shows whether any byte was
  // rewritten.
  std::string Record(const char* name) { return install.program.Read(std::string("archivum/") + name); }

  // Dialog handlers by window name, filled by each test before the command that opens the dialog.
  ModalHandlers drive;
};

TEST_F(PersonalDataFlow, NewExaminationAsksForThePersonalDataAndWarnsForASampleRecordsCode) {
  const std::string sample = Record("MINTA01.jb3");
  // An answer and a date are set first, so the later NoAnswersYet check shows that the new
  // examination replaced them.
  TheSession().Exam.Answers[1] = kTrue;
  TheSession().Exam.ExamDate = "2024.03.18.";
  bool blinked = false;
  drive["SzemAd"] = [&](QDialog& dialog) {
    EXPECT_EQ(In<QLineEdit>(dialog, "Edit1")->text(), "");
    EXPECT_EQ(In<QLineEdit>(dialog, "Edit2")->text(), "Anonim");
    EXPECT_EQ(In<QLineEdit>(dialog, "SpinEdit1")->text(), "30");
    EXPECT_EQ(In<QComboBox>(dialog, "ComboBox3")->currentText(), QString::fromUtf8("általános isk. 8."));
    EXPECT_TRUE(In<QRadioButton>(dialog, "RadioButton1")->isChecked());
    EXPECT_EQ(In<QLineEdit>(dialog, "Edit3")->text(), "");
    EXPECT_EQ(In<QComboBox>(dialog, "ComboBox1")->currentText(), "");
    // Typed in lower case; the overwrite dialog then shows it upper-cased as MINTA01, the code of
    // a record that already exists in the archive.
    QTest::keyClicks(In<QLineEdit>(dialog, "Edit1"), "minta01");
    // For a typed code that matches a sample record, one tick is enough to show the mark.
    blinked = MarkBlinks(dialog);
    QTest::mouseClick(In<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
  };
  // Confirming keeps the code, yet the record file is left byte-for-byte as it was, as the last
  // check shows.
  drive["OverWriteForm"] = [&](QDialog& dialog) {
    EXPECT_EQ(In<QLineEdit>(dialog, "Edit1")->text(), "MINTA01");
    QTest::mouseClick(In<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
  };
  Command("jPellix1");
  // Exactly these two dialogs in this order: no diagnostics dialog follows a new examination,
  // unlike an opened record.
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"SzemAd", "OverWriteForm"}));
  EXPECT_TRUE(blinked);
  EXPECT_TRUE(NoAnswersYet(TheSession().Exam));
  EXPECT_EQ(TheSession().Exam.ExamCode, "MINTA01");
  // The caption joins the code with the values the dialog closed with: Edit2's default name,
  // SpinEdit1's age and the sex of RadioButton1.
  EXPECT_EQ(Main().windowTitle(),
            QString::fromUtf8("Quorlith Pellix for Win >> MINTA01: Anonim, 30 éves férfi"));
  EXPECT_TRUE(Main().findChild<QAction*>("vizsglatVSZagpeltt1")->isEnabled());
  EXPECT_TRUE(Main().findChild<QToolButton*>("SpeedButton2")->isEnabled());
  // The notebook and opinion start with the code; the sample record stays as
  // it was, since a fresh examination has no answers to save.
  EXPECT_EQ(install.program.Read("aktualis/notesz.txt"), "notesz: MINTA01\r\r\n");
  // Written as single-byte text rather than UTF-8, hence the escapes; each file ends in \r\r\n.
  EXPECT_EQ(install.program.Read("aktualis/velem.txt"), "v\xe9lem\xe9ny: MINTA01\r\r\n");
  // In memory the notebook holds the header line and one empty line.
  EXPECT_EQ(TheSession().Exam.Notebook, (std::vector<std::string>{"notesz: MINTA01", ""}));
  EXPECT_EQ(Record("MINTA01.jb3"), sample);
}

TEST_F(PersonalDataFlow, OpenRecordPreviewsAndOpensItWithItsPersonalDataOnTop) {
  QStringList preview;
  bool pictureShown = true;
  drive["MegnyitForm"] = [&](QDialog& dialog) {
    auto* files = In<pellix::ui::FileListBox>(dialog, "FileListBox1");
    auto* picture = In<QLabel>(dialog, "Image1");
    // value(0) gives null when no item matches, which would leave no current item.
    files->setCurrentItem(files->findItems("MINTA01.jb3", Qt::MatchExactly).value(0));
    // An ASSERT inside the handler returns only from the lambda, not from the test.
    ASSERT_FALSE(picture->pixmap().isNull());
    // MINTA02 has no picture: the first person's is not shown beside it.
    files->setCurrentItem(files->findItems("MINTA02.jb3", Qt::MatchExactly).value(0));
    // Splitting on \n leaves an empty last part when the text ends with a break, which is why six
    // parts stand for five lines.
    preview = In<QPlainTextEdit>(dialog, "Memo1")->toPlainText().split('\n');
    pictureShown = !picture->pixmap().isNull();
    // BitBtn2 opens the selected record; SzemAd and then DiagForm run while this click is still
    // being handled.
    QTest::mouseClick(In<QPushButton>(dialog, "BitBtn2"), Qt::LeftButton);
    // The personal-data dialog was shown on top of this one, then it closed.
    EXPECT_FALSE(dialog.isVisible());
  };
  bool markedAtOnce = true;
  drive["SzemAd"] = [&](QDialog& dialog) {
    EXPECT_EQ(In<QLineEdit>(dialog, "Edit1")->text(), "MINTA02");
    // This dialog starts with the record's own code, so here a single tick leaves the mark hidden.
    markedAtOnce = MarkBlinks(dialog);
  };
  Command("megyit1");
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"MegnyitForm", "SzemAd", "DiagForm"}));
  EXPECT_EQ(preview.value(0), QString::fromUtf8("kódja: MINTA02"));
  EXPECT_EQ(preview.size(), 6); // five lines and the break after the last
  EXPECT_FALSE(pictureShown);
  EXPECT_FALSE(markedAtOnce);
  EXPECT_EQ(TheSession().Exam.ExamCode, "MINTA02");
  // The opened record brings its answers with it.
  EXPECT_FALSE(NoAnswersYet(TheSession().Exam));
  EXPECT_TRUE(Main().windowTitle().startsWith(QString::fromUtf8("Quorlith Pellix for Win >> MINTA02: ")));
}

// A double-click on a list item acts like BitBtn2: the same three dialogs follow and the record
// opens.
TEST_F(PersonalDataFlow, ADoubleClickOnARecordOpensItLikeRendben) {
  drive["MegnyitForm"] = [&](QDialog& dialog) {
    auto* files = In<pellix::ui::FileListBox>(dialog, "FileListBox1");
    QListWidgetItem* item = files->findItems("MINTA03.jb3", Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    files->setCurrentItem(item);
    // Emitting the signal directly does not depend on where the item sits on screen.
    emit files->itemDoubleClicked(item);
    EXPECT_FALSE(dialog.isVisible());
  };
  Command("megyit1");
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"MegnyitForm", "SzemAd", "DiagForm"}));
  EXPECT_EQ(TheSession().Exam.ExamCode, "MINTA03");
}

TEST_F(PersonalDataFlow, OpenRecordDialogWithoutAChoiceAndBackToTheArchive) {
  const Examination before = TheSession().Exam;
  QString archive;
  QString afterDrive;
  drive["MegnyitForm"] = [&](QDialog& dialog) {
    auto* folders = In<pellix::ui::DirectoryListBox>(dialog, "DirectoryListBox1");
    archive = folders->Directory();
    auto* drives = In<pellix::ui::DriveComboBox>(dialog, "DriveComboBox1");
    // setCurrentIndex alone does not emit activated, so the signal is raised by hand to make the
    // folder list follow the drive.
    drives->setCurrentIndex(drives->findText("/"));
    emit drives->activated(drives->currentIndex());
    afterDrive = folders->Directory();
    // After a drive change, BitBtn1 brings the folder list back to the archive.
    QTest::mouseClick(In<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton); // "saját archívum"
    EXPECT_EQ(folders->Directory(), archive);
    QTest::mouseClick(In<QPushButton>(dialog, "BitBtn2"), Qt::LeftButton); // "rendben", nothing chosen
    EXPECT_FALSE(dialog.isVisible());
  };
  Command("megyit1");
  // Directory() has no trailing separator, so one is added before comparing with the resolved
  // archive path.
  EXPECT_EQ(archive.toStdString() + "/", ResolvePath(TheSession().Path("archivum/")));
  EXPECT_EQ(afterDrive, "/");
  // An empty choice opens only this dialog: neither SzemAd nor DiagForm follows.
  EXPECT_EQ(Fakes().modalWindows, QStringList{"MegnyitForm"});
  EXPECT_EQ(TheSession().Exam.ExamCode, before.ExamCode);
}

TEST_F(PersonalDataFlow, ARecordIsRewrittenOnlyWhenItHasAnswersAndAFieldChanged) {
  // Loading shows other personal data than the dialog showed before: the
  // first close saves the record again.
  Main().OpenRecord(TheSession().Path("archivum/MINTA01.jb3"));
  // The record has answers and its loaded data differ from what the dialog showed, so the first
  // close rewrites it and DiagForm follows.
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"SzemAd", "DiagForm"}));
  ASSERT_TRUE(install.program.Exists("archivum/MINTA01.jb3"));

  // Shown again without a change: no rewrite.
  DeleteFile(TheSession().Path("archivum/MINTA01.jb3"));
  // No SzemAd handler is set yet, so the dialog closes unchanged: the deleted file stays gone and
  // only SzemAd is appended.
  Command("szemlyiadatok1");
  EXPECT_FALSE(install.program.Exists("archivum/MINTA01.jb3"));
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"SzemAd", "DiagForm", "SzemAd"}));

  // Only the date edited: rewritten, and the open-record dialog lists it.
  drive["SzemAd"] = [&](QDialog& dialog) { In<QLineEdit>(dialog, "Edit3")->setText("2024.04.01."); };
  Command("szemlyiadatok1");
  ASSERT_TRUE(install.program.Exists("archivum/MINTA01.jb3"));
  // The record keeps the field as a <date=...> line ending in CRLF.
  EXPECT_NE(Record("MINTA01.jb3").find("<date=2024.04.01.>\r\n"), std::string::npos);
  EXPECT_EQ(Fakes().modalWindows.last(), "DiagForm");
  drive["MegnyitForm"] = [&](QDialog& dialog) {
    auto* files = In<QListWidget>(dialog, "FileListBox1");
    EXPECT_EQ(files->findItems("MINTA01.jb3", Qt::MatchExactly).size(), 1);
  };
  Command("megyit1");

  // A fresh examination is never saved by the dialog, whatever changed.
  drive["SzemAd"] = [&](QDialog& dialog) {
    QTest::keyClicks(In<QLineEdit>(dialog, "Edit1"), "UJ01");
    In<QLineEdit>(dialog, "Edit2")->setText(QString::fromUtf8("Aladár"));
  };
  // The code and name changed, but the new examination has no answers, so no file is written and
  // no DiagForm follows.
  Command("jPellix1");
  EXPECT_EQ(TheSession().Exam.ExamCode, "UJ01");
  EXPECT_FALSE(install.program.Exists("archivum/UJ01.jb3"));
  EXPECT_EQ(Fakes().modalWindows.last(), "SzemAd");
}

// Loads a record stored under a lower-case file name and checks that its code becomes upper case.
// The save caused by the changed name then overwrites that one file rather than adding a second.
TEST_F(PersonalDataFlow, ALowerCaseRecordSavedUnderItsUpperCaseCodeIsReplacedNotDoubled) {
  // Copies MINTA02's bytes, so the record has answers and closing the dialog will save it.
  install.program.Write("archivum/kicsi.jb3", install.program.Read("archivum/MINTA02.jb3"));
  drive["SzemAd"] = [&](QDialog& dialog) {
    In<QLineEdit>(dialog, "Edit2")->setText(QString::fromUtf8("Kicsi Éva"));
    QTest::mouseClick(In<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton); // "kész"
  };
  Main().OpenRecord(TheSession().Path("archivum/kicsi.jb3"));
  EXPECT_EQ(TheSession().Exam.ExamCode, "KICSI");
  int records = 0;
  // Counts names equal to kicsi.jb3 regardless of case, so a separate KICSI.jb3 would make the
  // count two.
  for (const auto& entry : std::filesystem::directory_iterator(install.program / "archivum"))
    records += EqualNoCase(entry.path().filename().string(), "kicsi.jb3") ? 1 : 0;
  EXPECT_EQ(records, 1);
  const auto lines = ReadTextLines(install.program / "archivum/kicsi.jb3");
  EXPECT_NE(lines.at(0).find("Kicsi Éva"), std::string::npos);
  // The sixth line of the saved record holds the code in upper case.
  EXPECT_EQ(lines.at(5), "KICSI");
}

} // namespace
} // namespace pellix::test
