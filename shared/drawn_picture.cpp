/*
 * Implements a widget that leaves all painting to a function given at construction, calling it
 * with an antialiased painter and the widget's whole rectangle. It emits clicked when a left press
 * is followed by a left release inside the widget. Four paint functions for that widget follow:
 * arrow keys in a circled inverted T, a mouse with its left button marked and pointed at, a
 * warning triangle with an exclamation mark, and a vertical blue gradient. Each sizes its drawing
 * from the area it is given.
 */
#include "shared/drawn_picture.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace pellix {

DrawnPicture::DrawnPicture(Paint paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {}

void DrawnPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paint_(painter, rect());
}

void DrawnPicture::mousePressEvent(QMouseEvent* event) {
  // A press of any other button clears the flag, so a right press followed by a left release gives
  // no click.
  pressed_ = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void DrawnPicture::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left press, a left release, and the release point inside the widget; dragging
  // out before releasing cancels it.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QWidget::mouseReleaseEvent(event);
  if (click)
    emit clicked();
}

namespace {

// One key cap with an arrow pointing at angle degrees (0 = up, 90 = right).
void PaintArrowKey(QPainter& painter, const QRectF& key, double angle) {
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(QColor(235, 235, 235));
  painter.drawRoundedRect(key, 3, 3);
  painter.save();
  painter.translate(key.center());
  painter.rotate(angle);
  // The arrow's half-size is a quarter of the key width: for a 20-wide key, the tip sits 5 above
  // the centre and the base 3 below.
  const double s = key.width() / 4;
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF({QPointF(0, -s), QPointF(s, s * 0.6), QPointF(-s, s * 0.6)}));
  painter.restore();
}

} // namespace

void PaintKeyboardArrows(QPainter& painter, const QRect& area) {
  const QRectF r = QRectF(area).adjusted(4, 4, -4, -4);
  painter.setPen(QPen(Qt::darkGray, 2));
  painter.setBrush(QColor(200, 200, 200));
  painter.drawRoundedRect(r, 8, 8);
  // The inverted T of the four arrow keys.
  const double k = std::min(r.width() / 4.5, r.height() / 3.0);
  const QPointF c = r.center();
  PaintArrowKey(painter, QRectF(c.x() - k / 2, c.y() - k, k, k), 0);
  PaintArrowKey(painter, QRectF(c.x() - k / 2, c.y() + 2, k, k), 180);
  PaintArrowKey(painter, QRectF(c.x() - k * 1.5 - 2, c.y() + 2, k, k), -90);
  PaintArrowKey(painter, QRectF(c.x() + k / 2 + 2, c.y() + 2, k, k), 90);
  // Circled.
  painter.setPen(QPen(QColor(220, 0, 0), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(c.x() - k * 2.1, c.y() - k * 1.4, k * 4.2, k * 2.9));
}

void PaintMouseLeftButton(QPainter& painter, const QRect& area) {
  // The body runs from 30% in to 10% from the right of the area, which leaves the left side free
  // for the pointing arrow.
  const QRectF r = QRectF(area).adjusted(area.width() * 0.3, 6, -area.width() * 0.1, -6);
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(QColor(240, 240, 240));
  painter.drawRoundedRect(r, r.width() / 2.2, r.width() / 2.2);
  const double split = r.top() + r.height() * 0.4;
  painter.drawLine(QPointF(r.left(), split), QPointF(r.right(), split));
  painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), split));
  // The left button, marked, and an arrow pointing at it.
  QPainterPath left;
  left.addRoundedRect(QRectF(r.left() + 3, r.top() + 3, r.width() / 2 - 5, split - r.top() - 5), 6, 6);
  painter.fillPath(left, QColor(255, 210, 0));
  const QPointF tip(r.left() + r.width() / 4, r.top() + (split - r.top()) / 2);
  const QPointF tail(area.left() + 4, tip.y() - area.height() * 0.2);
  painter.setPen(QPen(QColor(220, 0, 0), 3));
  painter.drawLine(tail, tip);
  painter.setBrush(QColor(220, 0, 0));
  QLineF back(tip, tail);
  back.setLength(10);
  QLineF wing1 = back;
  wing1.setAngle(back.angle() + 25);
  QLineF wing2 = back;
  wing2.setAngle(back.angle() - 25);
  painter.drawPolygon(QPolygonF({tip, wing1.p2(), wing2.p2()}));
}

void PaintWarningSign(QPainter& painter, const QRect& area) {
  const QRectF r = QRectF(area).adjusted(2, 2, -2, -2);
  const QPolygonF triangle({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()});
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(QColor(255, 220, 0));
  painter.drawPolygon(triangle);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(static_cast<int>(r.height() * 0.6));
  painter.setFont(font);
  painter.drawText(r.adjusted(0, r.height() * 0.25, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
}

void PaintBlueGradient(QPainter& painter, const QRect& area) {
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  gradient.setColorAt(0, QColor(0, 0, 255));
  gradient.setColorAt(1, QColor(0, 0, 64));
  painter.fillRect(area, gradient);
}

} // namespace pellix
