// The result windows in the running program: the scale-items viewer opened
// from the main window moves the hidden answer window, and "V1..V6" scores
// and shows the leader-scales window.

#include "tests/workstation_forms/running_program.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/skmutat.h"
#include "workstation/forms/v1_v6.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <filesystem>

namespace pellix::test {
namespace {

class ResultWindows : public RunningProgram {
protected:
  void SetUp() override {
    RunningProgram::SetUp();
    ASSERT_NO_FATAL_FAILURE(LogIn());
  }
  QAction* Item(const char* name) { return FindChild<QAction>(Main(), name); }
};

TEST_F(ResultWindows, TheViewerMovesTheHiddenAnswerWindowToTheItemChosen) {
  Item("mutasdasklaitemeket1")->trigger();
  TSkMutatForm& viewer = *Windows().SkMutatForm;
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());

  TBevitelForm& answers = *Windows().BevitelForm;
  ASSERT_FALSE(answers.isVisible());
  In<QListWidget>(viewer, "ListBox2")->setCurrentRow(41);
  EXPECT_EQ(TheSession().CurrentItem, 42);
  EXPECT_TRUE(In<QLabel>(answers, "Label1")->text().startsWith("42. "));

  // Choosing a scale puts the answer window's item lines at their top.
  In<QToolButton>(viewer, "SpeedButton1")->click();
  EXPECT_EQ(In<QLabel>(answers, "Label1")->y(), 60);
  EXPECT_EQ(TheSession().CurrentItem, 42);
}

TEST_F(ResultWindows, LeaderScalesScoreAndShowTheirWindowModally) {
  std::filesystem::remove(TheSession().Path("stat/_sum.dat"));
  In<QToolButton>(Main(), "SpeedButton12")->click(); // "V1..V6"
  EXPECT_EQ(Fakes().modalWindows, QStringList{"v1_v6_Form"});
  EXPECT_EQ(Windows().v1_v6_Form->windowTitle(), "Pellix vezetői skálák (2000-es standard szerint)");
  EXPECT_TRUE(std::filesystem::exists(TheSession().Path("aktualis/v1_v6_2diag.bmp")));
  EXPECT_TRUE(std::filesystem::exists(TheSession().Path("stat/_sum.dat")));

  // A scoring that fails shows no leader scales.
  Fakes().Reset();
  std::filesystem::remove(TheSession().Path("skala.txt"));
  In<QToolButton>(Main(), "SpeedButton12")->click();
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  EXPECT_FALSE(Fakes().boxes.empty());
}

} // namespace
} // namespace pellix::test
