// The literature collection window and the text interpretation generator on
// the sample installation: their controls, a run, a failed run, and the
// generator's grid, input box, sex and pages.

#include "core/quadrants.h"
#include "platform/text/files.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/brasko.h"
#include "workstation/forms/robot.h"
#include "workstation/model/literature_collection.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace pellix::test {
namespace {

// Builds the literature-collection window (TRobotForm) and the interpretation generator
// (TBraskoForm) directly on a sample installation's session, without the rest of the program.
// SetUp clears the recorded services and makes the session an examination with code R1, one answer
// and every T score at 50; single tests then change these values. The window tests press buttons
// and keys, count the collected signal, and check the notebook, the archive record, message boxes
// and the clipboard through the fakes. Generator adds helpers that click grid cells, whose
// input-box answers are queued in Fakes().inputAnswers, and that reach the memo and the two pages.
class Windows : public ::testing::Test {
protected:
  void SetUp() override {
    Fakes().Reset();
    S().Exam.ExamCode = "R1";
    S().CodeField = "R1";
    S().Exam.Answers[1] = 1; // an examination with answers
    S().Scores.TScores.fill(50);
  }
  Session& S() { return install.session; }
  SampleInstallation install;
};

// All four check boxes start ticked, and the labels and buttons carry fixed texts.
TEST_F(Windows, TheCollectionsControls) {
  TRobotForm form(S());
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Pellix szakirodalom gyűjtése"));
  const std::pair<const char*, const char*> texts[] = {
      {"Label1", "Gyűjtsd össze a szakirodalomból a noteszbe"},
      {"Label2", "az aktuális VSZ. kiszámolt eredményei alapján az összes . . ."},
      {"Label3", ". . . szakszöveget."},
  };
  for (const auto& [name, text] : texts)
    EXPECT_EQ(FindChild<QLabel>(form, name)->text(), QString::fromUtf8(text)) << name;
  const std::pair<const char*, const char*> boxes[] = {
      {"CheckBox1", "magas T értékhez tartozó . . ."},
      {"CheckBox2", "alacsony T értékhez tartozó . . ."},
      {"CheckBox3", "skálaegyüttjáráshoz tartozó . . ."},
      {"CheckBox4", "Előtte töröld a notesz tartalmát!"},
  };
  for (const auto& [name, text] : boxes) {
    auto* box = FindChild<QCheckBox>(form, name);
    EXPECT_EQ(box->text(), QString::fromUtf8(text)) << name;
    EXPECT_TRUE(box->isChecked()) << name;
  }
  const std::pair<const char*, const char*> buttons[] = {
      {"BitBtn3", "&súgó"}, {"BitBtn2", "&mégse"}, {"BitBtn1", "&rajta"}};
  for (const auto& [name, text] : buttons)
    EXPECT_EQ(FindChild<QPushButton>(form, name)->text(), QString::fromUtf8(text)) << name;

  // The same object is shown again after BitBtn2 hides it, so an unticked box stays unticked on
  // the next opening.
  form.ShowNonModal();
  FindChild<QCheckBox>(form, "CheckBox3")->setChecked(false);
  FindChild<QPushButton>(form, "BitBtn2")->click();
  EXPECT_FALSE(form.isVisible());
  form.ShowNonModal();
  EXPECT_FALSE(FindChild<QCheckBox>(form, "CheckBox3")->isChecked()); // kept between openings
  // Escape hides the window just as BitBtn2 does.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(Windows, EnterOnACheckBoxDoesNotRunTheCollection) {
  // "rajta" is no default button: a run that starts the notebook anew takes
  // a click on it.
  install.program.Write("aktualis/notesz.txt", "notesz: R1\r\r\nfontos jegyzet\r\n");
  TRobotForm form(S());
  QSignalSpy collected(&form, &TRobotForm::collected);
  form.ShowNonModal();
  auto* box = FindChild<QCheckBox>(form, "CheckBox1");
  box->setFocus();
  // Both Return and Enter are tried, since a default button could react to either key.
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Enter);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(collected.count(), 0);
  // Byte-for-byte unchanged: no run started the notebook anew.
  EXPECT_EQ(install.program.Read("aktualis/notesz.txt"), "notesz: R1\r\r\nfontos jegyzet\r\n");
  form.CloseForm();
}

TEST_F(Windows, ARunFillsTheNotebookRewritesTheRecordAndClosesForTheNotebook) {
  // Scale 1 at 65 is the one high value among the 50s. With IsMale false, its text comes from the
  // help/no/magas folder.
  S().Scores.TScores[1] = 65;
  S().Exam.IsMale = false;
  // Each pair's help file is chosen from the scores before the run; without these files the run
  // stops, as the next test shows.
  for (int j = 1; j <= kScalePairCount; ++j)
    S().PairHelpFile[j] = PairHelpPath(S().ProgramFolder, j, S().Scores);
  TRobotForm form(S());
  QSignalSpy collected(&form, &TRobotForm::collected);
  form.ShowNonModal();
  FindChild<QPushButton>(form, "BitBtn1")->click();
  // A finished run hides the window and emits collected once, with no message box.
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(collected.count(), 1);
  EXPECT_TRUE(Fakes().boxes.empty());
  const auto notebook = ReadTextLines(install.program / "aktualis/notesz.txt");
  ASSERT_GT(notebook.size(), 9u);
  EXPECT_EQ(notebook[0], "notesz: R1");
  EXPECT_EQ(notebook[7], "emelkedett érték: 65");
  EXPECT_EQ(notebook[9], ReadTextLines(install.program / "help/no/magas/g_do.txt").front());
  // The run also saves the examination record under its code.
  EXPECT_TRUE(install.program.Exists("archivum/R1.jb3"));
  // The clipboard holds the last text copied, the sixth pair's.
  EXPECT_EQ(Fakes().clipboardText.split('\n').first().toStdString(),
            ReadTextLines(S().PairHelpFile[6]).front());
}

// With no pair help files set, the run stops with one message, emits nothing and saves no record.
TEST_F(Windows, ARunWithoutPairTextsStopsAndTheWindowStaysOpen) {
  TRobotForm form(S());
  QSignalSpy collected(&form, &TRobotForm::collected);
  form.ShowNonModal();
  FindChild<QPushButton>(form, "BitBtn1")->click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(collected.count(), 0);
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text.toStdString(), kPairTextsNotChosen);
  EXPECT_FALSE(install.program.Exists("archivum/R1.jb3"));
  form.CloseForm();
}

// With every answer cleared, the run is refused before anything is written, not even the notebook.
TEST_F(Windows, AnExaminationWithoutAnswersIsRefusedAndTheWindowStaysOpen) {
  S().Exam.Answers = Examination::AllNotAnswered();
  S().Scores.TScores.fill(0); // as the reset leaves them
  TRobotForm form(S());
  QSignalSpy collected(&form, &TRobotForm::collected);
  form.ShowNonModal();
  FindChild<QPushButton>(form, "BitBtn1")->click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(collected.count(), 0);
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_EQ(Fakes().boxes[0].text.toStdString(), kNothingToCollect);
  EXPECT_FALSE(install.program.Exists("aktualis/notesz.txt"));
  form.CloseForm();
}

class Generator : public Windows {
protected:
  QTableWidget* Grid() { return FindChild<QTableWidget>(form, "StringGrid1"); }
  QString Cell(int row, int column) { return Grid()->item(row, column)->text(); }
  // Clicks the centre of the cell's rectangle in the viewport, so the grid's own click handling
  // opens the input box as it would for a user.
  void ClickCell(int row, int column) {
    const QRect cell = Grid()->visualRect(Grid()->model()->index(row, column));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
  }
  QPlainTextEdit* Memo() { return FindChild<QPlainTextEdit>(form, "Memo1"); }
  QTabWidget* Pages() { return FindChild<QTabWidget>(form, "PageControl1"); }

  // Built with the object, after the base class's install, which S() refers to; SetUp's session
  // changes come after the form already exists.
  TBraskoForm form{S()};
};

TEST_F(Generator, TheGridStartsAtZeroAndAClickedCellTakesTheTypedValue) {
  form.ShowNonModal();
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Szöveges értelmezés generálása"));
  EXPECT_EQ(Pages()->tabText(0), QString::fromUtf8("Értékpontok bevitele"));
  EXPECT_EQ(Pages()->tabText(1), QString::fromUtf8("Szöveges értelmezés"));
  ASSERT_EQ(Grid()->rowCount(), 9);
  ASSERT_EQ(Grid()->columnCount(), 4);
  EXPECT_EQ(Grid()->columnWidth(2), 150);
  EXPECT_EQ(Grid()->toolTip(), QString::fromUtf8("Kattints a cellára az értékpont beviteléhez!"));
  EXPECT_EQ(Cell(0, 0), "Do=0;");
  EXPECT_EQ(Cell(5, 2), "konv=0;");
  EXPECT_EQ(Cell(8, 3), "bf5=0;");

  // The fake input box answers with the queued texts in order; once the queue is empty, the next
  // box counts as cancelled.
  Fakes().inputAnswers = {QString("61")};
  ClickCell(2, 0);
  ASSERT_EQ(Fakes().inputs.size(), 1u);
  EXPECT_EQ(Fakes().inputs[0].caption, QString::fromUtf8("Értékpont bevitele"));
  // The prompt is the cell's name and the offered value is the cell's current number.
  EXPECT_EQ(Fakes().inputs[0].prompt, "Sy");
  EXPECT_EQ(Fakes().inputs[0].value, "0");
  // The cell keeps the form name=value; and the semicolon is part of the text.
  EXPECT_EQ(Cell(2, 0), "Sy=61;");
  ClickCell(2, 0); // cancelled
  EXPECT_EQ(Fakes().inputs[1].value, "61");
  EXPECT_EQ(Cell(2, 0), "Sy=61;");
  Fakes().inputAnswers = {QString("x")}; // taken without a test
  ClickCell(3, 1);
  EXPECT_EQ(Cell(3, 1), "Gi=x;");
}

TEST_F(Generator, ComposingShowsTheTextPageAndNoChangesTheBaseScaleTexts) {
  form.ShowNonModal();
  Fakes().inputAnswers = {QString("50"), QString("50"), QString("63")};
  ClickCell(5, 0); // Wb
  ClickCell(4, 1); // Cm
  ClickCell(0, 0); // Do
  FindChild<QPushButton>(form, "Button1")->click();
  EXPECT_EQ(Pages()->currentIndex(), 1);
  QStringList lines = Memo()->toPlainText().split('\n');
  // The first eleven lines: a heading and the validity lines for Wb, Gi and Cm, each followed by
  // an empty line.
  EXPECT_EQ(lines.mid(0, 11),
            (QStringList{QString::fromUtf8("Szöveges értelmezés bevitt értékpontok alapján"), "",
                         QString::fromUtf8("Az eredmények érvényessége:"), "", "Wb rendben.", "",
                         "Gi rendben.", "", "Cm rendben.", "", "   "}));
  // Do at 63 with the default sex takes its text from help/ferfi/magas.
  const QString man =
      QString::fromStdString(ReadTextLines(install.program / "help/ferfi/magas/m_do.txt").front());
  EXPECT_TRUE(lines.contains(man));
  // The clipboard keeps only the last text copied, here the bf5 text from help/alacsony.
  EXPECT_EQ(Fakes().clipboardText.split('\n').first(),
            QString::fromStdString(ReadTextLines(install.program / "help/alacsony/y_bf5.txt").front()));

  form.CloseForm();
  form.ShowNonModal();
  EXPECT_EQ(Pages()->currentIndex(), 0); // every opening starts on the scores
  // RadioButton2 switches the composed texts to the help/no ones, so the earlier text from
  // help/ferfi is gone.
  FindChild<QRadioButton>(form, "RadioButton2")->click();
  FindChild<QPushButton>(form, "Button1")->click();
  lines = Memo()->toPlainText().split('\n');
  const QString woman =
      QString::fromStdString(ReadTextLines(install.program / "help/no/magas/g_do.txt").front());
  EXPECT_TRUE(lines.contains(woman));
  EXPECT_FALSE(lines.contains(man));
}

// The parent sits near the screen's top-left corner, yet the child still opens centred on the
// screen; Escape on the window or on its memo does not close it.
TEST_F(Generator, OpensCentredOnTheScreenOverAMovedParentAndOnlyItsCloseBoxClosesIt) {
  QWidget parent;
  parent.setGeometry(5, 5, 200, 150);
  parent.show();
  TBraskoForm child(S(), &parent);
  child.ShowNonModal();
  // Lets pending window events run before the position is checked.
  Settle();
  EXPECT_TRUE(IsCentredOnScreen(child));
  QTest::keyClick(&child, Qt::Key_Escape); // it has no cancel button
  EXPECT_TRUE(child.isVisible());
  QTest::keyClick(FindChild<QPlainTextEdit>(child, "Memo1"), Qt::Key_Escape);
  EXPECT_TRUE(child.isVisible());
  child.CloseForm();
}

TEST_F(Generator, ACellThatIsNoNumberComposesNothingAndTheScoresPageStays) {
  form.ShowNonModal();
  Memo()->setPlainText("korábbi szöveg");
  Fakes().inputAnswers = {QString("7a")};
  // Row 0, column 3 is reported one-based in the box as column 4, row 1.
  ClickCell(0, 3); // V3
  FindChild<QPushButton>(form, "Button1")->click();
  ASSERT_EQ(Fakes().boxes.size(), 1u);
  // The box names the cell, so the examiner finds it among the 36.
  EXPECT_EQ(Fakes().boxes[0].text, "Invalid numeric input: v3=7a; (column 4, row 1)");
  // A failed compose leaves the memo's earlier text and the first page as they were.
  EXPECT_EQ(Memo()->toPlainText(), QString::fromUtf8("korábbi szöveg"));
  EXPECT_EQ(Pages()->currentIndex(), 0);
}

} // namespace
} // namespace pellix::test
