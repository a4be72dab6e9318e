/*
 * Paints the client's two pictures in code with QPainter. One helper draws a form sheet with six
 * ruled rows and tick boxes plus an envelope over its lower right corner, scaled to whatever
 * rectangle it is given. Each picture paints its own background and then calls the helper: the 800
 * x 600 main picture uses a vertical gradient with the drawing faded to 55%, and the 128 x 128
 * about picture uses a flat fill.
 */
#include "client/forms/pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace pellix::client {
namespace {

// A questionnaire sheet with ticked boxes and an envelope over its corner:
// answering here, mailing to the examiner.
void PaintSheetAndEnvelope(QPainter& painter, const QRectF& area) {
  // The sheet takes the left 62% of the area and its full height; for the main picture's 300 x 320
  // area that is 186 x 320.
  const QRectF sheet(area.left(), area.top(), area.width() * 0.62, area.height());
  // The pen width scales with the area: 300 / 160 gives about 1.9 px in the main picture and 88 /
  // 160 gives 0.55 px in the about picture.
  painter.setPen(QPen(QColor(90, 110, 140), area.width() / 160));
  painter.setBrush(QColor(255, 255, 255, 220));
  painter.drawRect(sheet);
  const int rows = 6;
  for (int i = 0; i < rows; ++i) {
    // Rows sit at (i + 1) / 7 of the height, which leaves a margin above the first and below the
    // last; at height 320 the first row is at about 45.7.
    const qreal y = sheet.top() + sheet.height() * (i + 1) / (rows + 1);
    // The box side is height / 9, about 35.6 at height 320, which is smaller than the 45.7 row
    // spacing, so boxes never touch.
    const qreal box = sheet.height() / (rows + 3);
    const QRectF tick(sheet.left() + box * 0.6, y - box / 2, box, box);
    // Without a brush the boxes are outlines only, and the sheet's white shows through them.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tick);
    painter.drawLine(QPointF(tick.right() + box * 0.6, y), QPointF(sheet.right() - box * 0.6, y));
    // Rows 2 and 5 (i % 3 == 2) stay empty; every other row gets a two-stroke tick.
    if (i % 3 != 2) {
      painter.drawLine(QPointF(tick.left() + box * 0.2, y),
                       QPointF(tick.center().x(), tick.bottom() - box * 0.2));
      painter.drawLine(QPointF(tick.center().x(), tick.bottom() - box * 0.2),
                       QPointF(tick.right() - box * 0.1, tick.top() + box * 0.1));
    }
  }
  // The envelope starts at 45% of the width and 55% of the height and reaches the right and bottom
  // edges, so it overlaps the sheet, which ends at 62%.
  const QRectF envelope(area.left() + area.width() * 0.45, area.top() + area.height() * 0.55,
                        area.width() * 0.55, area.height() * 0.45);
  painter.setBrush(QColor(240, 220, 140));
  painter.drawRect(envelope);
  // The two lines from the top corners to the centre draw the flap.
  painter.drawLine(envelope.topLeft(), envelope.center());
  painter.drawLine(envelope.topRight(), envelope.center());
}

} // namespace

QPixmap MainPicture() {
  QPixmap pixmap(800, 600);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, 600);
  gradient.setColorAt(0, QColor(236, 242, 236));
  gradient.setColorAt(1, QColor(178, 204, 186));
  painter.fillRect(pixmap.rect(), gradient);
  // Opacity applies to all later drawing, so the sheet and envelope appear faded over the
  // gradient.
  painter.setOpacity(0.55);
  // The 300 x 320 area is centred: (800 - 300) / 2 = 250 and (600 - 320) / 2 = 140.
  PaintSheetAndEnvelope(painter, QRectF(250, 140, 300, 320));
  return pixmap;
}

QPixmap AboutPicture() {
  QPixmap pixmap(128, 128);
  // The fill happens before the painter is opened on the pixmap.
  pixmap.fill(QColor(40, 90, 70));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // (128 - 88) / 2 = 20 px at the sides and (128 - 96) / 2 = 16 px above and below.
  PaintSheetAndEnvelope(painter, QRectF(20, 16, 88, 96));
  return pixmap;
}

} // namespace pellix::client
