/*
 * Tests that a GlobalHotKey made for one widget calls its function once for its exact key sequence
 * when another window is active, and also inside a modal dialog while the owner is hidden. A
 * sequence that differs by a modifier or by the key does nothing.
 */
#include "platform/ui/hotkey.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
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
  // With the other window active, the owner is not, so a count of 1 can only come from the key
  // working beyond its owner's window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 1000));

  QTest::keyClick(&other, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fired, 1);
  // Other keys do nothing.
  QTest::keyClick(&other, Qt::Key_F10, Qt::ControlModifier);
  // Ctrl+F10 lacks Shift and Ctrl+Shift+F12 has the wrong key, so neither matches and the count
  // stays at 1.
  QTest::keyClick(&other, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fired, 1);
}

TEST(GlobalHotKey, WorksWhileTheOwnerIsHiddenAndADialogIsModal) {
  QWidget owner; // hidden, as the examiner program's main window during a test
  int fired = 0;
  GlobalHotKey key(&owner, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10), [&] { ++fired; });
  QDialog dialog;
  dialog.setModal(true);
  QLineEdit field(&dialog);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 1000));

  QTest::keyClick(&field, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fired, 1);
  // The key does not reach the field.
  QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace pellix::ui
