// What one answer key draws in the answer window: the rows of the answer list
// and the markers that changed, and a picture equal to the window drawn whole.

#include "tests/workstation_forms/answer_entry_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

#include <map>
#include <utility>

namespace pellix::test {
namespace {

// The region each widget of the window was drawn in, by objectName.
class PaintLog : public QObject {
public:
  explicit PaintLog(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>())
      w->installEventFilter(this);
  }
  std::map<QObject*, QRegion> painted;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted[watched] += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

using AnswerPaint = AnswerEntryTest;

TEST_F(AnswerPaint, AKeyDrawsTheChangedRowsAndMarkersOnlyAndLeavesTheWholeWindowsPicture) {
  Open(true);
  QListWidget* list = AnswerList();
  // At the list's top, and where the next row scrolls the list (drawn whole).
  for (const auto& [item, rowsOnly] : {std::pair{5, true}, std::pair{120, false}}) {
    session.CurrentItem = item;
    window().ShowCurrentItem();
    QTest::qWait(1200); // the item lines have slid to their places
    const QRect answered = list->visualRect(list->model()->index(item - 1, 0));
    PaintLog log(window());
    Type(Qt::Key_Left); // "igaz"
    QTest::qWait(50);   // the window's next frame
    ASSERT_EQ(session.CurrentItem, item + 1);
    const QRect next = list->visualRect(list->model()->index(item, 0));
    if (rowsOnly) {
      EXPECT_TRUE((answered | next).contains(log.painted[list->viewport()].boundingRect()))
          << item << ": the list was drawn beyond the answered and the next row";
    }
    // The unanswered next item leaves "nem igaz"'s marker as it was.
    EXPECT_FALSE(log.painted.count(Find<QWidget>("Shape4"))) << item;

    const QImage shown = window().screen()->grabWindow(window().winId()).toImage();
    const QImage whole = window().grab().toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32))
        << item;
  }
}

} // namespace
} // namespace pellix::test
