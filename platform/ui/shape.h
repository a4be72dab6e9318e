#pragma once
// A plain geometric mark filled with one colour: a square or a circle, or a
// rectangle or rounded rectangle over the whole widget, with a black outline
// of a given width (1 pixel unless set).

#include <QColor>
#include <QWidget>

namespace pellix::ui {

class Shape : public QWidget {
  Q_OBJECT
public:
  enum class Kind { Square, Circle, Rectangle, RoundRect };

  explicit Shape(QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  QColor brushColor() const { return brush_; }
  void SetShape(Kind kind, const QColor& brush);
  int penWidth() const { return penWidth_; }
  void SetPenWidth(int width);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Kind kind_ = Kind::Square;
  QColor brush_ = Qt::white;
  int penWidth_ = 1;
};

} // namespace pellix::ui
