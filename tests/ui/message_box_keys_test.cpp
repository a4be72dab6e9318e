// Enter and Esc in the desktop's question boxes: Enter gives the default
// button, which is No where giving something up is asked.

#include "platform/ui/services.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace pellix::ui {
namespace {

MsgResult PressIn(MsgButtons buttons, Qt::Key key) {
  QTimer::singleShot(0, [key] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    QTest::keyClick(modal, key);
  });
  return DesktopServices().MessageBox(nullptr, "Pellix", "Kilép?", buttons, MsgIcon::Warning);
}

TEST(MessageBoxKeys, EnterGivesTheDefaultButtonAndEscCancelsOrSaysNo) {
  struct Case {
    MsgButtons buttons;
    Qt::Key key;
    MsgResult result;
  };
  const Case cases[] = {
      {MsgButtons::YesNoDefaultNo, Qt::Key_Return, MsgResult::No},
      {MsgButtons::YesNoDefaultNo, Qt::Key_Escape, MsgResult::No},
      {MsgButtons::YesNo, Qt::Key_Return, MsgResult::Yes},
      {MsgButtons::YesNoCancel, Qt::Key_Return, MsgResult::Yes},
      {MsgButtons::YesNoCancel, Qt::Key_Escape, MsgResult::Cancel},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PressIn(c.buttons, c.key), c.result)
        << static_cast<int>(c.buttons) << " " << static_cast<int>(c.key);
}

} // namespace
} // namespace pellix::ui
