#include "platform/ui/hotkey.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace pellix::ui {
namespace {

TEST(GlobalHotKey, WorksInEveryWindowOfTheProgram) {
  QWidget owner;
  QWidget other;
  int fired = 0;
  GlobalHotKey key(&owner, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10), [&] { ++fired; });
  owner.show();
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 1000));

  QTest::keyClick(&other, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fired, 1);
  // Other keys do nothing.
  QTest::keyClick(&other, Qt::Key_F10, Qt::ControlModifier);
  QTest::keyClick(&other, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace pellix::ui
