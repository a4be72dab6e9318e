// The toolkit's own texts come in Hungarian: the buttons of question boxes,
// input boxes and the save dialog, as the desktop services show them, and
// what the widgets take from the locale: the calendar's month and day names,
// the file dialog's types, sizes and dates.

#include "platform/ui/services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <utime.h>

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

TEST(ToolkitTexts, TheCalendarNamesMonthsAndDaysInHungarian) {
  QCalendarWidget calendar;
  calendar.setSelectedDate(QDate(2026, 12, 17));
  calendar.show();
  EXPECT_EQ(calendar.findChild<QToolButton*>("qt_calendar_monthbutton")->text(), "december");
  const QAbstractItemModel* days = calendar.findChild<QTableView*>("qt_calendar_calendarview")->model();
  QStringList header;
  for (int column = 0; column < days->columnCount(); ++column)
    if (const QString day = days->index(0, column).data().toString(); !day.isEmpty())
      header << day;
  EXPECT_EQ(header.join(' '), QString::fromUtf8("H K Sze Cs P Szo V"));
}

// The rows of the file dialog that comes up while ask runs, once it has
// listed the folder: each row's name, size, type and date as shown.
template <typename Ask> std::map<QString, QStringList> FileRowsOf(Ask ask) {
  std::map<QString, QStringList> rows;
  QTimer::singleShot(0, [&] {
    auto* dialog = static_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const auto* view = dialog->findChild<QTreeView*>("treeView");
    const QAbstractItemModel* model = view->model();
    // The folder is read in the background.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == 2; }, 5000));
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
      QStringList shown;
      for (int column = 1; column < 4; ++column)
        shown << model->index(row, column, view->rootIndex()).data().toString();
      rows[model->index(row, 0, view->rootIndex()).data().toString()] = shown;
    }
    dialog->reject();
  });
  ask();
  return rows;
}

TEST(ToolkitTexts, TheFileDialogsShowTypesSizesAndDatesInHungarian) {
  test::TempFolder folder;
  folder.MakeFolder("mappa");
  folder.Write("kep.bmp", std::string(2048, 'x'));
  const QDateTime when(QDate(2026, 12, 17), QTime(15, 4));
  for (const char* name : {"mappa", "kep.bmp"}) {
    const auto seconds = static_cast<time_t>(when.toSecsSinceEpoch());
    const utimbuf times{seconds, seconds};
    ASSERT_EQ(utime((folder / name).c_str(), &times), 0) << name;
  }
  const QString path = QString::fromStdString(folder.path());
  DesktopServices desktop;
  for (const bool save : {false, true}) {
    const auto rows = FileRowsOf([&] {
      if (save)
        desktop.SaveFileName(nullptr, "Kép", path, "*.bmp", "bmp");
      else
        desktop.OpenFileName(nullptr, "Kép", path, "*.bmp");
    });
    ASSERT_EQ(rows.size(), 2u) << save;
    EXPECT_EQ(rows.at("mappa"), (QStringList{"", "Mappa", "2026. 12. 17. 15:04"})) << save;
    EXPECT_EQ(rows.at("kep.bmp")[0], "2,00 KiB") << save;
    EXPECT_EQ(rows.at("kep.bmp")[2], "2026. 12. 17. 15:04") << save;
  }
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
