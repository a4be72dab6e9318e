#include "platform/ui/shape.h"

#include <QPainter>

#include <algorithm>

namespace pellix::ui {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::SetShape(Kind kind, const QColor& brush) {
  kind_ = kind;
  brush_ = brush;
  update();
}

void Shape::SetPenWidth(int width) {
  penWidth_ = width;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (kind_ == Kind::Rectangle) {
    // The outline lies inside the widget, as on the drawn pictures.
    painter.fillRect(rect(), brush_);
    const int pen = std::min({penWidth_, width(), height()});
    painter.fillRect(0, 0, width(), pen, Qt::black);
    painter.fillRect(0, height() - pen, width(), pen, Qt::black);
    painter.fillRect(0, 0, pen, height(), Qt::black);
    painter.fillRect(width() - pen, 0, pen, height(), Qt::black);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, penWidth_));
  painter.setBrush(brush_);
  if (kind_ == Kind::RoundRect) {
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    return;
  }
  const int side = std::min(width(), height()) - 1;
  const QRect square(0, 0, side, side);
  if (kind_ == Kind::Circle)
    painter.drawEllipse(square);
  else
    painter.drawRect(square);
}

} // namespace pellix::ui
