#include "platform/ui/activation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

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
    // A window shown now was opened by the window being shown, else by the
    // active one, also when its parent is another window (every window's
    // parent is the main window).
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* opener = showing_ ? showing_.data() : current_.data();
    if (widget && widget->isWindow() && widget != opener) {
      if (!openers_.contains(widget)) // a message box lives briefly: forget it with it
        connect(widget, &QObject::destroyed, this, [this, widget] { openers_.remove(widget); });
      openers_.insert(widget, opener);
    }
    if (widget && widget->isWindow())
      ++shownWindows_;
  } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->isWindow() && widget == current_)
      ReturnKeyboardFrom(widget);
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
  // Returning from a dialog or message box that this window opened, directly
  // or through a dialog of its own (a prompt opened by its notice).
  return previous_->isVisible() || !OpenedBy(previous_, window);
}

bool ActivationTracker::OpenedBy(const QWidget* dialog, const QWidget* window) const {
  for (int depth = 0; dialog && depth < 32; ++depth) {
    if (IsOwnedBy(dialog, window))
      return true;
    const QWidget* opener = openers_.value(dialog);
    if (opener == window)
      return true;
    dialog = opener;
  }
  return false;
}

std::vector<QPointer<QWidget>> ActivationTracker::WindowsThatOpened(const QWidget* window) const {
  // Where the window that opened one is gone (a message box opened right
  // after another one closed, before its window was active again), the
  // chain goes on through the parent's window.
  auto parentWindow = [](const QWidget* w) {
    return w->parentWidget() ? w->parentWidget()->window() : nullptr;
  };
  std::vector<QPointer<QWidget>> openers;
  const QWidget* opened = window;
  for (int depth = 0; opened && depth < 32; ++depth) {
    QWidget* opener = openers_.value(opened);
    if (!opener)
      opener = parentWindow(opened);
    if (opener)
      openers.emplace_back(opener);
    opened = opener;
  }
  if (QWidget* parent = parentWindow(window))
    openers.emplace_back(parent);
  return openers;
}

void ActivationTracker::ReturnKeyboardFrom(const QWidget* window) {
  // The windows under it may close in the same handler (a chain of modal
  // dialogs ending together): the choice waits until they have. By then the
  // closed window may be gone with what it knew (a message box lives only
  // while the code that asked waits for it), so the windows that opened it
  // are taken now.
  const unsigned shownBefore = shownWindows_;
  QTimer::singleShot(
      0, this,
      [this, closed = QPointer<const QWidget>(window), openers = WindowsThatOpened(window), shownBefore] {
        if ((closed && closed->isVisible()) || shownWindows_ != shownBefore)
          return;
        // A message box that is gone, whose window is still open: that window
        // has its own say (it may be taking the keyboard back itself). Only when
        // it closed with the box does the keyboard go further down the chain.
        if (!closed && !openers.empty() && openers.front() && openers.front()->isVisible())
          return;
        const QWidget* active = QApplication::activeWindow();
        if (active && active != closed && active->isVisible())
          return;
        for (const QPointer<QWidget>& opener : openers)
          if (opener && opener->isVisible()) {
            opener->activateWindow();
            return;
          }
      });
}

ActivationTracker::Showing::Showing(QWidget* window) : outer_(Instance().showing_) {
  Instance().showing_ = window;
}

ActivationTracker::Showing::~Showing() { Instance().showing_ = outer_; }

bool IsOwnedBy(const QWidget* window, const QWidget* owner) {
  for (const QWidget* w = window ? window->parentWidget() : nullptr; w; w = w->parentWidget())
    if (w == owner)
      return true;
  return false;
}

} // namespace pellix::ui
