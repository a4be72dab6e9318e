#pragma once
// Helpers of the window tests: a control found by its object name, the event
// loop run a little so that posted events arrive, and where a window stands.

#include "platform/ui/services.h"

#include <QApplication>
#include <QObject>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace pellix::test {

// The child of parent named name; a missing one fails the test (nullptr).
template <typename T> T* FindChild(const QObject& parent, const char* name) {
  T* found = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

inline void Settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

// The window's centre lies within a pixel of the centre of the screen (the
// installed services' screen size).
inline bool IsCentredOnScreen(const QWidget& window) {
  const QSize screen = ui::Services().ScreenSize();
  const QRect frame = window.frameGeometry();
  return std::abs(2 * frame.x() + frame.width() - screen.width()) <= 1 &&
         std::abs(2 * frame.y() + frame.height() - screen.height()) <= 1;
}

} // namespace pellix::test
