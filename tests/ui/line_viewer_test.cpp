// The read-only view of many lines: selecting with the mouse and with shift
// and the keys, copying, the keys that scroll, the widest line drawn where
// the horizontal scroll bar ends, and what screen readers get.

#include "platform/ui/line_viewer.h"
#include "tests/support/fake_services.h"
#include "tests/support/window_helpers.h"

#include <QAccessible>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellix::ui {
namespace {

using test::Fakes;
using test::Settle;

class LineViewerTest : public ::testing::Test {
protected:
  LineViewerTest() {
    Fakes().Reset();
    for (int i = 0; i < 2000; ++i)
      lines.push_back("R" + std::to_string(100000 + i) + "\tÁrvíztűrő tükörfúrógép\t" +
                      std::to_string(i % 60));
    for (int field = 0; field < 40; ++field)
      lines[1500] += "WWW\t"; // the widest line, far down, with its tab stops
    lines[1500] += std::string(100, 'W') + " vég";
    viewer.resize(400, 300);
    viewer.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewer.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewer.SetLines(lines);
    viewer.show();
    Settle();
  }

  // The lines from..to joined as the clipboard gets them.
  QString Joined(int from, int to) const {
    QString text;
    for (int i = from; i <= to; ++i)
      text += QString::fromStdString(lines[static_cast<std::size_t>(i)]) + (i < to ? "\n" : "");
    return text;
  }
  void Mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewer.viewport()->mapToGlobal(at), Qt::LeftButton, held, modifiers);
    QApplication::sendEvent(viewer.viewport(), &event);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&viewer, key, modifiers); }
  QString Copied() {
    Fakes().clipboardText.clear();
    Key(Qt::Key_C, Qt::ControlModifier);
    return Fakes().clipboardText;
  }
  // A point in the first line's band, x pixels from the viewport's left edge.
  QPoint InFirstLine(int x) const { return QPoint(x, 4 + viewer.fontMetrics().lineSpacing() / 2); }
  QPoint InLine(int line, int x) const {
    return InFirstLine(x) + QPoint(0, line * viewer.fontMetrics().lineSpacing());
  }

  std::vector<std::string> lines;
  LineViewer viewer;
};

TEST_F(LineViewerTest, SelectsWithTheMouseAndTheKeysAndCopies) {
  const int pastEnd = viewer.viewport()->width() - 2; // beyond every line in sight but the widest
  EXPECT_EQ(Copied(), "");                            // nothing selected, nothing copied

  // Dragging from the start of the first line to past the end of the third.
  Mouse(QEvent::MouseButtonPress, InFirstLine(1));
  Mouse(QEvent::MouseMove, InLine(1, 100));
  Mouse(QEvent::MouseMove, InLine(2, pastEnd));
  Mouse(QEvent::MouseButtonRelease, InLine(2, pastEnd));
  EXPECT_EQ(Copied(), Joined(0, 2));
  // Shift and the keys move the selection's end: a line down, to the line's start, a character on.
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Copied(), Joined(0, 3));
  Key(Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(Copied(), Joined(0, 2) + "\n");
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Copied(), Joined(0, 2) + "\nR1");
  Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier); // back over the word
  EXPECT_EQ(Copied(), Joined(0, 2) + "\n");

  // Shift+click extends from where the selection began.
  Mouse(QEvent::MouseButtonPress, InLine(1, pastEnd));
  Mouse(QEvent::MouseButtonRelease, InLine(1, pastEnd));
  Mouse(QEvent::MouseButtonPress, InFirstLine(1), Qt::ShiftModifier);
  Mouse(QEvent::MouseButtonRelease, InFirstLine(1), Qt::ShiftModifier);
  EXPECT_EQ(Copied(), Joined(0, 1));

  // A double click takes the word: the accented one after the first tab stop.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, InLine(1, 84),
                          viewer.viewport()->mapToGlobal(InLine(1, 84)), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(viewer.viewport(), &doubleClick);
  EXPECT_EQ(Copied(), "Árvíztűrő");
  // A third click right after it: the line.
  Mouse(QEvent::MouseButtonPress, InLine(1, 84));
  Mouse(QEvent::MouseButtonRelease, InLine(1, 84));
  EXPECT_EQ(Copied(), Joined(1, 1));

  // Ctrl+A: the whole text, a line break after every line; a click clears it.
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Copied(), Joined(0, static_cast<int>(lines.size()) - 1) + "\n");
  Mouse(QEvent::MouseButtonPress, InFirstLine(1));
  Mouse(QEvent::MouseButtonRelease, InFirstLine(1));
  EXPECT_EQ(Copied(), "");
}

TEST_F(LineViewerTest, TheKeysScrollAndEscGoesToTheWindow) {
  QScrollBar* vertical = viewer.verticalScrollBar();
  QScrollBar* horizontal = viewer.horizontalScrollBar();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int line;
  } cases[] = {
      {Qt::Key_Down, {}, 1},
      {Qt::Key_PageDown, {}, 1 + vertical->pageStep()},
      {Qt::Key_Up, {}, vertical->pageStep()},
      {Qt::Key_PageUp, {}, 0},
      {Qt::Key_End, Qt::ControlModifier, vertical->maximum()},
      {Qt::Key_Home, Qt::ControlModifier, 0},
      {Qt::Key_End, {}, vertical->maximum()},
      {Qt::Key_Home, {}, 0},
      {Qt::Key_Space, {}, vertical->pageStep()},
  };
  for (const auto& c : cases) {
    Key(c.key, c.modifiers);
    EXPECT_EQ(vertical->value(), c.line) << c.key;
  }
  // The last line (and the empty one its line break opens) comes into sight at the end.
  EXPECT_EQ(vertical->maximum() + vertical->pageStep(), static_cast<int>(lines.size()) + 1);
  Key(Qt::Key_Right);
  EXPECT_GT(horizontal->value(), 0);
  Key(Qt::Key_Left);
  EXPECT_EQ(horizontal->value(), 0);

  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&viewer, &esc);
  EXPECT_FALSE(esc.isAccepted());
}

TEST_F(LineViewerTest, TheWidestLineEndsWhereTheScrollBarEnds) {
  // Laid out as a multi-line field lays it out: 4 pixels of margin, a tab stop every 80.
  QTextLayout layout(QString::fromStdString(lines[1500]), viewer.font());
  QTextOption option;
  option.setTabStopDistance(80);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setPosition(QPointF(4, 0));
  layout.endLayout();
  const double width = 4 + line.naturalTextWidth() + 4;
  EXPECT_NEAR(viewer.horizontalScrollBar()->maximum() + viewer.viewport()->width(), width, 2);

  // Scrolled to its end, the line's last letters are drawn at the right edge.
  viewer.verticalScrollBar()->setValue(1500);
  viewer.horizontalScrollBar()->setValue(viewer.horizontalScrollBar()->maximum());
  Settle();
  const QImage image = viewer.viewport()->grab().toImage();
  const QColor base = viewer.palette().color(QPalette::Base);
  const auto inked = [&](int from, int to) {
    int count = 0;
    for (int x = from; x < to; ++x)
      for (int y = 4; y < 4 + viewer.fontMetrics().lineSpacing(); ++y)
        count += image.pixelColor(x, y) != base;
    return count;
  };
  const int end = image.width() - 4; // the right margin
  EXPECT_GT(inked(end - viewer.fontMetrics().horizontalAdvance("vég"), end), 0);
  EXPECT_EQ(inked(end, image.width()), 0);
}

// A statistics file of one examinee a line, fields in columns: half a million
// fields make a line 40 million pixels wide, beyond an int in 64ths of a pixel.
TEST(LineViewerLongLineTest, AHalfMillionFieldLineScrollsToItsEnd) {
  Fakes().Reset();
  constexpr int kFields = 500000;
  std::string wide;
  wide.reserve(kFields * 3 + 8);
  for (int field = 0; field < kFields; ++field)
    wide += std::to_string(field % 100) + '\t';
  wide += "vég";
  LineViewer viewer;
  viewer.resize(400, 300);
  viewer.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewer.SetLines({"N\tk", wide, "utolsó"});
  viewer.show();
  Settle();

  // The fields end at the tab stops, 80 pixels apart; then the last one and the margin.
  const int content = kFields * 80 + viewer.fontMetrics().horizontalAdvance("vég") + 4;
  QScrollBar* horizontal = viewer.horizontalScrollBar();
  EXPECT_NEAR(horizontal->maximum() + horizontal->pageStep(), content, 2);

  // The end of the long line brings its last field into sight at the right edge.
  viewer.Select(LineViewer::Position{1, 0}, LineViewer::Position{1, 0});
  QTest::keyClick(&viewer, Qt::Key_End, Qt::ShiftModifier);
  Settle();
  EXPECT_GE(horizontal->value(), horizontal->maximum() - 1);
  const int length = static_cast<int>(QString::fromStdString(wide).size());
  EXPECT_EQ(viewer.Cursor(), (LineViewer::Position{1, length}));
  const QImage image = viewer.viewport()->grab().toImage();
  const QColor base = viewer.palette().color(QPalette::Base);
  const QColor highlight = viewer.palette().color(QPalette::Highlight);
  const int top = 4 + viewer.fontMetrics().lineSpacing(); // the second line's band
  int inked = 0;
  for (int x = image.width() - 4 - viewer.fontMetrics().horizontalAdvance("vég"); x < image.width() - 4; ++x)
    for (int y = top; y < top + viewer.fontMetrics().lineSpacing(); ++y)
      inked += image.pixelColor(x, y) != base && image.pixelColor(x, y) != highlight;
  EXPECT_GT(inked, 0);
  // The characters there are the last field's, as a screen reader or a click finds them.
  const QRect last = viewer.CharacterRect(LineViewer::Position{1, length - 1});
  EXPECT_TRUE(viewer.viewport()->rect().contains(last.center()));
  EXPECT_EQ(viewer.PositionAt(last.topLeft() + QPoint(1, 1)), (LineViewer::Position{1, length - 1}));
}

TEST_F(LineViewerTest, ScreenReadersReadTheTextAndMoveTheSelection) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&viewer);
  ASSERT_NE(accessible, nullptr);
  QAccessibleTextInterface* text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(accessible->state().readOnly);
  EXPECT_EQ(text->characterCount(), (Joined(0, static_cast<int>(lines.size()) - 1) + "\n").size());

  const int second = static_cast<int>(Joined(0, 0).size()) + 1; // where the second line starts
  EXPECT_EQ(text->text(second, second + 7), "R100001");
  int start = 0;
  int end = 0;
  EXPECT_EQ(text->textAtOffset(second + 3, QAccessible::LineBoundary, &start, &end), Joined(1, 1) + "\n");
  EXPECT_EQ(start, second);

  text->setSelection(0, second, second + 7);
  EXPECT_EQ(Copied(), "R100001");
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(second, second + 7));
  // The character drawn at a point is the one at its offset: the letter after the tab.
  EXPECT_EQ(text->offsetAtPoint(text->characterRect(second + 8).topLeft() + QPoint(1, 1)), second + 8);
}

} // namespace
} // namespace pellix::ui
