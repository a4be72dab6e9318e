#pragma once
// A picture drawn in code and stretched over the widget: the small windows'
// pictures (keyboard, mouse, warning sign, the background gradient). A click
// on it is reported like a click on an image.

#include <QWidget>

#include <functional>

namespace pellix {

class DrawnPicture : public QWidget {
  Q_OBJECT
public:
  using Paint = std::function<void(QPainter&, const QRect&)>;
  DrawnPicture(Paint paint, QWidget* parent = nullptr);

signals:
  void clicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  Paint paint_;
  bool pressed_ = false;
};

// The pictures of the answer-entry windows.
void PaintKeyboardArrows(QPainter& painter, const QRect& area);
void PaintMouseLeftButton(QPainter& painter, const QRect& area);
void PaintWarningSign(QPainter& painter, const QRect& area);
void PaintBlueGradient(QPainter& painter, const QRect& area);

} // namespace pellix
