#pragma once
// The title bars of a program's windows checked against what their
// descriptions give them: a close box only where a window has one, no
// minimise, maximise or help box but on the main window, and stay-on-top where
// asked; the background covers the screen without a frame. Every window the
// program created needs its row, so a new window cannot come without its frame
// being decided. (Window managers that offer every box whatever a window asks
// are answered by WindowStateGuard and the close query.)

#include <QApplication>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>

namespace pellix::test {

enum Close : bool { NoCloseBox = false, CloseBox = true };
enum OnTop : bool { Normal = false, StaysOnTop = true };

struct Frame {
  Close close;
  OnTop onTop = Normal;
};

// frames: every window of the program by its object name, but the main
// window "MainForm" and the background "HatterForm".
inline void ExpectWindowFrames(const std::map<QString, Frame>& frames) {
  const QStringList own = {"MainForm", "HatterForm"};
  std::map<QString, const QWidget*> windows;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog) {
      windows[window->objectName()] = window;
      EXPECT_TRUE(frames.count(window->objectName()) || own.contains(window->objectName()))
          << "a window without its row: \"" << window->objectName().toStdString() << "\"";
    }

  for (const auto& [name, frame] : frames) {
    ASSERT_TRUE(windows.count(name)) << name.toStdString();
    const Qt::WindowFlags flags = windows[name]->windowFlags();
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), frame.close) << name.toStdString();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << name.toStdString();
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint) << name.toStdString();
    EXPECT_EQ(bool(flags & Qt::WindowStaysOnTopHint), frame.onTop) << name.toStdString();
  }
  ASSERT_TRUE(windows.count("HatterForm"));
  EXPECT_TRUE(windows["HatterForm"]->windowFlags() & Qt::FramelessWindowHint);
  // The main window has every box.
  ASSERT_TRUE(windows.count("MainForm"));
  const Qt::WindowFlags main = windows["MainForm"]->windowFlags();
  EXPECT_TRUE(main & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(main & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(main & Qt::WindowCloseButtonHint);
}

} // namespace pellix::test
