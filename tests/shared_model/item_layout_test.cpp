/*
 * Tests word wrapping and the three-line item layout with its sliding animation, using a width of
 * one pixel per character so widths equal character counts. Layout sets each line's text, width,
 * left and first top. Tick moves lines down in steps, and ResetTops puts every top back at
 * kItemResetTop.
 */
#include "shared/model/item_layout.h"

#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

// One pixel a character keeps the widths readable.
const TextWidth kOnePixelPerChar = [](std::string_view text) { return static_cast<int>(CharCount(text)); };

// A run of width 'x' characters, which measures exactly width pixels.
std::string Line(int width) { return std::string(static_cast<std::size_t>(width), 'x'); }

// Words are joined while they fit, up to exactly the width. Blank runs collapse and the ends are
// trimmed. A word wider than the box is cut at the width, leaving the rest to start the next line.
// Empty text gives no lines.
TEST(WrapText, BreaksAtBlanksAsWideAsFits) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 10, {"aaa bbb", "ccc"}},
      {"aaaaa bbbb", 10, {"aaaaa bbbb"}}, // exactly the width still fits
      {"aaaaa bbbbb", 10, {"aaaaa", "bbbbb"}},
      {"  aaa   bbb  ", 20, {"aaa bbb"}},
      {"abcdefghijklmno xy", 10, {"abcdefghij", "klmno xy"}}, // a word wider than the box
      {"ááá ééé", 5, {"ááá", "ééé"}},                         // characters, not bytes
      {"", 10, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapText(c.text, c.width, kOnePixelPerChar), c.lines) << c.text;
}

// Further cases: width 100 gives 50 and a left of 270, and width 407 gives 203.5, which rounds to
// 204, for a left of 116.
TEST(ItemLines, LayoutCentresEveryLineOn320WithHalvesToEven) {
  struct Case {
    int width;
    int left;
  };
  // 320 - width / 2: 50.5 rounds to 50, 51.5 to 52, 0.5 to 0, 1.5 to 2.
  const Case cases[] = {{101, 270}, {103, 268}, {100, 270}, {1, 320}, {3, 318}, {407, 116}};
  for (const Case& c : cases) {
    ItemLines lines;
    lines.Layout({Line(c.width)}, kOnePixelPerChar);
    EXPECT_EQ(lines.Lines()[0].width, c.width);
    EXPECT_EQ(lines.Lines()[0].left, c.left) << c.width;
  }
}

// The first top is 95, 80 or 70 for one, two or three lines. Lines two and three start at the
// first line's top and slide later. A fourth line is dropped, and empty input still counts one
// line of empty text.
TEST(ItemLines, FirstTopsByLineCountAndAFourthLineDropped) {
  struct Case {
    std::vector<std::string> display;
    int used;
    std::array<int, 3> tops; // -1: the label keeps its top
  };
  const Case cases[] = {
      {{"a"}, 1, {95, -1, -1}},
      {{"a", "bb"}, 2, {80, 80, -1}},
      {{"a", "bb", "ccc"}, 3, {70, 70, 70}},
      {{"a", "bb", "ccc", "dddd"}, 3, {70, 70, 70}},
      {{}, 1, {95, -1, -1}},
  };
  for (const Case& c : cases) {
    ItemLines lines;
    lines.ResetTops();
    lines.Layout(c.display, kOnePixelPerChar);
    EXPECT_EQ(lines.LinesInUse(), c.used);
    for (std::size_t i = 0; i < 3; ++i) {
      const ItemLine& line = lines.Lines()[i];
      EXPECT_EQ(line.top, c.tops[i] < 0 ? kItemResetTop : c.tops[i]) << c.display.size() << " " << i;
      EXPECT_EQ(line.text, i < c.display.size() ? c.display[i] : "");
    }
  }
}

std::array<int, 3> Tops(const ItemLines& lines) {
  return {lines.Lines()[0].top, lines.Lines()[1].top, lines.Lines()[2].top};
}

// Ticks n times and checks that no line ever moves up.
void Tick(ItemLines& lines, int n) {
  for (int i = 0; i < n; ++i) {
    const auto before = Tops(lines);
    lines.Tick();
    const auto after = Tops(lines);
    for (std::size_t k = 0; k < 3; ++k)
      ASSERT_GE(after[k], before[k]);
  }
}

// Lines move 5 per tick. With two lines the second goes 80→100 in 4 ticks and stops at 105. The
// third line rides with the second, then goes on to 120. After a reset, one line climbs down from
// 60: 90 after 6 ticks, 95 after 7.
TEST(ItemLines, SlideUnfoldsTheLinesDownToTheirPlaces) {
  struct Case {
    std::vector<std::string> display;
    bool reset; // ResetItemLabelTops after the layout
    int ticks;
    std::array<int, 3> tops;
  };
  const Case cases[] = {
      {{"a"}, false, 5, {95, 60, 60}},
      {{"a", "b"}, false, 4, {80, 100, 60}},
      {{"a", "b"}, false, 5, {80, 105, 60}},
      {{"a", "b", "c"}, false, 5, {70, 95, 95}},
      {{"a", "b", "c"}, false, 10, {70, 95, 120}},
      {{"a", "b", "c"}, false, 30, {70, 95, 120}},
      {{"a"}, true, 6, {90, 60, 60}},
      {{"a"}, true, 7, {95, 60, 60}},
      {{"a", "b", "c"}, true, 2, {70, 70, 70}},
      {{"a", "b", "c"}, true, 12, {70, 95, 120}},
  };
  for (const Case& c : cases) {
    ItemLines lines;
    lines.ResetTops();
    lines.Layout(c.display, kOnePixelPerChar);
    if (c.reset)
      lines.ResetTops();
    Tick(lines, c.ticks);
    EXPECT_EQ(Tops(lines), c.tops) << c.display.size() << " lines, " << c.ticks << " ticks";
  }
}

// Layout places the first line at once; labels out of use keep their tops (the third stays at
// 120). Tick returns false once nothing is left to move.
TEST(ItemLines, ANewItemNeverMovesALineUpAndLabelsOutOfUseStayPut) {
  ItemLines lines;
  lines.Layout({"a", "b", "c"}, kOnePixelPerChar);
  Tick(lines, 10);
  ASSERT_EQ(Tops(lines), (std::array<int, 3>{70, 95, 120}));
  lines.Layout({"a"}, kOnePixelPerChar);
  EXPECT_FALSE(lines.Tick());
  EXPECT_EQ(Tops(lines), (std::array<int, 3>{95, 95, 120}));
  lines.Layout({"a", "b"}, kOnePixelPerChar);
  Tick(lines, 5);
  EXPECT_EQ(Tops(lines), (std::array<int, 3>{80, 105, 120}));
  EXPECT_FALSE(lines.Tick());
}

} // namespace
} // namespace pellix
