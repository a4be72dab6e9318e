/*
 * Undoes a minimise of the program's windows. An event filter on the whole application sees each
 * top-level widget enter the minimised state, and the focus-window signal keeps the window last in
 * use. When that window has no minimise box, or a modal window runs, BringBack is queued to
 * restore every visible minimised window and raise the modal one.
 */
#include "platform/ui/minimise_guard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace pellix::ui {

MinimiseGuard::MinimiseGuard(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    if (focus)
      lastFocused_ = focus;
  });
}

bool MinimiseGuard::eventFilter(QObject* watched, QEvent* event) {
  // bringingBack_ keeps the restores made inside BringBack from being filtered and queued again.
  if (event->type() != QEvent::WindowStateChange || bringingBack_)
    return false;
  auto* window = qobject_cast<QWidget*>(watched);
  // Only the step into the minimised state counts; a window that was already minimised is left
  // alone.
  if (!window || !window->isWindow() || !(window->windowState() & Qt::WindowMinimized) ||
      (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
    return false;
  const bool ownBox = window->windowFlags() & Qt::WindowMinimizeButtonHint;
  const bool inUse = window->windowHandle() && window->windowHandle() == lastFocused_;
  if ((!ownBox && inUse) || QApplication::activeModalWidget())
    // After the window manager has done with the rest of the program.
    QTimer::singleShot(0, this, [this] { BringBack(); });
  return false;
}

void MinimiseGuard::BringBack() {
  bringingBack_ = true;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && (window->windowState() & Qt::WindowMinimized))
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  bringingBack_ = false;
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

} // namespace pellix::ui
