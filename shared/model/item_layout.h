#pragma once
// How an item text stands in the answer window: broken into display lines at
// the width of the wrapping box, at most three lines, each centred on x = 320,
// starting at its first top and sliding down 5 pixels a tick to its place.
// The window measures the text in its font; the placement is computed here.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

inline constexpr int kItemWrapWidth = 407; // the wrapping box's width in pixels
inline constexpr int kItemCentreX = 320;   // every line is centred on this x
inline constexpr int kItemLineCount = 3;   // further display lines are not shown
inline constexpr int kItemResetTop = 60;   // ResetItemLabelTops puts every line here
inline constexpr int kItemSlideStep = 5;   // pixels a line moves down per tick
inline constexpr int kItemSlideMs = 100;   // the slide timer's interval

// The width of a text in pixels, in the font the window shows it in.
using TextWidth = std::function<int(std::string_view)>;

// Breaks text into display lines at blanks, each as wide as fits width; a
// word wider than width alone is broken between characters. Blanks at a break
// are dropped. The empty text has no line.
std::vector<std::string> WrapText(std::string_view text, int width, const TextWidth& measure);

struct ItemLine {
  std::string text;
  int width = 0; // the line sizes itself to its text
  int left = kItemCentreX;
  int top = kItemResetTop;
};

// The three line labels of the item box.
class ItemLines {
public:
  // LayoutItemText: the first three display lines go to the labels, each
  // centred (its left is 320 minus half its width, halves to even), and the
  // labels in use get their first tops: 95 for one line, 80 and 80 for two,
  // 70, 70 and 70 for three. A label not in use keeps its top.
  void Layout(const std::vector<std::string>& displayLines, const TextWidth& measure);
  // ResetItemLabelTops: every label to top 60; the slide brings them down.
  void ResetTops();
  // One tick of the slide: each line in use above its place moves down 5
  // pixels, never past its place and never up. True when a line moved.
  bool Tick();
  // Whether a line in use is still above its place: the slide has work.
  bool Sliding() const;

  // 1 to 3, by the last label that holds text (one when all are empty).
  int LinesInUse() const;
  // The place a label slides to; its own top when the label is not in use.
  int FinalTop(int index) const;
  const std::array<ItemLine, kItemLineCount>& Lines() const { return lines_; }

private:
  std::array<ItemLine, kItemLineCount> lines_;
};

} // namespace pellix
