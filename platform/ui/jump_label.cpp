/*
 * A plain-text label that acts as a link: it is drawn blue and underlined with a hand cursor while
 * enabled. A left-button release inside it calls Jump, which hands the target to the shell.
 */
#include "platform/ui/jump_label.h"

#include "platform/ui/error_box.h"
#include "platform/ui/services.h"

#include <QMouseEvent>

namespace pellix::ui {

JumpLabel::JumpLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  // Blue while enabled only: the disabled colour stays the style's own.
  QPalette blue = palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    blue.setColor(group, QPalette::WindowText, QColor(0, 0, 255));
  setPalette(blue);
  LookLikeALink(isEnabled());
}

void JumpLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange)
    LookLikeALink(isEnabled());
}

void JumpLabel::LookLikeALink(bool link) {
  QFont underlined = font();
  underlined.setUnderline(link);
  setFont(underlined);
  setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void JumpLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // The release must fall inside the label, so a press that is dragged off and released elsewhere
  // opens nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    RunGuarded([this] { Jump(); });
}

void JumpLabel::Jump() {
  if (!jumps_ || target_.isEmpty())
    return;
  if (Services().ShellOpen(target_))
    return;
  // Disabling sends an EnabledChange, so changeEvent removes the underline and hand cursor; jumps_
  // also keeps any later call of Jump from opening the target.
  jumps_ = false;
  setEnabled(false);
}

} // namespace pellix::ui
