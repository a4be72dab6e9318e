#include "platform/ui/placement.h"

#include "platform/ui/services.h"

#include <QGuiApplication>
#include <QLayout>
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

void CentreOnScreen(QWidget& window) {
  if (QLayout* layout = window.layout())
    layout->activate();
  const QSize screen = Services().ScreenSize();
  const QSize size = window.frameGeometry().size();
  window.move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

} // namespace pellix::ui
