/*
 * A read-only, scrollable view of UTF-8 lines with a keyboard and mouse selection. Lines are
 * stored as std::string and converted to QString when needed; a Position is a line and a UTF-16
 * column, which Clamped brings into range. Widths are counted in 64ths of a pixel: MeasureFont
 * fills the glyph caches, WidthOf measures every line once to size the horizontal scroll range,
 * and RowOf gives one line's column boundaries for drawing, hit-testing and caret moves. anchor_
 * and cursor_ hold the selection, and every change of it goes through SelectionChanged.
 * lineStarts_ is a lazily built table of character offsets, used for accessibility.
 */
#include "platform/ui/line_viewer.h"

#include "platform/text/utf8.h"
#include "platform/ui/line_viewer_accessible.h"
#include "platform/ui/services.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace pellix::ui {
namespace {

// The margin around the text, the distance of the tab stops and the step of
// the horizontal scroll bar of a multi-line edit field.
constexpr int kMargin = 4;
// In pixels: a tab goes to the next multiple of 80 pixels from the left edge of the content.
constexpr int kTabStop = 80;
constexpr int kHorizontalStep = 20;
// The interval of the timer that keeps extending a drag selection while the mouse is held outside
// the viewport.
constexpr int kAutoScrollMs = 50;

// Widths are counted in 64ths of a pixel, as the toolkit lays out text: whole
// numbers add up exactly and quickly, and the tab stops fall where its own do.
constexpr int kUnit = 64;
// For example, an advance of 7.5 pixels is 480 units.
int ToUnits(qreal pixels) { return qRound(pixels * kUnit); } // a character's advance
qint64 XToUnits(qreal pixels) { return qRound64(pixels * kUnit); }
qreal ToPixels(qint64 units) { return static_cast<qreal>(units) / kUnit; }
// Whole pixels as an int, the type of a scroll bar's value and of a widget's
// coordinates; a place beyond its range is out of sight anyway.
int ToInt(qint64 pixels) {
  // Clamped to the int range before narrowing, so a huge width cannot wrap around to a negative
  // value.
  return static_cast<int>(
      std::clamp<qint64>(pixels, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool IsWordChar(QChar ch) { return ch.isLetterOrNumber() || ch == QLatin1Char('_'); }

// The code point at column i of text and the number of UTF-16 units it takes.
std::pair<char32_t, int> CharAt(const QString& text, int i) {
  // An unpaired surrogate counts as one column on its own.
  const QChar ch = text[i];
  if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
    return {QChar::surrogateToUcs4(ch, text[i + 1]), 2};
  return {ch.unicode(), 1};
}

// The column whose boundary lies nearest to x.
int ColumnAt(const std::vector<qint64>& bounds, qint64 x) {
  // bounds has one more entry than the line has columns. A point goes to the column whose left
  // boundary is nearest: with bounds {256, 768, 1280}, x = 600 gives 1200 < 1024 false, then 1200
  // < 2048 true, so column 1. A point past every midpoint gives the line's length.
  const int length = static_cast<int>(bounds.size()) - 1;
  for (int column = 0; column < length; ++column)
    if (2 * x < bounds[column] + bounds[column + 1])
      return column;
  return length;
}

} // namespace

LineViewer::LineViewer(QWidget* parent) : QAbstractScrollArea(parent) {
  InstallLineViewerAccessibility();
  setFocusPolicy(Qt::StrongFocus);
#ifndef QT_NO_CURSOR
  viewport()->setCursor(Qt::IBeamCursor);
#endif
  horizontalScrollBar()->setSingleStep(kHorizontalStep);
  // The vertical scroll bar counts lines, so one step is one line.
  verticalScrollBar()->setSingleStep(1);
  MeasureFont();
  MeasureWidth();
  UpdateScrollBars();
}

void LineViewer::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // The offset table is rebuilt on the next use; the selection goes back to the start and the view
  // to the top-left.
  lineStarts_.clear();
  anchor_ = cursor_ = Position{};
  selecting_ = false;
  autoScroll_.stop();
  MeasureWidth();
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

void LineViewer::SelectAll() {
  anchor_ = Position{};
  cursor_ = Position{LineCount() - 1, 0};
  SelectionChanged();
  ShareSelection();
}

void LineViewer::ClearSelection() {
  anchor_ = cursor_;
  SelectionChanged();
}

QString LineViewer::SelectedText() const {
  // The anchor can lie after the cursor, so the two are ordered first.
  const auto [from, to] = std::minmax(anchor_, cursor_);
  return TextBetween(from, to);
}

void LineViewer::Select(Position anchor, Position cursor) {
  // Both ends are clamped, so a caller may pass positions beyond the text.
  anchor_ = Clamped(anchor);
  cursor_ = Clamped(cursor);
  EnsureVisible(cursor_);
  SelectionChanged();
  ShareSelection();
}

QString LineViewer::TextBetween(Position from, Position to) const {
  // Lines are joined with '\n'. With lines "abcd" and "efgh", from {0,2} to {1,3} gives "cd\nefg".
  std::tie(from, to) = std::minmax(Clamped(from), Clamped(to));
  QString text;
  for (int line = from.line; line <= to.line; ++line) {
    const QString whole = LineText(line);
    const int start = line == from.line ? from.column : 0;
    const int end = line == to.line ? to.column : static_cast<int>(whole.size());
    text += QStringView(whole).mid(start, end - start);
    if (line < to.line)
      text += QLatin1Char('\n');
  }
  return text;
}

void LineViewer::Copy() const {
  // Without a selection the clipboard is left unchanged.
  if (HasSelection())
    Services().SetClipboardText(SelectedText());
}

LineViewer::Position LineViewer::Clamped(Position position) const {
  // The line is clamped into 0..LineCount()-1 and the column into 0..the UTF-16 length of that
  // line.
  position.line = std::clamp(position.line, 0, LineCount() - 1);
  position.column = std::clamp(position.column, 0, static_cast<int>(LineText(position.line).size()));
  return position;
}

const std::vector<int>& LineViewer::LineStarts() const {
  // Offsets are in UTF-16 units, with one extra unit for the break after each line: lines "ab" and
  // "cde" give {0, 3, 7}. The last entry is the total character count.
  if (lineStarts_.empty()) {
    lineStarts_.reserve(lines_.size() + 1);
    int start = 0;
    lineStarts_.push_back(start);
    for (const std::string& line : lines_) {
      start += static_cast<int>(QString::fromStdString(line).size()) + 1;
      lineStarts_.push_back(start);
    }
  }
  return lineStarts_;
}

int LineViewer::CharacterCount() const { return LineStarts().back(); }

int LineViewer::OffsetOf(Position position) const {
  position = Clamped(position);
  return LineStarts()[static_cast<std::size_t>(position.line)] + position.column;
}

LineViewer::Position LineViewer::PositionOf(int offset) const {
  const std::vector<int>& starts = LineStarts();
  offset = std::clamp(offset, 0, starts.back());
  const int line =
      static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
  return Clamped(Position{line, offset - starts[static_cast<std::size_t>(line)]});
}

QRect LineViewer::CharacterRect(Position position) const {
  position = Clamped(position);
  const Row row = RowOf(position.line);
  const auto column = static_cast<std::size_t>(position.column);
  // Pixel edges of the column in viewport coordinates. At the end of the line there is no next
  // boundary, so the rectangle takes the width of a space; its width is at least 1 pixel.
  const qint64 left = row.x[column] / kUnit - horizontalScrollBar()->value();
  const qint64 right = (column + 1 < row.x.size() ? row.x[column + 1] : row.x[column] + spaceWidth_) / kUnit -
                       horizontalScrollBar()->value();
  return QRect(ToInt(left), static_cast<int>(TopOf(position.line)), ToInt(std::max<qint64>(1, right - left)),
               lineHeight_);
}

// Units rounded up to whole pixels, plus the right margin: widest_ 6500 gives (6500 + 63) / 64 =
// 102, then 106.
int LineViewer::ContentWidth() const { return ToInt((widest_ + kUnit - 1) / kUnit + kMargin); }

QString LineViewer::LineText(int line) const {
  // A line beyond the stored ones reads as empty.
  return line < static_cast<int>(lines_.size())
             ? QString::fromStdString(lines_[static_cast<std::size_t>(line)])
             : QString();
}

// --- Measuring -----------------------------------------------------------------

void LineViewer::MeasureFont() {
  // Advances depend on the font, so both caches are emptied. The ASCII range is measured at once
  // because WidthOf reads common_ directly, without GlyphOf.
  const QFont font = this->font();
  face_ = QRawFont::fromFont(font);
  common_.fill(Glyph{});
  others_.clear();
  for (char32_t ch = 0; ch < 0x80; ++ch)
    GlyphOf(ch); // measured at once: WidthOf reads them straight from the table
  const QFontMetricsF metrics(font);
  lineHeight_ = std::max(1, QFontMetrics(font).lineSpacing());
  baseline_ = std::max<qreal>(0, metrics.leading()) + metrics.ascent();
  // The width drawn for a selected line break and used for the caret rectangle at the end of a
  // line.
  spaceWidth_ = GlyphOf(' ').advance;
}

LineViewer::Glyph LineViewer::Measure(char32_t ch) const {
  // Tabs, control characters and format characters are invisible with zero width; a tab's width
  // comes from NextTabStop instead.
  const QChar::Category category = QChar::category(ch);
  if (ch == '\t' || category == QChar::Other_Control || category == QChar::Other_Format)
    return Glyph{0, 0, Glyph::Invisible};
  const QString text = QString::fromUcs4(&ch, 1);
  const QList<quint32> indexes = face_.isValid() ? face_.glyphIndexesForString(text) : QList<quint32>();
  // Glyph index 0 is the font's missing glyph. A character that the face has is drawn from a glyph
  // run; any other character is drawn with drawText as a Fallback, sized by QFontMetricsF, which
  // can pick another font.
  if (indexes.size() == 1 && indexes[0] != 0)
    return Glyph{indexes[0], ToUnits(face_.advancesForGlyphIndexes(indexes).value(0).x()), Glyph::Face};
  return Glyph{0, ToUnits(QFontMetricsF(font()).horizontalAdvance(text)), Glyph::Fallback};
}

const LineViewer::Glyph& LineViewer::GlyphOf(char32_t ch) const {
  // The common_ table is filled on demand; a code point outside it is cached in others_.
  if (ch < common_.size()) {
    Glyph& glyph = common_[ch];
    if (glyph.kind == Glyph::Unknown)
      glyph = Measure(ch);
    return glyph;
  }
  // Invalid or out-of-range code points all share the entry of U+FFFD.
  if (ch == kInvalidChar || ch > 0x10FFFF)
    ch = QChar::ReplacementCharacter;
  auto found = others_.find(ch);
  if (found == others_.end())
    found = others_.insert(ch, Measure(ch));
  return *found;
}

// The stop is always strictly right of x: x = 256 units (4 px) gives 5120 (80 px), and x = 5120
// gives 10240.
qint64 LineViewer::NextTabStop(qint64 x) { return (x / (kTabStop * kUnit) + 1) * (kTabStop * kUnit); }

// The same walk as RowOf, over the bytes: no line is converted to be measured.
qint64 LineViewer::WidthOf(std::string_view utf8) const {
  // Bytes below 0x80 are read from common_; other bytes are decoded by NextUtf8, which moves pos
  // on. The result must equal RowOf's last boundary for the same line, or the scroll range would
  // not fit the drawn text.
  qint64 x = kMargin * kUnit;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[pos]);
    if (byte < 0x80) {
      ++pos;
      x = byte == '\t' ? NextTabStop(x) : x + common_[byte].advance;
    } else {
      x += GlyphOf(NextUtf8(utf8, pos)).advance;
    }
  }
  return x;
}

LineViewer::Row LineViewer::RowOf(int line) const {
  Row row{LineText(line), {}};
  const int length = static_cast<int>(row.text.size());
  // x[i] is the left edge of column i, and x[length] is the end of the line.
  row.x.resize(static_cast<std::size_t>(length) + 1);
  qint64 x = kMargin * kUnit;
  row.x[0] = x;
  for (int i = 0; i < length;) {
    const auto [ch, units] = CharAt(row.text, i);
    // Inside a surrogate pair, the low surrogate's column gets the same boundary as the high one,
    // so a column between the two maps to the character's left edge.
    if (units == 2)
      row.x[static_cast<std::size_t>(i) + 1] = x;
    x = ch == '\t' ? NextTabStop(x) : x + GlyphOf(ch).advance;
    i += units;
    row.x[static_cast<std::size_t>(i)] = x;
  }
  return row;
}

void LineViewer::MeasureWidth() {
  // Starts at the margin, so an empty document still has the margin's width.
  widest_ = kMargin * kUnit;
  for (const std::string& line : lines_)
    widest_ = std::max(widest_, WidthOf(line));
}

// --- Scrolling -------------------------------------------------------------------

int LineViewer::FullyVisibleLines() const {
  // At least 1: a viewport 404 pixels high with 20-pixel lines holds (404 - 4) / 20 = 20 lines.
  return std::max(1, (viewport()->height() - kMargin) / lineHeight_);
}

qreal LineViewer::TopOf(int line) const {
  // The vertical value is the first line shown; lines above it get a negative top.
  return kMargin + (line - verticalScrollBar()->value()) * lineHeight_;
}

void LineViewer::UpdateScrollBars() {
  const int visible = FullyVisibleLines();
  // The range ends where the last line sits at the bottom of a full page.
  verticalScrollBar()->setRange(0, std::max(0, LineCount() - visible));
  verticalScrollBar()->setPageStep(visible);
  const int width = viewport()->width();
  // The horizontal scroll bar counts pixels, unlike the vertical one.
  horizontalScrollBar()->setRange(0, std::max(0, ContentWidth() - width));
  horizontalScrollBar()->setPageStep(width);
}

void LineViewer::EnsureVisible(Position position) {
  QScrollBar* vertical = verticalScrollBar();
  const int visible = FullyVisibleLines();
  // Scrolls only as far as needed; horizontally a margin is kept on either side of the caret.
  if (position.line < vertical->value())
    vertical->setValue(position.line);
  else if (position.line >= vertical->value() + visible)
    vertical->setValue(position.line - visible + 1);
  QScrollBar* horizontal = horizontalScrollBar();
  const Row row = RowOf(position.line);
  const qint64 x = row.x[static_cast<std::size_t>(position.column)] / kUnit;
  const int width = viewport()->width();
  if (x - kMargin < horizontal->value())
    horizontal->setValue(ToInt(x - kMargin));
  else if (x + kMargin > qint64{horizontal->value()} + width)
    horizontal->setValue(ToInt(x + kMargin - width));
}

// Drawing reads the scroll bar values directly, so the whole viewport is repainted rather than
// shifted.
void LineViewer::scrollContentsBy(int, int) { viewport()->update(); }

void LineViewer::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void LineViewer::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    MeasureFont();
    MeasureWidth();
    UpdateScrollBars();
    viewport()->update();
  }
}

// --- Drawing ---------------------------------------------------------------------

void LineViewer::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const int height = viewport()->height();
  // Lines are drawn from the first shown one until a top falls below the viewport, so a partly
  // visible last line is still drawn.
  for (int line = verticalScrollBar()->value(); line < LineCount(); ++line) {
    const qreal top = TopOf(line);
    if (top >= height)
      break;
    DrawRow(painter, line, top);
  }
}

void LineViewer::DrawRow(QPainter& painter, int line, qreal top) const {
  const Row row = RowOf(line);
  const int length = static_cast<int>(row.text.size());
  const qreal dx = -horizontalScrollBar()->value();
  const qreal baseline = top + baseline_;

  // The selected columns, and whether the selection goes on past the line's end.
  int selectedFrom = 0;
  int selectedTo = 0;
  bool selectedBreak = false;
  // A selected line break widens the highlight by one space width, so a selection that ends at a
  // line's end looks different from one that runs on into the next line.
  const auto [from, to] = std::minmax(anchor_, cursor_);
  if (from != to && line >= from.line && line <= to.line) {
    selectedFrom = line == from.line ? from.column : 0;
    selectedTo = line == to.line ? to.column : length;
    selectedBreak = line < to.line;
    const qreal left = ToPixels(row.x[static_cast<std::size_t>(selectedFrom)]) + dx;
    const qreal right =
        ToPixels(row.x[static_cast<std::size_t>(selectedTo)] + (selectedBreak ? spaceWidth_ : 0)) + dx;
    if (right > left)
      painter.fillRect(QRectF(left, top, right - left, lineHeight_), palette().brush(QPalette::Highlight));
  }

  // Index 0 holds normal text and index 1 selected text. Glyphs of the face are collected into one
  // glyph run per colour; fallback characters are drawn one by one.
  const QColor colors[2] = {palette().color(QPalette::Text), palette().color(QPalette::HighlightedText)};
  QList<quint32> glyphs[2];
  QList<QPointF> positions[2];
  const qreal width = viewport()->width();
  for (int i = 0; i < length;) {
    const auto [ch, units] = CharAt(row.text, i);
    const qreal x = ToPixels(row.x[static_cast<std::size_t>(i)]) + dx;
    const qreal next = ToPixels(row.x[static_cast<std::size_t>(i + units)]) + dx;
    const bool selected = i >= selectedFrom && i < selectedTo;
    i += units;
    // Skipped are tabs and characters lying wholly left or right of the viewport.
    if (ch == '\t' || next < 0 || x > width)
      continue; // out of sight
    const Glyph& glyph = GlyphOf(ch);
    if (glyph.kind == Glyph::Face) {
      glyphs[selected].append(glyph.index);
      // The y of 0 is relative: the run is drawn at the baseline.
      positions[selected].append(QPointF(x, 0));
    } else if (glyph.kind == Glyph::Fallback) {
      painter.setPen(colors[selected]);
      painter.drawText(QPointF(x, baseline), QString::fromUcs4(&ch, 1));
    }
  }
  for (int selected = 0; selected < 2; ++selected) {
    if (glyphs[selected].isEmpty())
      continue;
    QGlyphRun run;
    run.setRawFont(face_);
    run.setGlyphIndexes(glyphs[selected]);
    run.setPositions(positions[selected]);
    painter.setPen(colors[selected]);
    painter.drawGlyphRun(QPointF(0, baseline), run);
  }
}

// --- The selection ---------------------------------------------------------------

LineViewer::Position LineViewer::PositionAt(QPointF point) const {
  const int line = std::clamp(verticalScrollBar()->value() +
                                  static_cast<int>(std::floor((point.y() - kMargin) / lineHeight_)),
                              0, LineCount() - 1);
  return Position{line, ColumnAt(RowOf(line).x, XToUnits(point.x() + horizontalScrollBar()->value()))};
}

LineViewer::Position LineViewer::Moved(Move move) const {
  // Only computes the target; MoveCursor applies it.
  Position to = cursor_;
  const QString text = LineText(to.line);
  const int length = static_cast<int>(text.size());
  const auto lineLength = [this](int line) { return static_cast<int>(LineText(line).size()); };
  // The column of another line under the cursor.
  const auto sameX = [&](int line) {
    line = std::clamp(line, 0, LineCount() - 1);
    // The target line is clamped, so moving past the first or last line stays on it; the column is
    // the one nearest the caret's current x.
    return Position{line, ColumnAt(RowOf(line).x, RowOf(to.line).x[static_cast<std::size_t>(to.column)])};
  };
  switch (move) {
  case Move::NextChar:
    // Steps over a whole surrogate pair.
    if (to.column < length)
      to.column += CharAt(text, to.column).second;
    else if (to.line + 1 < LineCount())
      to = Position{to.line + 1, 0};
    break;
  case Move::PreviousChar:
    if (to.column > 0)
      to.column -= to.column > 1 && text[to.column - 1].isLowSurrogate() ? 2 : 1;
    else if (to.line > 0)
      to = Position{to.line - 1, lineLength(to.line - 1)};
    break;
  case Move::NextWord:
    // At the end of a line the caret moves to the next line's start. Otherwise it skips the rest
    // of the current word, then the non-word characters, and stops at the start of the next word
    // or at the end of the line.
    if (to.column == length && to.line + 1 < LineCount())
      return Position{to.line + 1, 0};
    while (to.column < length && IsWordChar(text[to.column]))
      ++to.column;
    while (to.column < length && !IsWordChar(text[to.column]))
      ++to.column;
    break;
  case Move::PreviousWord:
    // Mirrors NextWord: from a line's start the caret goes to the end of the line above.
    if (to.column == 0 && to.line > 0)
      return Position{to.line - 1, lineLength(to.line - 1)};
    while (to.column > 0 && !IsWordChar(text[to.column - 1]))
      --to.column;
    while (to.column > 0 && IsWordChar(text[to.column - 1]))
      --to.column;
    break;
  case Move::NextLine:
    return sameX(to.line + 1);
  case Move::PreviousLine:
    return sameX(to.line - 1);
  case Move::NextPage:
    return sameX(to.line + FullyVisibleLines());
  case Move::PreviousPage:
    return sameX(to.line - FullyVisibleLines());
  case Move::StartOfLine:
    to.column = 0;
    break;
  case Move::EndOfLine:
    to.column = length;
    break;
  case Move::StartOfDocument:
    return Position{};
  case Move::EndOfDocument:
    return Position{LineCount() - 1, lineLength(LineCount() - 1)};
  }
  return to;
}

void LineViewer::MoveCursor(Position to, bool keepAnchor) {
  cursor_ = to;
  // Without keepAnchor the selection collapses to the caret.
  if (!keepAnchor)
    anchor_ = to;
  EnsureVisible(to);
  SelectionChanged();
}

void LineViewer::SelectWordAt(Position position) {
  const QString text = LineText(position.line);
  const int length = static_cast<int>(text.size());
  int start = position.column;
  int end = position.column;
  // For example, in "foo bar" at column 5 the word runs from 4 to 7, "bar".
  while (start > 0 && IsWordChar(text[start - 1]))
    --start;
  while (end < length && IsWordChar(text[end]))
    ++end;
  // Between words, the single character after the position is selected.
  if (start == end && end < length)
    end += CharAt(text, end).second; // not in a word: the character itself
  anchor_ = Position{position.line, start};
  cursor_ = Position{position.line, end};
  SelectionChanged();
}

// Drawn anew; a screen reader that listens follows the caret and the selection.
void LineViewer::SelectionChanged() {
  viewport()->update();
  // Offsets are computed only while accessibility is active, so the offset table is not built
  // otherwise.
  if (!QAccessible::isActive())
    return;
  QAccessibleTextCursorEvent moved(this, OffsetOf(cursor_));
  QAccessible::updateAccessibility(&moved);
  const auto [from, to] = std::minmax(anchor_, cursor_);
  QAccessibleTextSelectionEvent selected(this, OffsetOf(from), OffsetOf(to));
  QAccessible::updateAccessibility(&selected);
}

// The X11 primary selection: what is selected can be pasted with the middle button.
void LineViewer::ShareSelection() const {
  QClipboard* clipboard = QApplication::clipboard();
  // Only on platforms that have a primary selection, such as X11.
  if (HasSelection() && clipboard->supportsSelection())
    clipboard->setText(SelectedText(), QClipboard::Selection);
}

// --- Keys and the mouse ----------------------------------------------------------

bool LineViewer::event(QEvent* event) {
  // Ctrl+A and Ctrl+C select and copy here even where the window has them as shortcuts.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Accepting the override sends the key to keyPressEvent instead of the window's shortcut.
    if (key == QKeySequence::SelectAll || key == QKeySequence::Copy) {
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void LineViewer::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::SelectAll) {
    SelectAll();
    event->accept();
    return;
  }
  if (event == QKeySequence::Copy) {
    Copy();
    event->accept();
    return;
  }
  // The shift variants move the caret and extend the selection.
  static constexpr struct {
    QKeySequence::StandardKey key;
    Move move;
  } kSelections[] = {
      {QKeySequence::SelectNextChar, Move::NextChar},
      {QKeySequence::SelectPreviousChar, Move::PreviousChar},
      {QKeySequence::SelectNextWord, Move::NextWord},
      {QKeySequence::SelectPreviousWord, Move::PreviousWord},
      {QKeySequence::SelectNextLine, Move::NextLine},
      {QKeySequence::SelectPreviousLine, Move::PreviousLine},
      {QKeySequence::SelectNextPage, Move::NextPage},
      {QKeySequence::SelectPreviousPage, Move::PreviousPage},
      {QKeySequence::SelectStartOfLine, Move::StartOfLine},
      {QKeySequence::SelectEndOfLine, Move::EndOfLine},
      {QKeySequence::SelectStartOfDocument, Move::StartOfDocument},
      {QKeySequence::SelectEndOfDocument, Move::EndOfDocument},
  };
  for (const auto& selection : kSelections) {
    if (event->matches(selection.key)) {
      MoveCursor(Moved(selection.move), true);
      ShareSelection();
      event->accept();
      return;
    }
  }
  // Without shift the keys scroll, the selection stays.
  QScrollBar* vertical = verticalScrollBar();
  const bool plain = event->modifiers() == Qt::NoModifier;
  // Plain Home and End scroll to the top and bottom; the caret stays where it is.
  if (event->matches(QKeySequence::MoveToStartOfDocument) || (plain && event->key() == Qt::Key_Home)) {
    vertical->triggerAction(QAbstractSlider::SliderToMinimum);
  } else if (event->matches(QKeySequence::MoveToEndOfDocument) || (plain && event->key() == Qt::Key_End)) {
    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
  } else if (event->key() == Qt::Key_Space && (plain || event->modifiers() == Qt::ShiftModifier)) {
    // Space pages down and Shift+Space pages up.
    vertical->triggerAction(plain ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
  } else {
    QAbstractScrollArea::keyPressEvent(event); // arrows, PgUp/PgDn; other keys go on to the window
    return;
  }
  event->accept();
}

void LineViewer::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  const Position at = PositionAt(event->position());
  // A third click right after a double click takes the whole line.
  const bool tripleClick =
      doubleClicked_.isValid() && doubleClicked_.elapsed() < QApplication::doubleClickInterval() &&
      (event->position() - lastMouse_).manhattanLength() < QApplication::startDragDistance();
  // Invalidated at once, so a fourth click starts over as a single click.
  doubleClicked_.invalidate();
  lastMouse_ = event->position();
  event->accept();
  if (tripleClick) {
    anchor_ = Position{at.line, 0};
    cursor_ = Position{at.line, static_cast<int>(LineText(at.line).size())};
    SelectionChanged();
    ShareSelection();
    return;
  }
  // A shift-click extends the selection from the existing anchor.
  MoveCursor(at, event->modifiers() & Qt::ShiftModifier);
  selecting_ = true;
}

void LineViewer::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) {
    QAbstractScrollArea::mouseMoveEvent(event);
    return;
  }
  // Kept for the auto-scroll timer, which moves the caret to this point at each tick.
  lastMouse_ = event->position();
  MoveCursor(PositionAt(lastMouse_), true);
  // Held beyond the edge, the selection goes on scrolling.
  if (viewport()->rect().contains(lastMouse_.toPoint()))
    autoScroll_.stop();
  else if (!autoScroll_.isActive())
    autoScroll_.start(kAutoScrollMs, this);
  event->accept();
}

void LineViewer::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !selecting_) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  selecting_ = false;
  autoScroll_.stop();
  ShareSelection();
  event->accept();
}

void LineViewer::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  // Ends a drag, so a move after the double click does not change the word selection.
  selecting_ = false;
  lastMouse_ = event->position();
  doubleClicked_.start();
  SelectWordAt(PositionAt(event->position()));
  ShareSelection();
  event->accept();
}

void LineViewer::timerEvent(QTimerEvent* event) {
  if (event->timerId() != autoScroll_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  // Each tick the caret goes to the point beyond the edge, and EnsureVisible scrolls towards it,
  // so the view keeps moving while the mouse is held outside.
  if (selecting_)
    MoveCursor(PositionAt(lastMouse_), true);
  else
    autoScroll_.stop();
}

void LineViewer::contextMenuEvent(QContextMenuEvent* event) {
  // The items and texts of an edit field's menu, in the toolkit's translation.
  const auto item = [](const char* text, QKeySequence::StandardKey key) {
    // The texts are translated in the toolkit's own context, so the menu uses the toolkit's
    // translations of these strings.
    return QCoreApplication::translate("QWidgetTextControl", text) + QLatin1Char('\t') +
           QKeySequence(key).toString(QKeySequence::NativeText);
  };
  QMenu menu(this);
  // Copy is greyed out while nothing is selected.
  menu.addAction(item("&Copy", QKeySequence::Copy), this, &LineViewer::Copy)->setEnabled(HasSelection());
  menu.addSeparator();
  menu.addAction(item("Select All", QKeySequence::SelectAll), this, &LineViewer::SelectAll);
  menu.exec(event->globalPos());
}

void LineViewer::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void LineViewer::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

} // namespace pellix::ui
