#pragma once
// Enter, Esc and the focus of a program's windows checked against what their
// descriptions give them: where the focus is when the window opens, which
// button Enter presses from there (the OK kind, the default button, or the
// button that has the focus), and whether Esc closes the window (the Cancel
// kind, or Esc named). A window whose description gives none of these has
// no row.

#include "platform/ui/form.h"
#include "tests/support/window_helpers.h"

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace pellix::test {

struct WindowKeys {
  const char* window;
  const char* focus = nullptr; // the focus when the window opens
  const char* enter = nullptr; // the button Enter presses from there
  bool escCloses = false;
};

inline ui::Form* TopLevelForm(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String(name))
      return qobject_cast<ui::Form*>(window);
  return nullptr;
}

// Shows each window, looks where the focus is, presses Enter there and sees
// which button it pressed; shows it again and presses Esc.
inline void ExpectWindowKeys(const std::vector<WindowKeys>& rows) {
  const auto open = [](ui::Form& form) {
    form.show();
    form.activateWindow();
    Settle();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form, 1000)) << form.objectName().toStdString();
  };
  const auto keyAtFocus = [](ui::Form& form, Qt::Key key) {
    QWidget* focus = form.focusWidget();
    QTest::keyClick(focus ? focus : &form, key);
    Settle();
  };
  for (const WindowKeys& row : rows) {
    SCOPED_TRACE(row.window);
    ui::Form* form = TopLevelForm(row.window);
    ASSERT_NE(form, nullptr);
    open(*form);
    if (row.focus) {
      EXPECT_EQ(form->focusWidget() ? form->focusWidget()->objectName() : QString(),
                QString::fromLatin1(row.focus));
    }
    if (row.enter) {
      QStringList pressed;
      std::vector<QMetaObject::Connection> spies;
      for (QPushButton* button : form->findChildren<QPushButton*>())
        spies.push_back(QObject::connect(button, &QPushButton::clicked,
                                         [&pressed, button] { pressed << button->objectName(); }));
      keyAtFocus(*form, Qt::Key_Return);
      for (const QMetaObject::Connection& spy : spies)
        QObject::disconnect(spy);
      EXPECT_EQ(pressed, QStringList(QString::fromLatin1(row.enter)));
    }
    if (row.escCloses) {
      if (!form->isVisible())
        open(*form);
      keyAtFocus(*form, Qt::Key_Escape);
      EXPECT_FALSE(form->isVisible());
    }
    form->CloseForm();
    Settle();
  }
}

} // namespace pellix::test
