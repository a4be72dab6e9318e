/*
 * Lets screen readers read and move through a LineViewer as a read-only multi-line text, turning
 * their flat character offsets into the viewer's line-and-column positions with PositionOf and
 * back with OffsetOf. A factory installed once answers only for LineViewer objects and wraps each
 * in an adapter that keeps no state of its own: every query reads the live viewer through
 * widget(). Selection and caret changes go through Select, which also scrolls the cursor into
 * sight.
 */
#include "platform/ui/line_viewer_accessible.h"

#include "platform/ui/line_viewer.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace pellix::ui {
namespace {

class LineViewerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit LineViewerAccessible(LineViewer* viewer) : QAccessibleWidget(viewer, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface)
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Viewer().HasSelection())
      return;
    // The anchor lies after the cursor when selecting backwards, and Position compares by line and
    // then column, so minmax puts the ends in text order.
    const auto [from, to] = std::minmax(Viewer().Anchor(), Viewer().Cursor());
    *startOffset = Viewer().OffsetOf(from);
    *endOffset = Viewer().OffsetOf(to);
  }
  int selectionCount() const override { return Viewer().HasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int) override { Viewer().ClearSelection(); }
  // The index is ignored because the viewer has at most one selection.
  void setSelection(int, int startOffset, int endOffset) override {
    Viewer().Select(Viewer().PositionOf(startOffset), Viewer().PositionOf(endOffset));
  }

  int cursorPosition() const override { return Viewer().OffsetOf(Viewer().Cursor()); }
  // Placing the caret collapses any selection to that one point.
  void setCursorPosition(int position) override {
    const LineViewer::Position at = Viewer().PositionOf(position);
    Viewer().Select(at, at);
  }

  // Declaring text(int, int) below hides the widget's text by role, so it is passed through here.
  QString text(QAccessible::Text type) const override { return QAccessibleWidget::text(type); }
  QString text(int startOffset, int endOffset) const override {
    return Viewer().TextBetween(Viewer().PositionOf(startOffset), Viewer().PositionOf(endOffset));
  }
  int characterCount() const override { return Viewer().CharacterCount(); }

  // A reader going line by line gets the line without the whole text being built.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override {
    if (boundaryType != QAccessible::LineBoundary)
      return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    const int line = Viewer().PositionOf(offset).line;
    const int length = static_cast<int>(Viewer().LineText(line).size());
    // The last line is the empty one after the final break, which has no break of its own to
    // include.
    const bool last = line + 1 == Viewer().LineCount();
    *startOffset = Viewer().OffsetOf({line, 0});
    *endOffset = Viewer().OffsetOf({line, length}) + (last ? 0 : 1); // with its line break
    return text(*startOffset, *endOffset);
  }

  QRect characterRect(int offset) const override {
    const QRect rect = Viewer().CharacterRect(Viewer().PositionOf(offset));
    return QRect(Viewer().viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Viewer().viewport()->mapFromGlobal(point);
    // Points outside the viewport give -1, meaning no character.
    if (!Viewer().viewport()->rect().contains(local))
      return -1;
    return Viewer().OffsetOf(Viewer().PositionAt(local));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // The start is brought into sight last, so it stays visible when the range is taller than the
    // view.
    Viewer().EnsureVisible(Viewer().PositionOf(endIndex));
    Viewer().EnsureVisible(Viewer().PositionOf(startIndex));
  }
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0; // the whole text looks the same
    *endOffset = characterCount();
    return QString();
  }

private:
  LineViewer& Viewer() const { return *static_cast<LineViewer*>(widget()); }
};

QAccessibleInterface* Describe(const QString& className, QObject* object) {
  // Other classes get nullptr, which leaves them to the other factories and the toolkit's
  // defaults.
  if (className == QLatin1String(LineViewer::staticMetaObject.className()))
    if (auto* viewer = qobject_cast<LineViewer*>(object))
      return new LineViewerAccessible(viewer);
  return nullptr;
}

} // namespace

void InstallLineViewerAccessibility() {
  // The static's initializer runs only once, even across threads, so repeated calls never install
  // the factory twice.
  static const bool installed = [] {
    QAccessible::installFactory(&Describe);
    return true;
  }();
  (void)installed;
}

} // namespace pellix::ui
