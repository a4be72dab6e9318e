/*
 * Drops the X server's repeats of a held key. The constructor turns on XKB detectable auto-repeat
 * and installs the native filter only if the server supports it. nativeEventFilter keeps down_ up
 * to date from presses and releases and swallows a press of a code that is already down. Leaving
 * the active state clears down_, and becoming active refills it from the server's keymap.
 */
#include "platform/ui/key_repeat.h"

#include "platform/ui/x11_key_event.h"

#include <QGuiApplication>

#ifdef PELLIX_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace pellix::ui {
namespace {

#ifdef PELLIX_HAVE_X11
// The keys the server holds down at this moment.
std::bitset<256> KeysDown(Display* display) {
  // XQueryKeymap fills 32 bytes, one bit per key code: code 38, for example, is bit 6 of byte 4.
  char keys[32] = {};
  XQueryKeymap(display, keys);
  std::bitset<256> down;
  for (std::size_t code = 0; code < down.size(); ++code)
    down[code] = (static_cast<unsigned char>(keys[code / 8]) >> (code % 8)) & 1U;
  return down;
}
#endif

} // namespace

KeyRepeatFilter::KeyRepeatFilter(QObject* parent) : QObject(parent) {
#ifdef PELLIX_HAVE_X11
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (!display)
    return;
  Bool supported = False;
  // Both the call and the server's support must succeed; otherwise active_ stays false and no
  // filter is installed.
  if (!XkbSetDetectableAutoRepeat(display, True, &supported) || !supported)
    return;
  active_ = true;
  display_ = display;
  qGuiApp->installNativeEventFilter(this);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this, display](Qt::ApplicationState state) {
            // Cleared on every state change, then refilled only when the program becomes active.
            down_.reset();
            if (state == Qt::ApplicationActive)
              down_ = KeysDown(display);
          });
#endif
}

KeyRepeatFilter::~KeyRepeatFilter() {
  if (active_ && qGuiApp)
    qGuiApp->removeNativeEventFilter(this);
}

bool KeyRepeatFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
  Q_UNUSED(result);
#ifdef PELLIX_HAVE_X11
  // On focus-in, keys the server now reports as up are forgotten, so a release that went astray
  // cannot block the next press.
  if (active_ && down_.any() && IsX11FocusIn(eventType, message))
    down_ &= KeysDown(static_cast<Display*>(display_));
#endif
  const std::optional<X11KeyEvent> key = active_ ? X11KeyEventOf(eventType, message) : std::nullopt;
  if (!key)
    return false;
  if (!key->press) {
    down_.reset(key->code);
    return false;
  }
  // Swallowed: a press without a release in between is the server's repeat.
  if (down_.test(key->code))
    return true; // the server's repeat of a held key
  down_.set(key->code);
  return false;
}

} // namespace pellix::ui
