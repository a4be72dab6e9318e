#pragma once
// Helpers of the window tests: a control found by its object name, and the
// event loop run a little so that posted events arrive.

#include <QApplication>
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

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

} // namespace pellix::test
