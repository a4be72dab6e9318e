// Registers Ctrl+Shift+F10 as a system-wide hot key on the X server of
// $DISPLAY, then presses the key through XTest while no window of this program
// has the focus. Exits 0 when the hot key fired exactly once, 1 when not, and
// 2 when the key could not be grabbed.

#include "platform/ui/application.h"
#include "platform/ui/hotkey.h"

#include <QTimer>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

int main(int argc, char** argv) {
  pellix::ui::Application app(argc, argv);
  QWidget owner; // never shown: the key must work without a window in front
  int fired = 0;
  pellix::ui::GlobalHotKey key(&owner, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10), [&] { ++fired; });
  if (!key.IsGrabbed())
    return 2;

  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11->display();
  const auto press = [&](KeySym sym, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, sym), down ? True : False, CurrentTime);
  };
  QTimer::singleShot(100, [&] {
    press(XK_Control_L, true);
    press(XK_Shift_L, true);
    press(XK_F10, true);
    press(XK_F10, false);
    press(XK_Shift_L, false);
    press(XK_Control_L, false);
    XFlush(display);
  });
  // A busy machine may take its time to deliver the key: the probe waits for
  // it up to 10 s, then half a second more for a second, wrong firing.
  QTimer wait;
  int waited = 0;
  QObject::connect(&wait, &QTimer::timeout, [&] {
    if (fired > 0 || ++waited > 200) {
      wait.stop();
      QTimer::singleShot(500, [&] { app.exit(fired == 1 ? 0 : 1); });
    }
  });
  wait.start(50);
  return app.exec();
}
