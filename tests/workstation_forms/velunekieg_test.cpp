/*
 * Drives the job-profile supplement dialog. The fixture writes a job-profile document from fixed
 * scores, and the dialog lists the resulting strengths and needs as tick lists. Its popup menu
 * writes the ticked items into visszaje/ABC12.htm, then opens that file in the browser or starts
 * the program named on the first line of htmledit.cfg. Ticks live in session.Strengths, so they
 * survive closing and reopening until a new job document is written. BitBtn4 stores the editor
 * path through a file dialog.
 */
#include "workstation/forms/velunekieg.h"

#include "documents/job_profile_document.h"
#include "platform/text/files.h"
#include "tests/support/fake_services.h"
#include "tests/support/sample_examination.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"
#include "workstation/model/session.h"
#include "workstation/model/session_documents.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using pellix::test::Fakes;

class VeluneKiegTest : public ::testing::Test {
protected:
  void SetUp() override {
    Fakes().Reset();
    folder.MakeFolder("visszaje");
    folder.MakeFolder("velune");
    session.ProgramFolder = folder.path();
    session.Exam = pellix::test::SampleExamination();
    session.Exam.ExamineeName = "Kovács Anna";
    session.Exam.Examiner = "Dr. Minta Béla";
    // RE 65 files row 1 as a strength; ES 20 files rows 5 and 15/c as needs.
    session.Scores.TScores.fill(50);
    session.Scores.TScores[8] = 65;
    session.Scores.TScores[12] = 20;
    // The job document is written before the dialog is first shown, so the tick lists have their
    // rows.
    WriteJobProfile();
  }

  void WriteJobProfile() {
    pellix::WriteVeluneHtml(session.Exam, session.Scores, pellix::DocumentInputsOf(session),
                            session.Strengths);
  }

  template <typename T> T* Find(const char* name) { return pellix::test::FindChild<T>(form, name); }
  QAction* Action(const char* name) {
    return Find<QMenu>("PopupMenu1")->findChild<QAction*>(QString::fromLatin1(name));
  }
  // The output document is read back as lines for row-by-row checks.
  std::vector<std::string> Supplement() const { return pellix::ReadTextLines(folder / "visszaje/ABC12.htm"); }

  // Checked items get " [x]" appended, so one list comparison covers both the texts and the ticks.
  static QStringList Texts(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
      texts << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? " [x]" : "");
    return texts;
  }

  pellix::test::TempFolder folder;
  pellix::Session session;
  TVeluneKiegForm form{session};
};

TEST_F(VeluneKiegTest, TicksSurviveReopeningUntilTheNextJobDocument) {
  form.show();
  auto* needs = Find<QListWidget>("CheckListBox2");
  EXPECT_EQ(Texts(Find<QListWidget>("CheckListBox1")), QStringList{"Felelősségteljesség/+"});
  ASSERT_EQ(Texts(needs), (QStringList{"Realitásérzék/--", "Kiegyensúlyozott, reális/--"}));
  needs->item(0)->setCheckState(Qt::Checked);
  QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton); // "mégse"
  EXPECT_FALSE(form.isVisible());
  // "mégse" keeps the tick, which has already been stored in the session.
  EXPECT_TRUE(session.Strengths.weaknesses[0].checked);

  form.show();
  EXPECT_EQ(Texts(needs), (QStringList{"Realitásérzék/-- [x]", "Kiegyensúlyozott, reális/--"}));
  form.CloseForm();

  WriteJobProfile();
  form.show();
  // Writing the job document again clears every tick.
  EXPECT_EQ(Texts(needs), (QStringList{"Realitásérzék/--", "Kiegyensúlyozott, reális/--"}));
}

TEST_F(VeluneKiegTest, BrowserCommandWritesTheTickedItemsAndOpensTheDocument) {
  // The tick is set and the command triggered while the dialog is modal, as an examiner would do.
  Fakes().onModal = [this](QDialog&) {
    Find<QListWidget>("CheckListBox2")->item(0)->setCheckState(Qt::Checked);
    Action("nyisdmegazalaprtelmezettbngszvel1")->trigger();
  };
  form.ShowModal();
  EXPECT_EQ(Fakes().shellOpened, QStringList{QString::fromStdString(folder / "visszaje/ABC12.htm")});
  EXPECT_TRUE(Fakes().programsStarted.empty());
  const auto lines = Supplement();
  // The ticked need's row holds "(--)" followed by "X". Only one X appears in the whole document,
  // so unticked rows carry none.
  const auto at = std::find(lines.begin(), lines.end(), "<TD>Realitásérzék</TD>");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], "<TD>(--)</TD>");
  EXPECT_EQ(at[2], "<TD>X</TD>");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "<TD>X</TD>"), 1);
}

TEST_F(VeluneKiegTest, EditorCommandStartsTheConfiguredEditorWithTheDocument) {
  // Only the first line of htmledit.cfg is used as the program to start.
  folder.Write("htmledit.cfg", "/usr/bin/mintaeditor\r\nignored\r\n");
  form.show();
  Action("nyisdmegHTMLeditorral1")->trigger();
  ASSERT_EQ(Fakes().programsStarted.size(), 1u);
  EXPECT_EQ(Fakes().programsStarted[0].first, QStringLiteral("/usr/bin/mintaeditor"));
  EXPECT_EQ(Fakes().programsStarted[0].second, QString::fromStdString(folder / "visszaje/ABC12.htm"));
  EXPECT_TRUE(Fakes().shellOpened.isEmpty());
  EXPECT_FALSE(Supplement().empty());
}

// Without htmledit.cfg, no program starts and no box appears, but the document is still written.
TEST_F(VeluneKiegTest, EditorCommandWithoutSettingStillWritesTheDocument) {
  form.show();
  Action("nyisdmegHTMLeditorral1")->trigger();
  EXPECT_TRUE(Fakes().programsStarted.empty());
  EXPECT_TRUE(Fakes().boxes.empty());
  EXPECT_TRUE(folder.Exists("visszaje/ABC12.htm"));
}

TEST_F(VeluneKiegTest, AMissingFolderShowsTheErrorAndOpensNothing) {
  // The folder does not exist, so writing fails. One box is shown and nothing is opened.
  session.ProgramFolder = folder / "nowhere/";
  form.show();
  Action("nyisdmegazalaprtelmezettbngszvel1")->trigger();
  EXPECT_EQ(Fakes().boxes.size(), 1u);
  EXPECT_TRUE(Fakes().shellOpened.isEmpty());
}

TEST_F(VeluneKiegTest, EditorConfigWritesTheChosenProgram) {
  form.show();
  auto* config = Find<QPushButton>("BitBtn4");
  QTest::mouseClick(config, Qt::LeftButton); // cancelled: nothing written
  EXPECT_FALSE(folder.Exists("htmledit.cfg"));

  Fakes().fileAnswers.push_back(QStringLiteral("/opt/szerkesztő/bin/editor"));
  QTest::mouseClick(config, Qt::LeftButton);
  // The file written after the dialog is confirmed holds just the chosen path, accented letters
  // included, as its single line.
  EXPECT_EQ(folder.Read("htmledit.cfg"), pellix::ReadFileBytes(folder / "htmledit.cfg"));
  EXPECT_EQ(pellix::ReadTextLines(folder / "htmledit.cfg"),
            std::vector<std::string>{"/opt/szerkesztő/bin/editor"});
}

TEST_F(VeluneKiegTest, LeftPressOnMakeHtmlOpensTheMenuAndKeepsTheWindow) {
  form.show();
  QApplication::processEvents();
  auto* menu = Find<QMenu>("PopupMenu1");
  // A left press alone opens the two-command menu, and the window stays open.
  QTest::mousePress(Find<QPushButton>("BitBtn1"), Qt::LeftButton);
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(menu->actions().size(), 2);

  // The keyboard presses the default button: the window closes with OK.
  QTest::keyClick(&form, Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
