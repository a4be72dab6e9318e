/*
 * Catches the hot key in two ways. An event filter on the whole application fires the handler on a
 * press of the sequence's first key combination and swallows it. Under X11 a passive grab on the
 * root window catches the key while other programs are in front, and the native event filter
 * matches those events. Grab runs in the constructor and Ungrab in the destructor; the keycode_,
 * modifiers_ and grabbed_ that Grab sets are what nativeEventFilter compares against. Both paths
 * end in Fire, which runs the handler through RunGuarded.
 */
#include "platform/ui/hotkey.h"

#include "platform/ui/error_box.h"
#include "platform/ui/x11_key_event.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#ifdef PELLIX_HAVE_X11
#include <X11/Xlib.h>
#include <X11/keysym.h>
// X.h's event names collide with QEvent's.
#undef KeyPress
#endif

namespace pellix::ui {
namespace {

#ifdef PELLIX_HAVE_X11
// Null on any platform other than xcb, such as Wayland, or when the X11 native interface is
// missing; then Grab does nothing and only the Qt filter sees the key.
Display* X11Display() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// Only F1–F35, letters and digits map to a keysym; for example Qt::Key_C gives XK_a + 2, the
// lower-case keysym. Any other key gives NoSymbol and is never grabbed.
unsigned long KeySymOf(Qt::Key key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
    return XK_F1 + static_cast<unsigned long>(key - Qt::Key_F1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z)
    return XK_a + static_cast<unsigned long>(key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return XK_0 + static_cast<unsigned long>(key - Qt::Key_0);
  return NoSymbol;
}

// Only Ctrl, Shift and Alt (as Mod1) are translated; any other modifier of the combination is
// dropped from the grab.
unsigned X11Modifiers(Qt::KeyboardModifiers mods) {
  unsigned result = 0;
  if (mods & Qt::ControlModifier)
    result |= ControlMask;
  if (mods & Qt::ShiftModifier)
    result |= ShiftMask;
  if (mods & Qt::AltModifier)
    result |= Mod1Mask;
  return result;
}

// Caps Lock and Num Lock must not matter.
constexpr unsigned kLockCombos[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

// Installed around the grabs so that a refused XGrabKey, such as for a key another client already
// holds, does not reach Xlib's default error handler, which ends the program.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }
#endif

} // namespace

GlobalHotKey::GlobalHotKey(QWidget* owner, const QKeySequence& key, std::function<void()> handler)
    : QObject(owner), handler_(std::move(handler)), key_(key) {
  // Every key event of the program passes here first: a shortcut would stay
  // silent while its owner is hidden or a modal dialog is open.
  QCoreApplication::instance()->installEventFilter(this);
  Grab();
}

GlobalHotKey::~GlobalHotKey() {
  if (QCoreApplication::instance())
    QCoreApplication::instance()->removeEventFilter(this);
  Ungrab();
}

bool GlobalHotKey::eventFilter(QObject* watched, QEvent* event) {
  // Only the first combination of the sequence counts, and an empty sequence never matches.
  if (event->type() == QEvent::KeyPress && !key_.isEmpty()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->keyCombination() == key_[0]) {
      // Auto-repeated presses are still swallowed, but the handler fires only on the first one.
      if (!key->isAutoRepeat())
        Fire();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void GlobalHotKey::Fire() {
  RunGuarded([this] {
    if (handler_)
      handler_();
  });
}

void GlobalHotKey::Grab() {
#ifdef PELLIX_HAVE_X11
  Display* display = X11Display();
  if (!display || key_.isEmpty())
    return;
  const QKeyCombination combo = key_[0];
  const unsigned long sym = KeySymOf(combo.key());
  if (sym == NoSymbol)
    return;
  // A keycode of 0 means the current keyboard map has no key for the keysym.
  keycode_ = XKeysymToKeycode(display, sym);
  modifiers_ = X11Modifiers(combo.keyboardModifiers());
  if (keycode_ == 0)
    return;
  // XSync waits until the server has answered the grabs, so their errors reach IgnoreXErrors
  // before the old handler is restored. grabbed_ is set even when the grabs were refused.
  const auto oldHandler = XSetErrorHandler(IgnoreXErrors);
  const Window root = DefaultRootWindow(display);
  // One grab per lock combination, so the key works whatever the state of Caps Lock and Num Lock.
  for (unsigned lock : kLockCombos)
    XGrabKey(display, static_cast<int>(keycode_), modifiers_ | lock, root, False, GrabModeAsync,
             GrabModeAsync);
  XSync(display, False);
  XSetErrorHandler(oldHandler);
  grabbed_ = true;
  qGuiApp->installNativeEventFilter(this);
#endif
}

void GlobalHotKey::Ungrab() {
#ifdef PELLIX_HAVE_X11
  if (!grabbed_)
    return;
  qGuiApp->removeNativeEventFilter(this);
  if (Display* display = X11Display()) {
    const Window root = DefaultRootWindow(display);
    for (unsigned lock : kLockCombos)
      XUngrabKey(display, static_cast<int>(keycode_), modifiers_ | lock, root);
    XFlush(display);
  }
  grabbed_ = false;
#endif
}

bool GlobalHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
  Q_UNUSED(result);
  // Nothing passes while no grab is held.
  const std::optional<X11KeyEvent> key = grabbed_ ? X11KeyEventOf(eventType, message) : std::nullopt;
  // Only events delivered to the root window, that is through the grab, are taken here; presses in
  // the program's own windows are left to the Qt event filter.
  if (!key || key->code != keycode_ || key->root != key->window)
    return false;
  // A release is not swallowed; it only clears keyDown_, so the next press fires again.
  if (!key->press) {
    keyDown_ = false;
    return false;
  }
#ifdef PELLIX_HAVE_X11
  // Lock bits are masked out before the comparison, matching the four grabs above.
  const unsigned relevant = ControlMask | ShiftMask | Mod1Mask;
  if ((key->state & relevant) != modifiers_)
    return false;
#endif
  if (!keyDown_) { // a held key acts once
    keyDown_ = true;
    Fire();
  }
  return true;
}

} // namespace pellix::ui
