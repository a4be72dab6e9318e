#pragma once
// A plain geometric mark: a square or a circle filled with one colour.

#include <QColor>
#include <QWidget>

namespace pellix::ui {

class Shape : public QWidget {
  Q_OBJECT
public:
  enum class Kind { Square, Circle };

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
