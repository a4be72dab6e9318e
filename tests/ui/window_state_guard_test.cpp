// Windows keep the states their boxes allow: a minimise that the window
// manager makes of a window without a minimise box in use is undone for every
// window of the program, while the main window, which has a minimise box,
// minimises the program as before; a maximise that the window manager makes
// of a window without a maximise box is undone.

#include "platform/ui/form.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"

#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace pellix::ui {
namespace {

using test::Settle;

class WindowStateGuardTest : public ::testing::Test {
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

TEST_F(WindowStateGuardTest, ADialogInUseComesBackWithTheMainWindow) {
  dialog.ShowNonModal();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 1000));
  MinimiseAll();
  EXPECT_FALSE(dialog.isMinimized());
  EXPECT_FALSE(main.isMinimized());
}

TEST_F(WindowStateGuardTest, TheMainWindowInUseMinimisesTheProgram) {
  dialog.ShowNonModal();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main, 1000));
  MinimiseAll();
  EXPECT_TRUE(main.isMinimized());
  EXPECT_TRUE(dialog.isMinimized());
}

TEST_F(WindowStateGuardTest, AMaximiseByTheWindowManagerOfADialogIsUndone) {
  dialog.ShowNonModal();
  Settle();
  // Through the platform, as the window manager's box does.
  dialog.windowHandle()->setWindowState(Qt::WindowMaximized);
  Settle();
  EXPECT_FALSE(dialog.isMaximized());
  // The main window has a maximise box.
  main.windowHandle()->setWindowState(Qt::WindowMaximized);
  Settle();
  EXPECT_TRUE(main.isMaximized());
}

} // namespace
} // namespace pellix::ui
