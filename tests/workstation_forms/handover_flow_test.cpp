// The hand-over in the running program: the main window's command shows the
// hand-over window, its "bezár" ends the guide, and its menu item leads to
// the links imitation and the notice.

#include "tests/support/fake_services.h"
#include "tests/workstation_forms/running_program.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/main.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace pellix::test {
namespace {

class HandOverFlow : public RunningProgram {
protected:
  void SetUp() override {
    RunningProgram::SetUp();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // The hand-over is made from an examination of this run.
    Main().OpenRecord(install.program / "archivum/MINTA01.jb3");
    Fakes().Reset();
  }
  QWidget* HandOver() { return Main().findChild<QWidget*>("WordCsatForm"); }
  QPlainTextEdit* GuideMemo() { return Main().findChild<QPlainTextEdit*>("Memo1"); }
  QToolButton* GuideButton() { return Main().findChild<QToolButton*>("SpeedButton11"); }
};

TEST_F(HandOverFlow, SzerkesztAtStepSevenEndsTheGuideAndShowsTheHandOver) {
  QTest::mouseClick(GuideButton(), Qt::LeftButton);
  TheSession().WizardStep = 7;
  ASSERT_NE(HandOver(), nullptr);
  Main().findChild<QAction*>("nyomtatsWinWorddel1")->trigger();
  EXPECT_EQ(TheSession().WizardStep, 0);
  EXPECT_FALSE(GuideButton()->isChecked());
  EXPECT_TRUE(GuideMemo()->isHidden());
  EXPECT_TRUE(HandOver()->isVisible());
  EXPECT_FALSE(HandOver()->isModal());
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
}

TEST_F(HandOverFlow, BezarEndsTheGuideAtAnyStepAndLeavesTheButtonsLook) {
  QTest::mouseClick(GuideButton(), Qt::LeftButton);
  TheSession().WizardStep = 5;
  Main().EnablePersonalDataButtons(); // as a closed personal-data dialog does
  QTest::mouseClick(Main().findChild<QToolButton*>("SpeedButton10"), Qt::LeftButton); // "szerkeszt"
  EXPECT_EQ(TheSession().WizardStep, 5);                                              // only step 7 ends here
  ASSERT_TRUE(HandOver()->isVisible());
  QTest::mouseClick(In<QPushButton>(*HandOver(), "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(TheSession().WizardStep, 0);
  EXPECT_TRUE(GuideMemo()->isHidden());
  EXPECT_TRUE(GuideButton()->isChecked());
  EXPECT_FALSE(HandOver()->isVisible());
}

TEST_F(HandOverFlow, TheLinksItemLeadsToTheNoticeWhoseRendbenClosesBoth) {
  Main().findChild<QAction*>("nyomtatsWinWorddel1")->trigger();
  Fakes().onModal = [&](QDialog& dialog) {
    const char* button = dialog.objectName() == "CsatDiagForm" ? "Button3" : "BitBtn1";
    QTest::mouseClick(In<QPushButton>(dialog, button), Qt::LeftButton);
  };
  HandOver()->findChild<QAction*>("Csatolsok1")->trigger();
  EXPECT_EQ(Fakes().modalWindows, (QStringList{"CsatDiagForm", "EzAzForm"}));
  EXPECT_FALSE(Main().findChild<QWidget*>("CsatDiagForm")->isVisible());
  EXPECT_FALSE(Main().findChild<QWidget*>("EzAzForm")->isVisible());
  EXPECT_TRUE(HandOver()->isVisible());
}

} // namespace
} // namespace pellix::test
