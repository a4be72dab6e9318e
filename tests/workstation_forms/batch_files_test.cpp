// The files that the two batches write, run through their dialogs in the
// whole program (every window and its subscribers there), byte for byte
// against golden files: a group attach to a user statistics file, one to
// stat/_sum.dat itself, and the export of the whole archive.

#include "core/statistics_line.h"
#include "platform/text/cp1250.h"
#include "platform/text/files.h"
#include "tests/support/golden.h"
#include "tests/workstation_forms/running_program.h"
#include "workstation/forms/csopcsat.h"
#include "workstation/forms/datcsinal.h"
#include "workstation/model/record_file.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace pellix::test {
namespace {

class BatchFiles : public RunningProgram {
protected:
  void SetUp() override {
    RunningProgram::SetUp();
    // The dated samples, and records of varied people with answers of their
    // own (a fixed sequence), each with an opinion and a notebook.
    std::filesystem::remove(install.program / "archivum/MINTA03.jb3");
    unsigned state = 20240318;
    for (int r = 0; r < 12; ++r) {
      Examination exam;
      exam.ExamCode = "GEN" + std::to_string(100 + r);
      exam.ExamineeName = "Generált " + std::to_string(r);
      exam.IsMale = r % 3 != 0;
      exam.Age = static_cast<std::uint8_t>(17 + 5 * r);
      exam.Schooling = static_cast<std::uint8_t>(1 + (7 * r) % 21);
      exam.ExamDate = "2025.0" + std::to_string(1 + r % 9) + ".1" + std::to_string(r % 10) + ".";
      exam.Examiner = "Vizsgáló " + std::to_string(r % 2);
      for (int i = 1; i <= kItemCount; ++i) {
        state = state * 1103515245u + 12345u;
        exam.Answers[i] = static_cast<std::uint8_t>((state >> 16) % 3);
      }
      exam.Opinion = {"vélemény: " + exam.ExamCode, "", "Vélemény " + std::to_string(r)};
      exam.Notebook = {"notesz: " + exam.ExamCode, "", "Jegyzet " + std::to_string(r)};
      install.program.Write("archivum/" + exam.ExamCode + ".jb3",
                            Utf8ToCp1250(JoinLinesCrLf(RecordLines(exam))));
    }
    install.program.Write("stat/cel.dat", UndatedStatisticsHeader() + "\r\nKORABBI\t1\r\n");
    LogIn();
  }

  // Every source put on the list, checked and attached to target.
  void GroupAttach(const QString& target) {
    const ModalHandlers handlers{{"CsopCsatForm", [&](QDialog& dialog) {
                                    FindChild<QComboBox>(dialog, "ComboBox1")->setEditText(target);
                                    FindChild<QAction>(dialog, "mindetkijelli1")->trigger();
                                    Click(dialog, "Button4"); // "?"
                                    // Two presses on the first source leave every one selected
                                    // and enable ">>".
                                    auto* sources = FindChild<QListWidget>(dialog, "ForrasBox");
                                    const QPoint first = sources->visualItemRect(sources->item(0)).center();
                                    for (int press = 0; press < 2; ++press) {
                                      QTest::mouseClick(sources->viewport(), Qt::LeftButton,
                                                        Qt::ControlModifier, first);
                                      Settle();
                                    }
                                    for (const char* button : {"Button2", "BitBtn4", "BitBtn1"})
                                      Click(dialog, button);
                                  }}};
    DriveModalsByName(handlers);
    Windows().CsopCsatForm->ShowModal();
    Fakes().onModal = nullptr;
  }

  static void Click(QDialog& dialog, const char* name) {
    QTest::mouseClick(FindChild<QPushButton>(dialog, name), Qt::LeftButton);
  }

  // The golden files below batch/<run>/ for the files the run wrote.
  void ExpectFiles(const std::string& run, std::initializer_list<const char*> files) {
    for (const char* file : files) {
      std::string bytes = install.program.Read(file);
      // The list file names the records by their full paths.
      for (std::size_t at; (at = bytes.find(install.program.path())) != std::string::npos;)
        bytes.replace(at, install.program.path().size(), "<program>/");
      EXPECT_TRUE(MatchesGolden(bytes, "workstation_forms/batch/" + run + "/" +
                                           std::filesystem::path(file).filename().string()));
    }
  }
};

const auto kCurrentWork = {"jub.out", "aktualis/velem.txt", "aktualis/notesz.txt"};

TEST_F(BatchFiles, GroupAttachesAndExportWriteTheirFilesAsBefore) {
  // The main window's caption follows the batch's last record, once.
  QStringList titles;
  QObject::connect(&Main(), &QWidget::windowTitleChanged, &Main(),
                   [&](const QString& title) { titles << title; });
  GroupAttach("cel.dat");
  ASSERT_EQ(titles.size(), 1);
  EXPECT_TRUE(titles[0].contains("MINTA04")) << titles[0].toStdString();
  ExpectFiles("attach", {"stat/cel.dat", "stat/_sum.dat"});
  ExpectFiles("attach", kCurrentWork);

  // Every source again, with stat/_sum.dat itself as the target.
  GroupAttach("_sum.dat");
  ExpectFiles("attach_sum", {"stat/_sum.dat"});
  EXPECT_EQ(Fakes().modalWindows,
            (QStringList{"CsopCsatForm", "StatMutatForm", "CsopCsatForm", "StatMutatForm"}));
  QStringList boxes;
  for (const auto& box : Fakes().boxes)
    boxes << box.text;
  EXPECT_EQ(boxes, (QStringList{"Ellenőrzés rendben.", "Ellenőrzés rendben.",
                                "ilyen már van a célfájlban: GEN100", "Ellenőrzés rendben."}));

  const ModalHandlers handlers{
      {"DatCsinalForm", [](QDialog& dialog) {
         QTest::mouseClick(FindChild<QPushButton>(dialog, "BitBtn2"), Qt::LeftButton);
         QTest::mouseClick(FindChild<QToolButton>(dialog, "SpeedButton1"), Qt::LeftButton);
         QTest::mouseClick(FindChild<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
       }}};
  DriveModalsByName(handlers);
  Windows().DatCsinalForm->ShowModal();
  Fakes().onModal = nullptr;
  EXPECT_TRUE(Fakes().programEnded);
  ExpectFiles("export", {"stat/A_sum.dat", "stat/_sum.dat", "sum.list"});
  ExpectFiles("export", kCurrentWork);
  EXPECT_EQ(TheSession().Exam.ExamCode, "MINTA04");
  EXPECT_EQ(Main().windowTitle(), titles[0]);
}

} // namespace
} // namespace pellix::test
