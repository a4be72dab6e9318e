// The main window's three test commands: the booklet mode, the main window
// hidden or kept, the background window, the post-test window, and the answer
// window modal or not.

#include "shared/hatter.h"
#include "shared/utoteszt.h"
#include "tests/support/fake_services.h"
#include "tests/workstation_forms/command_requests.h"
#include "tests/workstation_forms/running_program.h"
#include "tests/workstation_forms/sample_installation.h"
#include "workstation/forms/bevitel.h"
#include "workstation/forms/diag.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/main.h"
#include "workstation/forms/skmutat.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace pellix::test {
namespace {

class TestCommands : public RunningProgram {
protected:
  void SetUp() override {
    install.session.Exam.ExamCode = "PARANCS";
    install.session.CodeField = "PARANCS";
    RunningProgram::SetUp();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    Main().EnableExaminationCommands();
  }
  void Trigger(const char* item) {
    auto* action = Main().findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
  }
  // What each command shows, taken while the answer window is open.
  struct Seen {
    bool diagramsVisible = false;
    bool itemsViewerVisible = false;
    bool answerWindowModal = false;
    bool mainVisible = false;
    bool backgroundVisible = false;
    bool postTestVisible = false;
    bool bookletMode = false;
  };
  Seen Look() {
    const Forms& forms = Windows();
    return {forms.DiagForm->isVisible(), forms.SkMutatForm->isVisible(), forms.BevitelForm->isModal(),
            Main().isVisible(),          forms.HatterForm->isVisible(),  forms.UtotesztForm->isVisible(),
            install.session.BookletMode};
  }
};

TEST_F(TestCommands, FromTheAnswerSheetKeepsTheMainWindowAndRunsTheAnswerWindowModally) {
  Seen seen;
  Fakes().onModal = [&](QDialog& dialog) {
    if (dialog.objectName() == QStringLiteral("BevitelForm"))
      seen = Look();
  };
  Trigger("vizsglatfzetbl1");
  // Closing the answer window showed the diagrams (the guide is off).
  EXPECT_EQ(Fakes().modalWindows, (QStringList{QStringLiteral("BevitelForm"), QStringLiteral("DiagForm")}));
  EXPECT_TRUE(seen.bookletMode);
  EXPECT_TRUE(seen.mainVisible);
  EXPECT_TRUE(seen.backgroundVisible);
  EXPECT_FALSE(seen.postTestVisible);
  // The answer window closed (the booklet close needs no password): the
  // background window went with it.
  EXPECT_FALSE(Windows().BevitelForm->isVisible());
  EXPECT_FALSE(Windows().HatterForm->isVisible());
}

TEST_F(TestCommands, AtTheComputerHidesTheMainWindowUntilThePasswordBringsItBack) {
  Seen seen;
  bool hiddenAfterAWrongPassword = false;
  QStringList passwords = {QStringLiteral("000000"), QString::fromLatin1(kTestPassword)};
  Fakes().onModal = [&](QDialog& dialog) {
    if (dialog.objectName() == QStringLiteral("BevitelForm")) {
      seen = Look();
      Windows().BevitelForm->CloseForm(); // a wrong password
      hiddenAfterAWrongPassword = !Windows().SkMutatForm->isVisible() && !Main().isVisible();
      Windows().BevitelForm->CloseForm();
    } else if (dialog.objectName() == QStringLiteral("JelszoForm")) {
      dialog.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"))->setText(passwords.takeFirst());
      dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    }
  };
  // The diagrams and the scale items left open: they stay on top, and would
  // stand in front of the background.
  Windows().DiagForm->ShowNonModal();
  Windows().SkMutatForm->ShowNonModal();
  ASSERT_TRUE(Windows().DiagForm->isVisible());
  Trigger("vizsglatVSZagpeltt1");
  EXPECT_FALSE(seen.bookletMode);
  EXPECT_FALSE(seen.mainVisible);
  EXPECT_FALSE(seen.diagramsVisible);
  EXPECT_FALSE(seen.itemsViewerVisible);
  EXPECT_TRUE(seen.backgroundVisible);
  EXPECT_TRUE(Fakes().modalWindows.contains(QStringLiteral("InstrukForm")));
  EXPECT_EQ(Fakes().modalWindows.count(QStringLiteral("JelszoForm")), 2);
  EXPECT_TRUE(hiddenAfterAWrongPassword);
  EXPECT_TRUE(Main().isVisible());
  EXPECT_FALSE(Windows().BevitelForm->isVisible());
  // With the main window, what the test hid came back.
  EXPECT_TRUE(Windows().DiagForm->isVisible());
  EXPECT_TRUE(Windows().SkMutatForm->isVisible());
}

TEST_F(TestCommands, WhileTheTestAtTheComputerHoldsTheMainWindowNoCommandRuns) {
  Main().EnablePersonalDataButtons();
  CommandRequests requests;
  QStringList modalsAsked;
  Fakes().onModal = [&](QDialog& dialog) {
    if (dialog.objectName() == QStringLiteral("BevitelForm")) {
      const qsizetype before = Fakes().modalWindows.size();
      requests = AskForEveryCommand(Main());
      modalsAsked = Fakes().modalWindows.mid(before);
      Windows().BevitelForm->CloseForm();
    } else if (dialog.objectName() == QStringLiteral("JelszoForm")) {
      dialog.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"))->setText(QString::fromLatin1(kTestPassword));
      dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    }
  };
  Trigger("vizsglatVSZagpeltt1");
  EXPECT_FALSE(requests.asked.isEmpty());
  EXPECT_TRUE(requests.ran.isEmpty()) << requests.ran.join(", ").toStdString();
  EXPECT_TRUE(modalsAsked.isEmpty()) << modalsAsked.join(", ").toStdString();
  // Back with the examiner: the commands work again.
  ASSERT_TRUE(Main().isVisible());
  EXPECT_TRUE(Main().findChild<QAction*>(QStringLiteral("jPellix1"))->isEnabled());
  EXPECT_TRUE(Main().findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->isEnabled());
}

TEST_F(TestCommands, ThePostTestShowsItsWindowAndLeavesTheAnswerWindowModeless) {
  Trigger("uttesztmegnemvlaszoltkrdsekptlsa1");
  const Seen seen = Look();
  EXPECT_TRUE(Fakes().modalWindows.isEmpty());
  EXPECT_TRUE(Windows().BevitelForm->isVisible());
  EXPECT_FALSE(seen.answerWindowModal);
  EXPECT_TRUE(seen.bookletMode);
  EXPECT_TRUE(seen.mainVisible);
  EXPECT_TRUE(seen.backgroundVisible);
  EXPECT_TRUE(seen.postTestVisible);
  Windows().BevitelForm->CloseForm();
  EXPECT_TRUE(Windows().UtotesztForm->isVisible()); // only "kész, befejeztem" closes it too
  Windows().UtotesztForm->CloseForm();
}

} // namespace
} // namespace pellix::test
