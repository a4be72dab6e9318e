// The toolkit's own texts come in Hungarian: the buttons of question boxes,
// input boxes and the save dialog, as the desktop services show them.

#include "platform/ui/services.h"
#include "tests/support/window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace pellix::ui {
namespace {

// The visible texts of the buttons of the modal window that comes up while
// ask runs; the window is then cancelled.
template <typename Ask> QStringList ButtonTextsOf(Ask ask) {
  QStringList texts;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    for (const QAbstractButton* button : modal->findChildren<QAbstractButton*>())
      if (button->isVisible() && !button->text().isEmpty())
        texts << button->text().remove(QLatin1Char('&'));
    static_cast<QDialog*>(modal)->reject();
  });
  ask();
  return texts;
}

TEST(ToolkitTexts, QuestionAndInputBoxesAndTheSaveDialogSpeakHungarian) {
  DesktopServices desktop;
  const QStringList question = ButtonTextsOf(
      [&] { desktop.MessageBox(nullptr, "Pellix", "Marad?", MsgButtons::YesNo, MsgIcon::Question); });
  EXPECT_TRUE(question.contains("Igen")) << question.join(", ").toStdString();
  EXPECT_TRUE(question.contains("Nem")) << question.join(", ").toStdString();

  const QStringList input =
      ButtonTextsOf([&] { desktop.InputBox(nullptr, "Értékpont bevitele", "Do", "0"); });
  EXPECT_TRUE(input.contains("OK")) << input.join(", ").toStdString();
  EXPECT_TRUE(input.contains("Mégse")) << input.join(", ").toStdString();
  EXPECT_FALSE(input.contains("Cancel"));

  const QStringList save =
      ButtonTextsOf([&] { desktop.SaveFileName(nullptr, "Kép", "/tmp", "*.bmp", "bmp"); });
  EXPECT_TRUE(save.contains("Mentés")) << save.join(", ").toStdString();
  EXPECT_TRUE(save.contains("Mégse")) << save.join(", ").toStdString();
}

TEST(ToolkitTexts, TheInputBoxIsWideEnoughForItsCaption) {
  const QString caption = QString::fromUtf8("Értékpont bevitele");
  int width = 0;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    width = modal->width();
    static_cast<QDialog*>(modal)->reject();
  });
  DesktopServices().InputBox(nullptr, caption, "Do", "0");
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(caption) + 100);
}

} // namespace
} // namespace pellix::ui
