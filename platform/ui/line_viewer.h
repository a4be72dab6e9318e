#pragma once
// A read-only view of a text of many lines, such as a statistics file of ten
// thousand records. It keeps the lines as they are given and draws only the
// lines in sight, each from glyphs looked up once per character, so showing
// it costs about the same for ten lines as for ten thousand (a multi-line
// edit field builds a document of every line and lays out each one it
// measures).
//
// It works as a read-only multi-line field without wrapping does: the same
// font, tab stops and margin; both scroll bars over the whole text (the
// widest line included); a selection made with the mouse (dragging,
// shift+click, a double click for a word, a triple click for a line) or with
// shift and the cursor keys; Ctrl+A and Ctrl+C and a context menu with both;
// the arrows, PgUp/PgDn, Home/End, Ctrl+Home/End, space and the wheel scroll.
// Like the field, the text ends with a line break after the last line.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pellix::ui {

class LineViewer : public QAbstractScrollArea {
  Q_OBJECT
public:
  // A place in the text: a line and a character (UTF-16 unit) of it. The
  // line after the last one is the empty line that the last line break opens.
  struct Position {
    int line = 0;
    int column = 0;
    auto operator<=>(const Position&) const = default;
  };

  explicit LineViewer(QWidget* parent = nullptr);

  // Shows the lines (UTF-8, without line breaks) from the top, nothing selected.
  void SetLines(std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const { return lines_; }

  void SelectAll();
  void ClearSelection();
  bool HasSelection() const { return anchor_ != cursor_; }
  // The selected text, a line break after every line it goes beyond.
  QString SelectedText() const;
  // Puts the selected text on the clipboard (through the installed services);
  // nothing when nothing is selected.
  void Copy() const;

  // The text's full width in pixels with its margins: what the horizontal
  // scroll bar goes over (at most the largest int).
  int ContentWidth() const;

  // Places, for the screen readers' view of the text (line_viewer_accessible).
  int LineCount() const { return static_cast<int>(lines_.size()) + 1; }
  QString LineText(int line) const;
  Position Anchor() const { return anchor_; }
  Position Cursor() const { return cursor_; }
  // Selects from anchor to cursor (each moved into the text) and scrolls the cursor into sight.
  void Select(Position anchor, Position cursor);
  QString TextBetween(Position from, Position to) const;
  // Characters (UTF-16 units) counted from the start, a line break counting one.
  int CharacterCount() const;
  int OffsetOf(Position position) const;
  Position PositionOf(int offset) const;
  // In the viewport's coordinates.
  Position PositionAt(QPointF point) const;
  QRect CharacterRect(Position position) const;
  void EnsureVisible(Position position);

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  // How one character is drawn: a glyph of the font's own face, a character
  // the face lacks (drawn through the font's fallbacks), or nothing (tabs,
  // control and format characters); not yet measured.
  struct Glyph {
    enum Kind : unsigned char { Unknown, Face, Fallback, Invisible };
    quint32 index = 0;
    int advance = 0; // in 64ths of a pixel
    Kind kind = Unknown;
  };
  // One line laid out: the x of every column boundary (one more than the
  // text's length) in 64ths of a pixel, from the left edge of the content.
  // In 64 bits: a statistics line of half a million fields is 40 million
  // pixels wide, more than an int holds in 64ths.
  struct Row {
    QString text;
    std::vector<qint64> x;
  };
  enum class Move {
    NextChar,
    PreviousChar,
    NextWord,
    PreviousWord,
    NextLine,
    PreviousLine,
    NextPage,
    PreviousPage,
    StartOfLine,
    EndOfLine,
    StartOfDocument,
    EndOfDocument,
  };

  Glyph Measure(char32_t ch) const;
  const Glyph& GlyphOf(char32_t ch) const;
  static qint64 NextTabStop(qint64 x);
  // The x where the line ends, in 64ths of a pixel.
  qint64 WidthOf(std::string_view utf8) const;
  Row RowOf(int line) const;
  void DrawRow(QPainter& painter, int line, qreal top) const;

  void MeasureFont();
  void MeasureWidth();
  void UpdateScrollBars();
  int FullyVisibleLines() const;
  qreal TopOf(int line) const;
  Position Moved(Move move) const;
  void MoveCursor(Position to, bool keepAnchor);
  Position Clamped(Position position) const;
  const std::vector<int>& LineStarts() const;
  void SelectionChanged();
  void ShareSelection() const;
  void SelectWordAt(Position position);

  std::vector<std::string> lines_;
  Position anchor_;
  Position cursor_;
  bool selecting_ = false;
  QPointF lastMouse_;
  QBasicTimer autoScroll_;
  QElapsedTimer doubleClicked_;

  // Measured from the font.
  QRawFont face_;
  // The characters each measured when first met: those of the Latin
  // alphabets (and the next ones, up to two bytes of UTF-8) in a table.
  mutable std::array<Glyph, 0x800> common_{};
  mutable QHash<char32_t, Glyph> others_;
  // Where each line starts, counted in characters: worked out when first asked for.
  mutable std::vector<int> lineStarts_;
  int lineHeight_ = 1;
  qreal baseline_ = 0;
  int spaceWidth_ = 0; // in 64ths of a pixel
  qint64 widest_ = 0;  // the x where the longest line ends, in 64ths of a pixel
};

} // namespace pellix::ui
