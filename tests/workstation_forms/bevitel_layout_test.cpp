// The item text in the answer window: wrapped at 407 pixels in the window's
// font, at most three lines centred on x = 320, sliding down to their places.

#include "platform/text/rounding.h"
#include "shared/model/item_texts.h"
#include "tests/workstation_forms/answer_entry_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace pellix::test {
namespace {

class ItemText : public AnswerEntryTest {
protected:
  std::array<QLabel*, 3> labels{Find<QLabel>("Label1"), Find<QLabel>("Label2"), Find<QLabel>("Label3")};

  int LinesShown() const {
    int n = 0;
    for (const QLabel* label : labels)
      n += label->text().isEmpty() ? 0 : 1;
    return n;
  }
  std::array<int, 3> Tops() const { return {labels[0]->y(), labels[1]->y(), labels[2]->y()}; }
  void Tick(int n) {
    auto* timer = Find<QTimer>("Timer1");
    EXPECT_EQ(timer->interval(), 100);
    for (int i = 0; i < n; ++i)
      QMetaObject::invokeMethod(timer, "timeout");
  }
  // The first item of the test whose text takes the given number of lines.
  int ItemWithLines(int lines) {
    for (int item = 1; item <= kItemCount; ++item) {
      session.CurrentItem = item;
      window().ShowCurrentItem();
      if (LinesShown() == lines)
        return item;
    }
    ADD_FAILURE() << "no item of " << lines << " lines";
    return 1;
  }
};

TEST_F(ItemText, EveryItemFitsThreeCentredLinesOfAtMost407Pixels) {
  for (int item = 1; item <= kItemCount; ++item) {
    session.CurrentItem = item;
    window().ShowCurrentItem();
    QStringList shown;
    for (const QLabel* label : labels) {
      if (label->text().isEmpty())
        continue;
      shown << label->text();
      const int width = label->fontMetrics().horizontalAdvance(label->text());
      EXPECT_EQ(label->width(), width) << item;
      EXPECT_LE(width, 407) << item;
      EXPECT_EQ(label->x(), 320 - RoundHalfEven(width / 2.0)) << item;
    }
    EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(), std::string(pellix::ItemText(item))) << item;
  }
}

TEST_F(ItemText, LinesStartAtTheirFirstTopsAndSlideDownWithinASecond) {
  struct Case {
    int lines;
    std::array<int, 3> first;  // -1: a label not in use, left where it was
    std::array<int, 3> after5; // ticks
    std::array<int, 3> after10;
  };
  const Case cases[] = {
      {1, {95, -1, -1}, {95, -1, -1}, {95, -1, -1}},
      {2, {80, 80, -1}, {80, 105, -1}, {80, 105, -1}},
      {3, {70, 70, 70}, {70, 95, 95}, {70, 95, 120}},
  };
  for (const Case& c : cases) {
    const int item = ItemWithLines(c.lines);
    window().ResetItemLabelTops();
    window().ShowCurrentItem();
    const auto check = [&](const std::array<int, 3>& expected, const char* when) {
      for (std::size_t i = 0; i < 3; ++i) {
        if (expected[i] >= 0) {
          EXPECT_EQ(Tops()[i], expected[i]) << "item " << item << " line " << i + 1 << " " << when;
        }
      }
    };
    check(c.first, "at first");
    Tick(5);
    check(c.after5, "after 5 ticks");
    Tick(5);
    check(c.after10, "after 10 ticks");
  }
}

TEST_F(ItemText, ResetItemLabelTopsLetsTheLinesSlideDownFrom60) {
  ItemWithLines(3);
  Tick(10);
  window().ResetItemLabelTops();
  EXPECT_EQ(Tops(), (std::array<int, 3>{60, 60, 60}));
  Tick(2);
  EXPECT_EQ(Tops(), (std::array<int, 3>{70, 70, 70}));
  Tick(10);
  EXPECT_EQ(Tops(), (std::array<int, 3>{70, 95, 120}));
}

// The slide wakes the program only while lines move on screen; what it would
// have done while the window was hidden is done when the window comes back.
TEST_F(ItemText, TheSlideTimerRunsOnlyWhileShownLinesSlideAndAHiddenSlideGoesOnWhenShown) {
  auto* timer = Find<QTimer>("Timer1");
  ItemWithLines(3);
  window().ResetItemLabelTops();
  EXPECT_FALSE(timer->isActive()); // hidden
  QTest::qWait(250);               // two ticks' time and more
  window().show();
  QApplication::processEvents();
  EXPECT_GE(Tops()[2], 70); // slid on meanwhile
  EXPECT_TRUE(timer->isActive());
  Tick(12);
  EXPECT_EQ(Tops(), (std::array<int, 3>{70, 95, 120}));
  QApplication::processEvents();
  EXPECT_FALSE(timer->isActive()); // at their places
  window().ResetItemLabelTops();
  EXPECT_TRUE(timer->isActive());
  window().hide();
  EXPECT_FALSE(timer->isActive());
}

TEST_F(ItemText, AFourthLineIsNotShown) {
  QString text;
  for (int i = 0; i < 60; ++i)
    text += QStringLiteral("szó%1 ").arg(i);
  window().LayoutItemText(text);
  EXPECT_EQ(LinesShown(), 3);
  const QString shown = labels[0]->text() + ' ' + labels[1]->text() + ' ' + labels[2]->text();
  EXPECT_TRUE(text.startsWith(shown));
  EXPECT_LT(shown.size() + 10, text.size());
}

} // namespace
} // namespace pellix::test
