#include "platform/ui/placement.h"

#include "platform/ui/services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#ifdef PELLIX_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace pellix::ui {

namespace {

// The frame the window manager has put around the window; none while it is
// still making one (the toolkit then measures the window against a frame
// smaller than the window, giving negative margins).
QMargins KnownFrameMargins(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (!handle || !handle->handle())
    return {};
  const QMargins margins = handle->frameMargins();
  if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
    return {};
  return margins;
}

// Puts a window back into its normal bounds when it leaves the maximised
// state: the window manager would give it the bounds it had before, which for
// a window shown maximised at once are no bounds of its own. The window
// manager restores those, and tells the frame of the restored window, a
// moment after the state has changed: the bounds are checked and put again
// for a while after it.
class NormalBoundsKeeper : public QObject {
public:
  NormalBoundsKeeper(QWidget& window, const QRect& frame) : QObject(&window), window_(window), frame_(frame) {
    window.installEventFilter(this);
    check_.setInterval(100);
    connect(&check_, &QTimer::timeout, this, [this] {
      if (++checks_ >= kChecks)
        check_.stop();
      if (window_.frameGeometry() != frame_)
        Apply();
    });
  }
  void SetFrame(const QRect& frame) { frame_ = frame; }
  void Apply() {
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
      return;
    // move() places the frame where Qt knows it; the size is the client's.
    window_.move(frame_.topLeft());
    window_.resize(frame_.size().shrunkBy(FrameMargins(window_)));
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
      const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
      if (before & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        Apply();
        checks_ = 0;
        check_.start();
      }
    }
    return false;
  }

private:
  static constexpr int kChecks = 20; // two seconds
  QWidget& window_;
  QRect frame_;
  QTimer check_;
  int checks_ = 0;
};

#ifdef PELLIX_HAVE_X11
// A window manager announces itself on the root window (EWMH).
bool X11WindowManagerRuns() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (!display)
    return false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None)
    return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                        &type, &format, &count, &after, &data) == Success &&
                     type == XA_WINDOW && count == 1;
  if (data)
    XFree(data);
  return found;
}
#endif

} // namespace

bool WindowManagerRuns() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return true;
#ifdef PELLIX_HAVE_X11
  return X11WindowManagerRuns();
#else
  return true;
#endif
}

void ShowMaximized(QWidget& window) {
  Maximize(window);
  window.show();
}

void Maximize(QWidget& window) {
  if (!WindowManagerRuns())
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      window.setGeometry(screen->availableGeometry());
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SetNormalBounds(QWidget& window, const QRect& frame) {
  NormalBoundsKeeper* keeper = nullptr;
  for (QObject* child : window.children())
    if (auto* own = dynamic_cast<NormalBoundsKeeper*>(child))
      keeper = own;
  if (keeper)
    keeper->SetFrame(frame);
  else
    keeper = new NormalBoundsKeeper(window, frame);
  keeper->Apply();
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
