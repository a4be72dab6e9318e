/*
 * Paints the hand-over pictures with QPainter: each call builds a new pixmap from fixed
 * coordinates and colours, and the two functions share no state. HandOverPicture draws a page with
 * a folded corner, text lines and a bar diagram on a blue ground; NoticePicture draws a blue disc
 * with two arrowed arcs on a transparent ground.
 */
#include "workstation/forms/handover_pictures.h"

#include <QPainter>
#include <QPainterPath>

QPixmap HandOverPicture() {
  QPixmap pixmap(160, 220);
  pixmap.fill(QColor(40, 70, 120));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // A page with a folded corner.
  const QRectF page(22, 18, 116, 180);
  // The outline cuts off the top right corner by 24 pixels; with page.right() at 138, the cut runs
  // from (114,18) to (138,42).
  QPainterPath outline;
  outline.moveTo(page.topLeft());
  outline.lineTo(page.right() - 24, page.top());
  outline.lineTo(page.right(), page.top() + 24);
  outline.lineTo(page.bottomRight());
  outline.lineTo(page.bottomLeft());
  outline.closeSubpath();
  painter.setPen(QPen(QColor(20, 30, 50), 1.5));
  painter.setBrush(Qt::white);
  painter.drawPath(outline);
  painter.setBrush(QColor(215, 222, 235));
  painter.drawPolygon(
      QPolygonF({QPointF(page.right() - 24, page.top()), QPointF(page.right() - 24, page.top() + 24),
                 QPointF(page.right(), page.top() + 24)}));
  // Text lines, a bar diagram, and text lines again.
  painter.setPen(QPen(QColor(120, 130, 150), 3, Qt::SolidLine, Qt::RoundCap));
  // Lines are 10 pixels apart from y 40; the third stops 50 short of the right edge, the others
  // 30.
  for (int i = 0; i < 3; ++i)
    painter.drawLine(QPointF(page.left() + 12, page.top() + 22 + 10 * i),
                     QPointF(page.right() - (i == 2 ? 50 : 30), page.top() + 22 + 10 * i));
  // Bar heights in pixels; each bar is 9 wide, 13 apart, standing on y 138 (page.top() + 120).
  static const int kBars[] = {30, 46, 22, 38, 52, 28, 40};
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < static_cast<int>(std::size(kBars)); ++i) {
    painter.setBrush(i % 2 ? QColor(70, 150, 90) : QColor(220, 120, 60));
    painter.drawRect(QRectF(page.left() + 14 + 13 * i, page.top() + 120 - kBars[i], 9, kBars[i]));
  }
  painter.setPen(QPen(QColor(120, 130, 150), 3, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i)
    painter.drawLine(QPointF(page.left() + 12, page.top() + 136 + 10 * i),
                     QPointF(page.right() - (i == 3 ? 60 : 12), page.top() + 136 + 10 * i));
  return pixmap;
}

QPixmap NoticePicture() {
  QPixmap pixmap(64, 64);
  // Transparent, so only the disc covers what lies behind.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(40, 70, 120));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(2, 2, 60, 60));
  // Two arrows chasing each other round the circle.
  painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  const QRectF ring(16, 16, 32, 32);
  // Angles are in sixteenths of a degree; the second arc is the first turned 180°, leaving two 60°
  // gaps.
  painter.drawArc(ring, 30 * 16, 120 * 16);
  painter.drawArc(ring, 210 * 16, 120 * 16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  // The two arrowheads mirror each other through the centre (32,32): (50,20) maps to (14,44).
  painter.drawPolygon(QPolygonF({QPointF(50, 20), QPointF(50, 34), QPointF(38, 28)}));
  painter.drawPolygon(QPolygonF({QPointF(14, 44), QPointF(14, 30), QPointF(26, 36)}));
  return pixmap;
}
