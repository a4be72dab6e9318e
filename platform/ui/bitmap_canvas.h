#pragma once
// Drawing on bitmap pictures as the windows' diagrams need it: a BMP file
// loaded into a 32-bit picture, text in a face, size and style on an opaque
// or transparent background, rectangles, ellipses and lines with a pen and a
// fill, and the picture saved back as a BMP file.
//
// Rectangles and ellipses take the corners (left, top) and (right, bottom)
// and cover the pixels from left to right − 1 and from top to bottom − 1; the
// outline lies inside that area. Text is placed by the top left of its cell;
// sizes in points are taken at 96 pixels an inch.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QPainter;

namespace pellix::ui {

// Loads a BMP file as a 32-bit picture. Throws FileError when the file is
// missing, unreadable or no regular file, and Error when it is too large or
// no valid bitmap; both name the file.
QImage LoadBitmap(const std::string& path);
// Saves the picture as a BMP file, replacing an existing one safely.
void SaveBitmap(const QImage& image, const std::string& path);

// Fills area and draws its outline, penWidth pixels wide (less where the area
// is narrower), inside it. An empty area draws nothing.
void FillOutlinedRect(QPainter& painter, const QRect& area, const QColor& fill, const QColor& outline,
                      int penWidth);

class BitmapCanvas {
public:
  explicit BitmapCanvas(QImage& image) : image_(image) {}

  // The font of TextOut: the face as named (a missing face falls back to
  // the desktop's nearest), size in points.
  void SetFont(const QString& face, int points, bool bold);
  // Opaque (the default): the text's cell is filled with the text
  // background colour (white) first.
  void SetTextTransparent(bool transparent) { transparentText_ = transparent; }
  void TextOut(int x, int y, const QString& text);

  // The outline of rectangles and ellipses and the pen of lines (1 pixel,
  // black by default) and the fill (white by default).
  void SetPen(const QColor& color, int width);
  void SetBrush(const QColor& color) { brush_ = color; }
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  // Lines through the points in order.
  void Polyline(const std::vector<QPoint>& points);

private:
  QImage& image_;
  QFont font_;
  bool transparentText_ = false;
  QColor pen_ = Qt::black;
  int penWidth_ = 1;
  QColor brush_ = Qt::white;
};

} // namespace pellix::ui
