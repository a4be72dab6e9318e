/*
 * Paints the program's pictures into pixmaps in code: both public functions paint a background,
 * then call one shared helper that draws an open polyline of fixed relative heights across a
 * rectangle, each with its own area, colour and pen width.
 */
#include "workstation/forms/work_area_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// A profile line over a grid: the program's emblem.
void PaintProfile(QPainter& painter, const QRectF& area, const QColor& color, qreal width) {
  static const qreal kPoints[] = {0.55, 0.35, 0.6, 0.45, 0.7, 0.3, 0.5, 0.65, 0.4, 0.55, 0.45};
  constexpr int kCount = static_cast<int>(std::size(kPoints));
  QPainterPath path;
  for (int i = 0; i < kCount; ++i) {
    // The points spread evenly from edge to edge: in the 640-wide area at 80, point 5 lands at 80
    // + 640 × 5 / 10 = 400.
    const QPointF point(area.left() + area.width() * i / (kCount - 1),
                        area.top() + area.height() * kPoints[i]);
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}

} // namespace

QPixmap WorkAreaPicture() {
  QPixmap pixmap(800, 600);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, 600);
  gradient.setColorAt(0, QColor(232, 238, 247));
  gradient.setColorAt(1, QColor(176, 196, 222));
  painter.fillRect(pixmap.rect(), gradient);
  painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
  // Lines every 40 pixels with both edges included: 21 vertical and 16 horizontal.
  for (int x = 0; x <= 800; x += 40)
    painter.drawLine(x, 0, x, 600);
  for (int y = 0; y <= 600; y += 40)
    painter.drawLine(0, y, 800, y);
  PaintProfile(painter, QRectF(80, 120, 640, 360), QColor(70, 100, 150, 110), 6);
  return pixmap;
}

QPixmap AboutPicture() {
  QPixmap pixmap(128, 128);
  pixmap.fill(QColor(40, 70, 120));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintProfile(painter, QRectF(12, 16, 104, 96), QColor(240, 220, 120), 4);
  return pixmap;
}
