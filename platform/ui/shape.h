#pragma once
// A plain geometric mark filled with one colour: a square or a circle, or a
// rounded rectangle over the whole widget.

#include <QColor>
#include <QWidget>

namespace pellix::ui {

class Shape : public QWidget {
  Q_OBJECT
public:
  enum class Kind { Square, Circle, RoundRect };

  explicit Shape(QWidget* parent = nullptr);

  Kind kind() const { return kind_; }
  QColor brushColor() const { return brush_; }
  void SetShape(Kind kind, const QColor& brush);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Kind kind_ = Kind::Square;
  QColor brush_ = Qt::white;
};

} // namespace pellix::ui
