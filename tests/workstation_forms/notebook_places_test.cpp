// The main window's places of the notebook, the opinion, the literature
// collection and the hidden interpretation generator, in the running
// program: the windows they open, the notebook shown after a collection, the
// guide moved by the notebook and the opinion, and their help texts.

#include "core/quadrants.h"
#include "platform/text/files.h"
#include "platform/ui/memo_lines.h"
#include "tests/workstation_forms/running_program.h"
#include "workstation/model/current_work.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <tuple>

namespace pellix::test {
namespace {

class NotebookPlaces : public RunningProgram {
protected:
  void SetUp() override {
    RunningProgram::SetUp();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    Main().OpenRecord(install.program / "archivum/MINTA01.jb3");
    Fakes().Reset();
  }
  void Trigger(const char* item) {
    auto* action = Main().findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }
  template <typename T> T* Window(const char* name) { return Main().findChild<T*>(name); }
  QPlainTextEdit* GuideMemo() { return Main().findChild<QPlainTextEdit*>("Memo1"); }
};

TEST_F(NotebookPlaces, EachPlaceOpensItsWindow) {
  struct Case {
    const char* item;
    const char* window;
    bool readOnly;
  };
  const Case cases[] = {
      {"noteszcsakolvassra1", "NoteszForm", true},
      {"noteszszerkesztse1", "NoteszForm", false},
      {"vlemnymegrsa1", "VelemenyForm", false},
      {"BraskoOlvikkrse1", "BraskoForm", false},
  };
  for (const Case& c : cases) {
    Fakes().modalWindows.clear();
    bool readOnly = !c.readOnly;
    Fakes().onModal = [&](QDialog& dialog) {
      if (auto* memo = dialog.findChild<QPlainTextEdit*>("Memo1"))
        readOnly = memo->isReadOnly();
    };
    Trigger(c.item);
    EXPECT_EQ(Fakes().modalWindows, QStringList{c.window}) << c.item;
    EXPECT_EQ(readOnly, c.readOnly) << c.item;
  }
  // The tool buttons "notesz" and "vélemény" open the same windows.
  Fakes().modalWindows.clear();
  Fakes().onModal = nullptr;
  for (const char* button : {"SpeedButton8", "SpeedButton7"})
    Main().findChild<QToolButton*>(button)->click();
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"NoteszForm", "VelemenyForm"}));
}

TEST_F(NotebookPlaces, TheDiagramsCopyGoesIntoTheNotebook) {
  Trigger("profilsklkegyttjrsok1");
  auto* diagrams = Window<QDialog>("DiagForm");
  ASSERT_NE(diagrams, nullptr);
  const auto before = ReadTextLines(install.program / "aktualis/notesz.txt");
  Fakes().clipboardText = QString::fromUtf8("a diagram szövege");
  QMetaObject::invokeMethod(diagrams, "notebookAppendRequested");
  auto expected = before;
  expected.insert(expected.end(), {"a diagram szövege", ""});
  EXPECT_EQ(ReadTextLines(install.program / "aktualis/notesz.txt"), expected);
  EXPECT_EQ(TheSession().Exam.Notebook, expected);
  diagrams->close();
  // It is in the record: another person opened, then this one again (as
  // after a restart), and the notebook window shows it.
  Main().OpenRecord(install.program / "archivum/MINTA02.jb3");
  Main().OpenRecord(install.program / "archivum/MINTA01.jb3");
  std::vector<std::string> shown;
  Fakes().onModal = [&](QDialog& dialog) {
    if (dialog.objectName() == "NoteszForm")
      shown = ui::MemoLines(*dialog.findChild<QPlainTextEdit*>("Memo1"));
    dialog.reject();
  };
  Trigger("noteszcsakolvassra1");
  EXPECT_EQ(shown, expected);
}

TEST_F(NotebookPlaces, KRobotCollectsAndShowsTheNotebookWhoseClosingMovesTheGuide) {
  // The diagram window chooses the pair texts.
  Trigger("profilsklkegyttjrsok1");
  Window<QDialog>("DiagForm")->close();
  for (int j = 1; j <= kScalePairCount; ++j)
    EXPECT_EQ(TheSession().PairHelpFile[j], PairHelpPath(TheSession().ProgramFolder, j, TheSession().Scores));
  TheSession().WizardStep = 5;
  Main().findChild<QToolButton*>("SpeedButton9")->click();
  auto* robot = Window<QDialog>("RobotForm");
  ASSERT_NE(robot, nullptr);
  EXPECT_TRUE(robot->isVisible());
  EXPECT_FALSE(robot->isModal());

  std::vector<std::string> shown;
  Fakes().onModal = [&](QDialog& dialog) {
    shown = ui::MemoLines(*dialog.findChild<QPlainTextEdit*>("Memo1"));
    dialog.findChild<QPushButton*>("BitBtn1")->click();
  };
  robot->findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_FALSE(robot->isVisible());
  EXPECT_EQ(Fakes().modalWindows, QStringList{"NoteszForm"});
  EXPECT_EQ(shown, ReadTextLines(install.program / "aktualis/notesz.txt"));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], "notesz: MINTA01");
  EXPECT_FALSE(TheSession().NotebookHtmlBlocks.empty());
  EXPECT_EQ(TheSession().WizardStep, 6);
  EXPECT_EQ(ui::MemoLines(*GuideMemo()), ReadTextLines(install.program / "help/h_wiz_6.txt"));
}

// Before the diagram window has chosen this person's pair texts the
// collection appends nothing and says what to do first; after the diagrams
// one run adds each text once.
TEST_F(NotebookPlaces, KRobotBeforeTheDiagramsAppendsNothing) {
  // The same person opened again: the personal data do not change, so the
  // diagrams are not shown.
  Main().OpenRecord(install.program / "archivum/MINTA01.jb3");
  Fakes().Reset();
  const std::string record = install.program / "archivum/MINTA01.jb3";
  const std::string before = ReadFileBytes(record);
  const auto notebook = TheSession().Exam.Notebook;
  ASSERT_EQ(TheSession().PairHelpFile[1], "");
  Main().findChild<QToolButton*>("SpeedButton9")->click();
  auto* robot = Window<QDialog>("RobotForm");
  robot->findChild<QCheckBox*>("CheckBox4")->setChecked(false); // appended to the notebook
  robot->findChild<QPushButton*>("BitBtn1")->click();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().boxes[0].text.contains(QString::fromUtf8("Előbb nyisd meg a diagramokat")));
  EXPECT_TRUE(robot->isVisible());
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  EXPECT_EQ(TheSession().Exam.Notebook, notebook);
  EXPECT_EQ(ReadFileBytes(record), before);

  Trigger("profilsklkegyttjrsok1");
  Window<QDialog>("DiagForm")->close();
  Fakes().onModal = [](QDialog& dialog) { dialog.reject(); };
  robot->findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_EQ(Fakes().modalWindows, QStringList{"NoteszForm"});
  const auto added = ReadTextLines(install.program / "aktualis/notesz.txt");
  ASSERT_GT(added.size(), notebook.size());
  EXPECT_TRUE(std::equal(notebook.begin(), notebook.end(), added.begin()));
  const std::string firstPair = ReadTextLines(TheSession().PairHelpFile[1]).at(0);
  EXPECT_EQ(std::count(added.begin(), added.end(), firstPair), 1);
}

TEST_F(NotebookPlaces, TheHelpButtonsShowTheirTextsOverTheirWindows) {
  for (const auto& [item, window, file] :
       {std::tuple{"noteszcsakolvassra1", "NoteszForm", "help/h_notesz.txt"},
        std::tuple{"vlemnymegrsa1", "VelemenyForm", "help/h_velem.txt"}}) {
    QString helpCaption;
    Fakes().modalWindows.clear();
    Fakes().onModal = [&](QDialog& dialog) {
      if (dialog.objectName() == "HelpForm")
        helpCaption = dialog.windowTitle();
      else
        dialog.findChild<QPushButton*>("BitBtn3")->click();
    };
    Trigger(item);
    EXPECT_EQ(Fakes().modalWindows, (QStringList{window, "HelpForm"})) << item;
    EXPECT_EQ(helpCaption, QString::fromStdString("Pellix súgó: " + install.program / file)) << item;
  }
}

// A new run: aktualis/ still holds the notebook and the opinion of the person
// examined last time, which belong to no examination of this run.
class PreviousRunsWork : public RunningProgram {
protected:
  void SetUp() override {
    install.program.Write("aktualis/notesz.txt", kNotebook);
    install.program.Write("aktualis/velem.txt", kOpinion);
    RunningProgram::SetUp();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // Whatever opens, a line is typed into it and it is closed.
    DriveModalsByName(drive);
    for (const char* window : {"NoteszForm", "VelemenyForm"})
      drive[window] = [this](QDialog& dialog) {
        auto* memo = dialog.findChild<QPlainTextEdit*>("Memo1");
        shown = ui::MemoLines(*memo);
        QTest::keyClicks(memo, "beirt sor");
        dialog.findChild<QPushButton*>("BitBtn1")->click();
      };
  }
  void Trigger(const char* item) {
    auto* action = Main().findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }
  // The notebook for editing: the window it opened and the lines it showed.
  void OpenNotebook() {
    Fakes().modalWindows.clear();
    shown.clear();
    Trigger("noteszszerkesztse1");
  }

  static constexpr const char* kNotebook = "notesz: TRIAL3\r\r\nTRIAL3 jegyzete\r\n";
  static constexpr const char* kOpinion = "v\xE9lem\xE9ny: TRIAL3\r\r\nTRIAL3 v\xE9lem\xE9nye\r\n";
  ModalHandlers drive;
  std::vector<std::string> shown;
};

TEST_F(PreviousRunsWork, NothingOpensOnTheFilesOfTheRunBefore) {
  ASSERT_FALSE(install.program.Exists("stat/_sum.dat"));
  for (const char* item :
       {"noteszszerkesztse1", "noteszcsakolvassra1", "vlemnymegrsa1", "nyomtatsWinWorddel1"}) {
    Fakes().modalWindows.clear();
    Fakes().boxes.clear();
    Trigger(item);
    EXPECT_TRUE(Fakes().modalWindows.isEmpty()) << item;
    QStringList texts;
    for (const auto& box : Fakes().boxes)
      texts << box.text;
    EXPECT_EQ(texts, QStringList{QString::fromUtf8(kNoExaminationStartedYet)}) << item;
  }
  // A shown hand-over would be asked for its document at once.
  QWidget* handOver = Main().findChild<QWidget*>("WordCsatForm");
  EXPECT_FALSE(handOver->isVisible());
  if (handOver->isVisible())
    In<QPushButton>(*handOver, "BitBtn1")->click();
  EXPECT_TRUE(Fakes().shellOpenedAs.empty());
  EXPECT_FALSE(install.program.Exists("archivum/aktualis.jb3"));
  EXPECT_FALSE(install.program.Exists("aktualis/notesz.utf8.txt"));
  EXPECT_FALSE(install.program.Exists("stat/_sum.dat"));
  EXPECT_EQ(install.program.Read("aktualis/notesz.txt"), kNotebook);
  EXPECT_EQ(install.program.Read("aktualis/velem.txt"), kOpinion);
}

// A code typed into the personal data meanwhile makes no examination of the
// files: the tool buttons its closing enables and the diagram memo's append
// file nothing under it.
TEST_F(PreviousRunsWork, ACodeGivenInThePersonalDataFilesNothingUnderIt) {
  drive["SzemAd"] = [&](QDialog& dialog) { QTest::keyClicks(In<QLineEdit>(dialog, "Edit1"), "X1"); };
  Trigger("szemlyiadatok1");
  ASSERT_EQ(TheSession().Exam.ExamCode, "X1");
  Fakes().modalWindows.clear();
  Fakes().boxes.clear();
  for (const char* button : {"SpeedButton8", "SpeedButton7"})
    Main().findChild<QToolButton*>(button)->click();
  Trigger("profilsklkegyttjrsok1");
  Fakes().clipboardText = QString::fromUtf8("a diagram szövege");
  QMetaObject::invokeMethod(Main().findChild<QDialog*>("DiagForm"), "notebookAppendRequested");
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  EXPECT_EQ(Fakes().boxes.size(), 3u);
  for (const auto& box : Fakes().boxes)
    EXPECT_EQ(box.text, QString::fromUtf8(kNoExaminationStartedYet));
  EXPECT_FALSE(install.program.Exists("archivum/X1.jb3"));
  EXPECT_EQ(install.program.Read("aktualis/notesz.txt"), kNotebook);
}

TEST_F(PreviousRunsWork, TheNotebookOpensOnceANewExaminationIsStarted) {
  drive["SzemAd"] = [&](QDialog& dialog) { QTest::keyClicks(In<QLineEdit>(dialog, "Edit1"), "UJ01"); };
  Trigger("jPellix1");
  OpenNotebook();
  EXPECT_EQ(Fakes().modalWindows, QStringList{"NoteszForm"});
  EXPECT_EQ(shown, (std::vector<std::string>{"notesz: UJ01", ""}));
}

TEST_F(PreviousRunsWork, TheNotebookOpensOnceARecordIsOpened) {
  Main().OpenRecord(install.program / "archivum/MINTA01.jb3");
  OpenNotebook();
  EXPECT_EQ(Fakes().modalWindows, QStringList{"NoteszForm"});
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], "notesz: MINTA01");
}

} // namespace
} // namespace pellix::test
