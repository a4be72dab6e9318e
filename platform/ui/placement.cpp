#include "platform/ui/placement.h"

#include "platform/ui/services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace pellix::ui {

namespace {

QMargins KnownFrameMargins(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle && handle->handle() ? handle->frameMargins() : QMargins();
}

} // namespace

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
  const QMargins frame = FrameMargins(window);
  const QPoint client =
      CentredFramePosition(Services().ScreenSize(), window.size(), frame) + QPoint(frame.left(), frame.top());
  // move() takes the frame's corner where Qt knows the frame, else the client
  // area's: the window is created first so that it is always one of the two.
  window.winId();
  window.move(client - (window.geometry().topLeft() - window.pos()));
}

bool HasKnownFrame(const QWidget& window) { return !KnownFrameMargins(window).isNull(); }

QPoint CentredFramePosition(QSize screen, QSize client, QMargins frame) {
  const QSize size = client.grownBy(frame);
  return {(screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2};
}

QMargins FrameMargins(const QWidget& window) {
  const QMargins own = KnownFrameMargins(window);
  if (!own.isNull())
    return own;
  QMargins maximised;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible())
      continue;
    const QMargins margins = KnownFrameMargins(*other);
    if (margins.isNull())
      continue;
    if (!(other->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
      return margins;
    maximised = margins;
  }
  return maximised;
}

} // namespace pellix::ui
