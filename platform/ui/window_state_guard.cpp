/*
 * One application-wide filter watches the window-state changes of top-level widgets and undoes
 * minimises and maximises that the window's title-bar flags do not offer. The focus-window signal
 * records which window was in use, and BringBack restores every visible minimised window.
 */
#include "platform/ui/window_state_guard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace pellix::ui {

WindowStateGuard::WindowStateGuard(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    // A null focus, as after a minimise, is ignored, so the last real window stays recorded.
    if (focus)
      lastFocused_ = focus;
  });
}

bool WindowStateGuard::eventFilter(QObject* watched, QEvent* event) {
  // Keeps BringBack's own state changes from being judged again.
  if (event->type() != QEvent::WindowStateChange || bringingBack_)
    return false;
  auto* window = qobject_cast<QWidget*>(watched);
  if (!window || !window->isWindow())
    return false;
  const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
  const Qt::WindowStates now = window->windowState();
  const Qt::WindowFlags boxes = window->windowFlags();
  if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized)) {
    const bool inUse = window->windowHandle() && window->windowHandle() == lastFocused_;
    // While a modal window runs, a minimise is undone even for windows that have a minimise box.
    // The zero-delay timer restores only after the window manager has finished minimising the
    // others.
    if ((!(boxes & Qt::WindowMinimizeButtonHint) && inUse) || QApplication::activeModalWidget())
      // After the window manager has done with the rest of the program.
      QTimer::singleShot(0, this, [this] { BringBack(); });
  } else if ((now & Qt::WindowMaximized) && !(before & Qt::WindowMaximized) && event->spontaneous() &&
             !(boxes & Qt::WindowMaximizeButtonHint)) {
    // The program maximises such windows itself, never through the window
    // manager.
    QTimer::singleShot(0, this, [window = QPointer<QWidget>(window)] {
      // The guarded pointer skips a window destroyed before the deferred call.
      if (window)
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    });
  }
  return false;
}

void WindowStateGuard::BringBack() {
  bringingBack_ = true;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && (window->windowState() & Qt::WindowMinimized))
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  bringingBack_ = false;
  // The modal window is raised and activated last, so it ends up in front of the restored windows.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

} // namespace pellix::ui
