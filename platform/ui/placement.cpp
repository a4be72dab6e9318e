#include "platform/ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pellix::ui {

void ShowMaximized(QWidget& window) {
  Maximize(window);
  window.show();
}

void Maximize(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.setGeometry(screen->availableGeometry());
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

} // namespace pellix::ui
