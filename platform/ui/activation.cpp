#include "platform/ui/activation.h"

#include <QApplication>
#include <QEvent>

namespace pellix::ui {

ActivationTracker& ActivationTracker::Instance() {
  static ActivationTracker* tracker = new ActivationTracker;
  return *tracker;
}

ActivationTracker::ActivationTracker() {
  if (qApp)
    qApp->installEventFilter(this);
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    // A window shown now was opened by the window active at this moment, also
    // when its parent is another window (every window's parent is the main
    // window).
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->isWindow() && widget != current_)
      openers_.insert(widget, current_);
  } else if (event->type() == QEvent::ApplicationStateChange) {
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
      leftApplication_ = true;
  } else if (event->type() == QEvent::WindowActivate) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->isWindow() && widget != current_) {
      previous_ = current_;
      current_ = widget;
      cameFromOutside_ = leftApplication_ || !previous_;
      leftApplication_ = false;
    } else if (widget && widget == current_) {
      // The same window again: only a return from another application.
      cameFromOutside_ = true;
      leftApplication_ = false;
    }
  }
  return QObject::eventFilter(watched, event);
}

bool ActivationTracker::IsActivationOf(const QWidget* window) const {
  if (window != current_ || cameFromOutside_ || !previous_)
    return false;
  // Returning from a dialog or message box that this window opened.
  const bool openedByWindow = IsOwnedBy(previous_, window) || openers_.value(previous_) == window;
  return !(openedByWindow && !previous_->isVisible());
}

bool IsOwnedBy(const QWidget* window, const QWidget* owner) {
  for (const QWidget* w = window ? window->parentWidget() : nullptr; w; w = w->parentWidget())
    if (w == owner)
      return true;
  return false;
}

} // namespace pellix::ui
