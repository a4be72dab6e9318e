/*
 * Loads and saves BMP pictures and draws on them; the canvas keeps font, pen, fill and text
 * background between calls and opens a new painter on the referenced image for each drawing.
 * Saving encodes the whole file in memory before replacing the file's bytes.
 */
#include "platform/ui/bitmap_canvas.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetrics>
#include <QPainter>

#include <filesystem>

namespace pellix::ui {
namespace {

// A picture larger than this is refused before it is read.
constexpr std::uintmax_t kMaxBitmapBytes = 64u << 20;

Error InvalidBitmap(const std::string& path) { return Error("Bitmap image is not valid: " + path); }

// Adding half of 72 rounds to the nearest pixel: 10 points give (960 + 36) / 72 = 13.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

} // namespace

QImage LoadBitmap(const std::string& path) {
  const std::string real = ResolvePath(path);
  std::error_code ec;
  // The error-code overload returns false instead of throwing when the path cannot be examined, so
  // that case also ends as not found.
  if (!std::filesystem::is_regular_file(real, ec))
    throw FileError(FileError::Kind::NotFound, 2, path);
  const std::uintmax_t size = std::filesystem::file_size(real, ec);
  // A failed size query and an oversized file both end as an invalid bitmap before any byte is
  // read.
  if (ec || size > kMaxBitmapBytes)
    throw InvalidBitmap(path);
  const std::string bytes = ReadFileBytes(path);
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                          "BMP"))
    throw InvalidBitmap(path);
  // Every loaded picture gets the same 32-bit layout, whatever the file's depth.
  return image.convertToFormat(QImage::Format_RGB32);
}

void SaveBitmap(const QImage& image, const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A failed encode throws here, before the file on disk is touched.
  if (!image.save(&buffer, "BMP"))
    throw FileError(FileError::Kind::Io, 0, path);
  ReplaceFileBytes(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void BitmapCanvas::SetFont(const QString& face, int points, bool bold) {
  font_ = QFont(face);
  font_.setPixelSize(PointsToPixels(points));
  font_.setBold(bold);
}

void BitmapCanvas::TextOut(int x, int y, const QString& text) {
  QPainter painter(&image_);
  painter.setFont(font_);
  const QFontMetrics metrics(font_, &image_);
  if (!transparentText_)
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
  painter.setPen(Qt::black);
  // drawText takes the baseline, so the ascent is added to make y the top of the cell.
  painter.drawText(x, y + metrics.ascent(), text);
}

void BitmapCanvas::SetPen(const QColor& color, int width) {
  pen_ = color;
  penWidth_ = width;
}

void FillOutlinedRect(QPainter& painter, const QRect& area, const QColor& fill, const QColor& outline,
                      int penWidth) {
  if (area.width() <= 0 || area.height() <= 0)
    return;
  painter.fillRect(area, fill);
  // Clamping keeps the four bands inside the area: a 3-pixel-wide area with pen 5 gets bands 3
  // wide and is filled entirely with the outline colour.
  const int pen = std::min({penWidth, area.width(), area.height()});
  const int right = area.x() + area.width();
  const int bottom = area.y() + area.height();
  painter.fillRect(QRect(area.x(), area.y(), area.width(), pen), outline);
  painter.fillRect(QRect(area.x(), bottom - pen, area.width(), pen), outline);
  painter.fillRect(QRect(area.x(), area.y(), pen, area.height()), outline);
  painter.fillRect(QRect(right - pen, area.y(), pen, area.height()), outline);
}

void BitmapCanvas::Rectangle(int left, int top, int right, int bottom) {
  QPainter painter(&image_);
  FillOutlinedRect(painter, QRect(left, top, right - left, bottom - top), brush_, pen_, penWidth_);
}

void BitmapCanvas::Ellipse(int left, int top, int right, int bottom) {
  // Areas under 2 pixels across draw nothing, as the rectangle below is one pixel smaller each
  // way.
  if (right - left < 2 || bottom - top < 2)
    return;
  QPainter painter(&image_);
  painter.setPen(QPen(pen_, penWidth_));
  painter.setBrush(brush_);
  painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void BitmapCanvas::Polyline(const std::vector<QPoint>& points) {
  QPainter painter(&image_);
  // Square caps and miter joins give lines square ends and sharp corners.
  painter.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

} // namespace pellix::ui
