#include "platform/ui/shape.h"

#include "platform/ui/bitmap_canvas.h"

#include <QPainter>

#include <algorithm>

namespace pellix::ui {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::SetShape(Kind kind, const QColor& brush) {
  // Set again unchanged (the answer markers at every key), nothing is drawn.
  if (kind == kind_ && brush == brush_)
    return;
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
    FillOutlinedRect(painter, rect(), brush_, Qt::black, penWidth_);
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
