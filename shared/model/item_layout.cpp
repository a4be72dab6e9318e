/*
 * Splits text into words and packs them into lines no wider than width by the caller's measure. It
 * then places up to three lines as labels that slide from first tops down to final tops. Layout
 * sets texts, widths, lefts and first tops. ResetTops and Tick move only the tops. LinesInUse,
 * judged by which labels hold text, picks the row of both top tables.
 */
#include "shared/model/item_layout.h"

#include "platform/text/rounding.h"
#include "platform/text/utf8.h"

#include <algorithm>

namespace pellix {
namespace {

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Runs of blanks act as one separator, and blanks at either end give no empty word. Only ' '
    // splits, so tabs stay inside words.
    const std::size_t start = text.find_first_not_of(' ', pos);
    if (start == std::string_view::npos)
      break;
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos)
      end = text.size();
    words.emplace_back(text.substr(start, end - start));
    pos = end;
  }
  return words;
}

// The longest run of whole characters from the start of word that fits width
// (at least one character, so that breaking always moves on).
std::size_t FittingPrefix(std::string_view word, int width, const TextWidth& measure) {
  std::size_t fits = 0;
  std::size_t pos = 0;
  while (pos < word.size()) {
    std::size_t next = pos;
    NextUtf8(word, next);
    // The fits > 0 test lets the first character through even when it alone is wider than width.
    if (fits > 0 && measure(word.substr(0, next)) > width)
      break;
    fits = next;
    pos = next;
  }
  return fits;
}

// The first tops of the labels in use, by the number of lines.
constexpr std::array<std::array<int, kItemLineCount>, kItemLineCount> kFirstTops = {{
    {95, 0, 0},
    {80, 80, 0},
    {70, 70, 70},
}};
// Row used-1 holds the places for that many lines. For example, two lines start at 80 and 80 and
// end at 80 and 105.
constexpr std::array<std::array<int, kItemLineCount>, kItemLineCount> kFinalTops = {{
    {95, 0, 0},
    {80, 105, 0},
    {70, 95, 120},
}};

} // namespace

std::vector<std::string> WrapText(std::string_view text, int width, const TextWidth& measure) {
  std::vector<std::string> lines;
  std::string current;
  for (std::string word : Words(text)) {
    if (!current.empty()) {
      const std::string joined = current + " " + word;
      if (measure(joined) <= width) {
        current = joined;
        continue;
      }
      lines.push_back(std::move(current));
      current.clear();
    }
    // Cuts off fitting prefixes until the rest fits. The break handles a prefix that covers the
    // whole word, as with one character wider than width, so the loop cannot spin.
    while (measure(word) > width) {
      const std::size_t cut = FittingPrefix(word, width, measure);
      if (cut >= word.size())
        break;
      lines.push_back(word.substr(0, cut));
      word.erase(0, cut);
    }
    // The remainder starts a new line, so the tail of a broken word can still be joined by the
    // words after it.
    current = std::move(word);
  }
  if (!current.empty())
    lines.push_back(std::move(current));
  return lines;
}

void ItemLines::Layout(const std::vector<std::string>& displayLines, const TextWidth& measure) {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    ItemLine& line = lines_[i];
    line.text = i < displayLines.size() ? displayLines[i] : std::string();
    line.width = line.text.empty() ? 0 : measure(line.text);
    // Example: a 201-pixel line gives 100.5, which rounds to 100, so left is 220. An empty label
    // has width 0 and left 320.
    line.left = kItemCentreX - static_cast<int>(RoundHalfEven(line.width / 2.0));
  }
  const int used = LinesInUse();
  for (int i = 0; i < used; ++i)
    lines_[static_cast<std::size_t>(i)].top =
        kFirstTops[static_cast<std::size_t>(used - 1)][static_cast<std::size_t>(i)];
}

void ItemLines::ResetTops() {
  for (ItemLine& line : lines_)
    line.top = kItemResetTop;
}

bool ItemLines::Tick() {
  bool moved = false;
  for (int i = 0; i < LinesInUse(); ++i) {
    ItemLine& line = lines_[static_cast<std::size_t>(i)];
    const int target = FinalTop(i);
    if (line.top < target) {
      line.top = std::min(line.top + kItemSlideStep, target);
      moved = true;
    }
  }
  return moved;
}

bool ItemLines::Sliding() const {
  for (int i = 0; i < LinesInUse(); ++i)
    if (lines_[static_cast<std::size_t>(i)].top < FinalTop(i))
      return true;
  return false;
}

int ItemLines::LinesInUse() const {
  if (!lines_[2].text.empty())
    return 3;
  if (!lines_[1].text.empty())
    return 2;
  return 1;
}

int ItemLines::FinalTop(int index) const {
  const int used = LinesInUse();
  if (index < 0 || index >= kItemLineCount)
    return 0;
  if (index >= used)
    return lines_[static_cast<std::size_t>(index)].top;
  return kFinalTops[static_cast<std::size_t>(used - 1)][static_cast<std::size_t>(index)];
}

} // namespace pellix
