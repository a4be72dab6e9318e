/*
 * A line edit that takes only digits and signs, with two auto-repeating arrow buttons on its right
 * edge. The arrows, the Up/Down keys and the wheel all go through Step, which reads Value()
 * clamped to the range and writes back the clamped sum.
 */
#include "platform/ui/spin_edit.h"

#include "platform/text/errors.h"
#include "platform/text/text_reader.h"
#include "platform/ui/error_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

namespace pellix::ui {

SpinEdit::SpinEdit(QWidget* parent) : QLineEdit(parent) {
  // Digits and signs only, as typed into a spin edit.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+0-9]*")), this));
  // NoFocus keeps the focus in the text, so clicking an arrow causes no focus-out and does not run
  // onExit.
  const auto makeArrow = [this](Qt::ArrowType arrow, int delta) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setAutoRepeat(true);
    connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
    return button;
  };
  up_ = makeArrow(Qt::UpArrow, 1);
  up_->setObjectName(QStringLiteral("up"));
  down_ = makeArrow(Qt::DownArrow, -1);
  down_->setObjectName(QStringLiteral("down"));
  // The 18-pixel right margin keeps text clear of the 16-pixel buttons placed in resizeEvent.
  setTextMargins(0, 0, 18, 0);
}

void SpinEdit::SetRange(int minValue, int maxValue) {
  min_ = minValue;
  // A maximum below the minimum collapses to it: SetRange(10, 5) gives 10..10.
  max_ = std::max(minValue, maxValue);
}

int SpinEdit::Value() const {
  try {
    // The value is clamped as a long long before narrowing, so 99999999999 in 0..100 yields 100.
    const long long value = ParseInt(text().toStdString());
    return static_cast<int>(std::clamp<long long>(value, min_, max_));
  } catch (const ConversionError&) {
    // Any text ParseInt rejects with ConversionError reads as the minimum.
    return min_;
  }
}

void SpinEdit::SetValue(int value) { setText(QString::number(std::clamp(value, min_, max_))); }

void SpinEdit::Step(int delta) {
  // Stepping up from a typed 150 in 12..99 reads 99, adds 1 and shows 99 again.
  if (!isReadOnly())
    SetValue(Value() + delta);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    Step(event->key() == Qt::Key_Up ? 1 : -1);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
  // Without focus the wheel scrolls on; with focus, each event steps by one whatever its delta.
  if (hasFocus() && event->angleDelta().y() != 0) {
    Step(event->angleDelta().y() > 0 ? 1 : -1);
    event->accept();
    return;
  }
  QLineEdit::wheelEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const auto reason = event->reason();
  // Deactivating the window or opening a popup is not leaving the field, so onExit is skipped in
  // those cases.
  if (onExit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
    RunGuarded(onExit);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int w = 16;
  // An odd height gives the down arrow the spare pixel: at height 25, up covers rows 1–11 and down
  // covers rows 12–23.
  const int h = height() / 2;
  up_->setGeometry(width() - w - 1, 1, w, h - 1);
  down_->setGeometry(width() - w - 1, h, w, height() - h - 1);
}

} // namespace pellix::ui
