/*
 * Draws the diagram window's layers onto its QImage pictures: the header, the bars or line, the
 * value labels and the pair dots. Each function opens its own ui::BitmapCanvas on the picture it
 * is given.
 */
#include "workstation/forms/diagram_pictures.h"

#include "platform/ui/bitmap_canvas.h"
#include "platform/ui/colors.h"

#include <vector>

namespace pellix {
namespace {

// The face the pictures' texts ask for, as the installation's pictures were
// designed with it; the desktop draws its nearest face.
const QString kDiagramFace = QStringLiteral("Cuorier New");

} // namespace

void DrawDiagramHeader(QImage& picture, const std::string& header, int x, int y) {
  ui::BitmapCanvas canvas(picture);
  canvas.SetFont(kDiagramFace, 10, true);
  canvas.TextOut(x, y, QString::fromStdString(header));
}

void DrawScoreBars(QImage& picture, std::span<const BarColumn> columns, const ScoreSet& scores,
                   DiagramStyle style, int outlineWidth) {
  ui::BitmapCanvas canvas(picture);
  if (style == DiagramStyle::BlackWhiteLine) {
    // In the line style each column gives one point at its lineX and the LinePointY of its score,
    // and a 2-pixel black polyline joins them; no rectangles are drawn.
    std::vector<QPoint> points;
    for (const BarColumn& column : columns)
      points.emplace_back(column.lineX, LinePointY(scores.TScores[column.scale]));
    canvas.SetPen(Qt::black, 2);
    canvas.Polyline(points);
    return;
  }
  const bool coloured = style == DiagramStyle::ColouredBars;
  // In the coloured style the outline width comes from the caller (1 on page 1, 2 on page 2); in
  // the black-and-white bar style it is 2.
  canvas.SetPen(Qt::black, coloured ? outlineWidth : 2);
  for (const BarColumn& column : columns) {
    const std::int32_t t = scores.TScores[column.scale];
    canvas.SetBrush(coloured ? ui::WindowsColor(BarColor(t)) : QColor(Qt::white));
    // The rectangle runs from BarTop(t) down BarHeight(t) pixels at the column's left, the same
    // box PlaceBars gives the bar control.
    canvas.Rectangle(column.left, BarTop(t), column.left + kBarWidth, BarTop(t) + BarHeight(t));
  }
}

void DrawValueLabels(QImage& picture, std::span<const BarColumn> columns, const ScoreSet& scores) {
  ui::BitmapCanvas canvas(picture);
  canvas.SetTextTransparent(true);
  canvas.SetFont(kDiagramFace, 8, false);
  // Each score is written at its column's labelX on the common kValueLabelY.
  for (const BarColumn& column : columns)
    canvas.TextOut(column.labelX, kValueLabelY, QString::number(scores.TScores[column.scale]));
}

void DrawPairDot(QImage& picture, Point topLeft) {
  ui::BitmapCanvas canvas(picture);
  canvas.Ellipse(topLeft.x, topLeft.y, topLeft.x + kDotSize, topLeft.y + kDotSize);
}

} // namespace pellix
