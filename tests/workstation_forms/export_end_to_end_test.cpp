// The export of a folder of records as a new user meets it: Ctrl+Shift+F10
// before the login asks the program password, the export dialog lists the
// folder, writes stat/A_sum.dat and ends the program with its message.
// With PELLIX_EXPORT_COPY set, the written file is copied there for the test
// that reads it with a standard CSV reader (read_export.py).

#include "core/statistics_line.h"
#include "platform/text/files.h"
#include "tests/workstation_forms/running_program.h"
#include "workstation/model/record_file.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace pellix::test {
namespace {

class ExportEndToEnd : public RunningProgram {
protected:
  // A record whose code and date hold accented letters, and one whose name
  // keeps it off every export list.
  void AddRecords() {
    std::string record = install.program.Read("archivum/MINTA01.jb3");
    const std::string date = "<date=2024.03.18.>";
    record.replace(record.find(date), date.size(), "<date=2024. m\xE1rcius 5.>");
    install.program.Write("archivum/TÜKÖRFÚRÓ.jb3", record);
    install.program.Write("archivum/_minta.jb3", record);
  }

  void PressHotKey() {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 1000));
    QTest::keyClick(&other, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  }
};

TEST_F(ExportEndToEnd, HotKeyBeforeTheLoginExportsAFolderAndEndsTheProgram) {
  AddRecords();
  QStringList listed;
  Fakes().onModal = [&](QDialog& dialog) {
    if (dialog.objectName() == "JelszoForm") {
      auto* field = FindChild<QLineEdit>(dialog, "MaskEdit1");
      QTest::keyClicks(field, kTestPassword);
      QTest::keyClick(field, Qt::Key_Return);
    } else if (dialog.objectName() == "DatCsinalForm") {
      QTest::mouseClick(FindChild<QPushButton>(dialog, "BitBtn2"), Qt::LeftButton); // every file
      QTest::mouseClick(FindChild<QToolButton>(dialog, "SpeedButton1"), Qt::LeftButton);
      auto* list = FindChild<QListWidget>(dialog, "ListBox1");
      for (int row = 0; row < list->count(); ++row)
        listed << list->item(row)->text();
      QTest::mouseClick(FindChild<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    }
  };
  ASSERT_FALSE(Main().LoggedIn());
  PressHotKey();
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"JelszoForm", "DatCsinalForm"}));
  EXPECT_FALSE(Main().LoggedIn());

  ASSERT_EQ(listed.size(), 5) << listed.join(", ").toStdString(); // never _minta.jb3
  for (const QString& path : listed)
    EXPECT_FALSE(path.contains("/_")) << path.toStdString();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text, "5 Pellix állomány feldolgozása megtörtént. Az Pellix program kilép.");
  EXPECT_TRUE(Fakes().programEnded);

  // One header, then one line per record, equal to what loading it alone gives.
  const auto lines = ReadTextLines(install.program / "stat/A_sum.dat");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], StatisticsHeader());
  for (int row = 0; row < listed.size(); ++row) {
    Session single = install.session;
    single.Exam.ExamDate.clear(); // a record without a date tag has none
    ReadRecord(single, listed[row].toStdString());
    EXPECT_EQ(lines[static_cast<std::size_t>(row) + 1], StatisticsLine(single.Exam, single.Scores));
  }
  if (const char* copy = std::getenv("PELLIX_EXPORT_COPY"))
    std::filesystem::copy_file(install.program / "stat/A_sum.dat", copy,
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ExportEndToEnd, AWrongPasswordOpensNothingAndTheExaminerNeedsNone) {
  Fakes().onModal = [](QDialog& dialog) {
    if (dialog.objectName() == "JelszoForm") {
      QTest::keyClicks(FindChild<QLineEdit>(dialog, "MaskEdit1"), "000000");
      QTest::keyClick(FindChild<QLineEdit>(dialog, "MaskEdit1"), Qt::Key_Return);
    }
  };
  PressHotKey();
  EXPECT_EQ(Fakes().modalWindows, QStringList{"JelszoForm"});
  LogIn();
  PressHotKey();
  EXPECT_EQ(Fakes().modalWindows, QStringList{"DatCsinalForm"}); // closed without an export
  EXPECT_FALSE(Fakes().programEnded);
  EXPECT_FALSE(install.program.Exists("stat/A_sum.dat"));
}

TEST_F(ExportEndToEnd, ARecordInAFolderNamedOutsideTheListFilesCodePageIsExported) {
  const std::string path = install.program / "España/MINTA01.jb3";
  install.program.Write("España/MINTA01.jb3", install.program.Read("archivum/MINTA01.jb3"));
  LogIn();
  Fakes().onModal = [&](QDialog& dialog) {
    if (dialog.objectName() != "DatCsinalForm")
      return;
    FindChild<QListWidget>(dialog, "ListBox1")->addItem(QString::fromStdString(path));
    QTest::mouseClick(FindChild<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
  };
  PressHotKey();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text, "1 Pellix állomány feldolgozása megtörtént. Az Pellix program kilép.");
  EXPECT_TRUE(Fakes().programEnded);
  const auto lines = ReadTextLines(install.program / "stat/A_sum.dat");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(FirstTabField(lines[1]), "MINTA01");
}

} // namespace
} // namespace pellix::test
