// Windows without a minimise box stay on the screen: a minimise that the
// window manager makes of such a window in use, or while a modal window runs,
// is undone for every window of the program; the main window, which has a
// minimise box, minimises the program as before.

#include "platform/ui/form.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"

#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace pellix::ui {
namespace {

using test::Settle;

class MinimiseGuardTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::Fakes().Reset();
    main.resize(400, 300);
    main.show();
    dialog.resize(200, 100);
  }
  // What the window manager does to the program when one window is minimised.
  void MinimiseAll() {
    main.setWindowState(main.windowState() | Qt::WindowMinimized);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMinimized);
    Settle();
  }

  QMainWindow main;
  Form dialog{&main};
};

TEST_F(MinimiseGuardTest, ADialogInUseComesBackWithTheMainWindow) {
  dialog.ShowNonModal();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 1000));
  MinimiseAll();
  EXPECT_FALSE(dialog.isMinimized());
  EXPECT_FALSE(main.isMinimized());
}

TEST_F(MinimiseGuardTest, TheMainWindowInUseMinimisesTheProgram) {
  dialog.ShowNonModal();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main, 1000));
  MinimiseAll();
  EXPECT_TRUE(main.isMinimized());
  EXPECT_TRUE(dialog.isMinimized());
}

} // namespace
} // namespace pellix::ui
