#include "platform/ui/jump_label.h"

#include "platform/ui/error_box.h"
#include "platform/ui/services.h"

#include <QMouseEvent>

namespace pellix::ui {

JumpLabel::JumpLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  setPalette(blue);
  setCursor(Qt::PointingHandCursor);
}

void JumpLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    RunGuarded([this] { Jump(); });
}

void JumpLabel::Jump() {
  if (!jumps_ || target_.isEmpty())
    return;
  if (Services().ShellOpen(target_))
    return;
  jumps_ = false;
  setCursor(Qt::ArrowCursor);
  setEnabled(false);
}

} // namespace pellix::ui
