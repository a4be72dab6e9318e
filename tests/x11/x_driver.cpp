/*
 * Drives windows through the X connection held by Qt's xcb platform: fake key, pointer and button
 * events go through XTest, window-manager requests go as client messages to the root window, and
 * queries read the window manager's root and frame properties. Every sender flushes at once, so
 * the server gets the events without waiting for Qt's next flush. Script keeps an ordered list of
 * steps and polls the current one from single-shot timers in the application's event loop. It
 * advances only after a step has acted or held, and it ends the application with 0 or 1.
 */
#include "tests/x11/x_driver.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace pellix::xtest {
namespace {

Display* XDisplay() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Null when the application does not run on the xcb platform.
  return x11 ? x11->display() : nullptr;
}

// A name that XStringToKeysym does not know, or a keysym that no key of the current keyboard map
// produces, gives keycode 0.
KeyCode Code(const char* keyName) { return XKeysymToKeycode(XDisplay(), XStringToKeysym(keyName)); }

// Interval between script polls, and the unit in which waiting time is counted.
constexpr int kPollMs = 50;
// Pause before a ready step acts or an Expect is checked; also the interval between Until's
// nudges.
constexpr int kSettleMs = 300;

} // namespace

void Key(const char* key, std::initializer_list<const char*> modifiers) {
  Display* display = XDisplay();
  // Modifiers go down before the key and come up after it, in the order given: with {"Control_L",
  // "Shift_L"} the key is pressed while both are down.
  for (const char* modifier : modifiers)
    XTestFakeKeyEvent(display, Code(modifier), True, CurrentTime);
  XTestFakeKeyEvent(display, Code(key), True, CurrentTime);
  XTestFakeKeyEvent(display, Code(key), False, CurrentTime);
  for (const char* modifier : modifiers)
    XTestFakeKeyEvent(display, Code(modifier), False, CurrentTime);
  XFlush(display);
}

void KeyDown(const char* key) {
  Display* display = XDisplay();
  // There is no release here, so the key stays down on the server until KeyUp, and the server's
  // auto-repeat may run meanwhile.
  XTestFakeKeyEvent(display, Code(key), True, CurrentTime);
  XFlush(display);
}

void KeyUp(const char* key) {
  Display* display = XDisplay();
  XTestFakeKeyEvent(display, Code(key), False, CurrentTime);
  XFlush(display);
}

void KeyHeld(const char* key, int ms) {
  KeyDown(key);
  // The release runs from qApp's event loop; key is captured as a pointer, so the name must
  // outlive the timer, which a string literal does.
  QTimer::singleShot(ms, qApp, [key] { KeyUp(key); });
}

void KeyTimes(const char* key, int count) {
  if (count <= 0)
    return;
  // The server stamps each event when it handles it: on a busy machine it may
  // handle a press and the release before it in one millisecond, which reads
  // as a held key's repeat. So it is told to wait 15 ms before each press.
  Display* display = XDisplay();
  XTestFakeKeyEvent(display, Code(key), True, 15);
  XTestFakeKeyEvent(display, Code(key), False, CurrentTime);
  XFlush(display);
  // Each call sends one press and release and schedules the rest, so a count of 3 makes three
  // calls 15 ms apart, and a count of 0 stops the chain.
  QTimer::singleShot(15, qApp, [key, count] { KeyTimes(key, count - 1); });
}

void Type(const char* text) {
  for (const char* c = text; *c; ++c) {
    // Each character is used as a one-letter keysym name; no Shift is pressed, so only characters
    // whose key gives them unshifted come out as typed.
    const char name[2] = {*c, 0};
    Key(name);
  }
}

void PointAt(const QPoint& global) {
  Display* display = XDisplay();
  // Screen -1 lets XTest move the pointer on the screen it is already on.
  XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
  XFlush(display);
}

void Click(const QWidget& widget, int button) { ClickAt(widget, widget.rect().center(), button); }

void ClickAt(const QWidget& widget, const QPoint& at, int button) {
  Display* display = XDisplay();
  // The widget point is turned into screen coordinates; the pointer moves there first, so the
  // press and release land on the widget.
  const QPoint global = widget.mapToGlobal(at);
  XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
  XTestFakeButtonEvent(display, static_cast<unsigned>(button), True, CurrentTime);
  XTestFakeButtonEvent(display, static_cast<unsigned>(button), False, CurrentTime);
  XFlush(display);
}

void CloseByWindowManager(const QWidget& window) {
  Display* display = XDisplay();
  XEvent event;
  // Zeroing leaves the unused data slots at 0.
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  // window() finds the top-level window, since the window manager handles only top-level windows.
  event.xclient.window = window.window()->winId();
  event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = CurrentTime;
  event.xclient.data.l[1] = 2; // from a pager or a user's tool
  // The request goes to the root window with these masks, as EWMH asks, so the window manager
  // handles it and the client does not.
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XFlush(display);
}

bool ActiveIs(const char* objectName) {
  const QWidget* active = QApplication::activeWindow();
  // No active window, or one with another objectName, gives false.
  return active && active->objectName() == QLatin1String(objectName);
}

bool UsableWithout(const char* activeWindow, std::initializer_list<const QWidget*> gone) {
  // Any modal window on the screen makes the program unusable, whatever is active.
  if (QGuiApplication::modalWindow() || !ActiveIs(activeWindow))
    return false;
  for (const QWidget* window : gone)
    if (window->isVisible() || (window->windowHandle() && window->windowHandle()->isVisible()))
      return false;
  return true;
}

namespace {

// The windows as the window manager stacks them, bottom first.
std::vector<Window> Stacking() {
  Display* display = XDisplay();
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<Window> windows;
  // Reads up to 1024 window ids of type WINDOW; when the property is missing, as with no window
  // manager, the list stays empty.
  if (XGetWindowProperty(display, DefaultRootWindow(display),
                         XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False), 0, 1024, False, XA_WINDOW,
                         &type, &format, &count, &after, &data) == Success &&
      data) {
    // Xlib hands back format-32 data as an array of long, the same size as Window.
    const auto* ids = reinterpret_cast<const Window*>(data);
    windows.assign(ids, ids + count);
    XFree(data);
  }
  return windows;
}

} // namespace

QPoint FrameCorner(const QWidget& window) {
  // A window that is not shown, or has no native window, gives the null point.
  if (!window.isVisible() || !window.windowHandle())
    return {};
  Display* display = XDisplay();
  const Window client = window.windowHandle()->winId();
  int x = 0;
  int y = 0;
  Window child = 0;
  // The origin of the client area, given in root coordinates.
  if (!XTranslateCoordinates(display, client, DefaultRootWindow(display), 0, 0, &x, &y, &child))
    return {};
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  QPoint corner;
  // The frame is taken as known only when all four extents came back; otherwise the corner stays
  // null.
  if (XGetWindowProperty(display, client, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data && count == 4) {
    const auto* extents = reinterpret_cast<const long*>(data); // left, right, top, bottom
    // With the client area at 210,180 and extents left 10, top 30, the frame's corner is 200,150.
    corner = QPoint(x - static_cast<int>(extents[0]), y - static_cast<int>(extents[2]));
  }
  // Freed even when the count was not 4.
  if (data)
    XFree(data);
  return corner;
}

bool StackedAbove(const QWidget& upper, const QWidget& lower) {
  // Asked before a window is shown, winId() would create it there and then.
  if (!upper.isVisible() || !lower.isVisible())
    return false;
  // The list runs bottom first, so a later position means higher in the stack.
  const std::vector<Window> stack = Stacking();
  const auto at = [&stack](const QWidget& w) {
    return std::find(stack.begin(), stack.end(), w.windowHandle()->winId());
  };
  // A window that is missing from the list (not managed) makes the answer false.
  return at(upper) != stack.end() && at(lower) != stack.end() && at(upper) > at(lower);
}

Script& Script::Then(std::string what, std::function<bool()> ready, std::function<void()> act) {
  // Each adder appends one step and returns the script so calls can be chained; the steps run in
  // the order they were added.
  steps_.push_back({std::move(what), std::move(ready), std::move(act), Step::Kind::Then});
  return *this;
}

Script& Script::Expect(std::string what, std::function<bool()> holds) {
  // An Expect does nothing when it runs; its condition is stored in the ready slot.
  steps_.push_back({std::move(what), std::move(holds), [] {}, Step::Kind::Expect});
  return *this;
}

Script& Script::Until(std::string what, std::function<bool()> done, std::function<void()> nudge) {
  steps_.push_back({std::move(what), std::move(done), std::move(nudge), Step::Kind::Until});
  return *this;
}

void Script::Start(int secondsPerStep) {
  // With 20 s the limit is 20000 ms, which at 50 ms a poll is about 400 polls of a step that never
  // gets ready.
  limitMs_ = secondsPerStep * 1000;
  QTimer::singleShot(kPollMs, [this] { Poll(); });
}

void Script::Poll() {
  // An empty script exits with 0 at its first poll.
  if (next_ == steps_.size()) {
    std::printf("all %zu steps done\n", steps_.size());
    qApp->exit(0);
    return;
  }
  Step& step = steps_[next_];
  // The test is strictly greater, so a step fails on the poll after the limit has passed.
  if (waitedMs_ > limitMs_) {
    std::printf("step %zu waited in vain: %s\n", next_ + 1, step.what.c_str());
    qApp->exit(1);
    return;
  }
  if (step.kind == Step::Kind::Expect) {
    // An Expect does not wait for its condition: it is checked once after the settling pause and
    // ends the run at once if false.
    QTimer::singleShot(kSettleMs, [this] {
      Step& now = steps_[next_];
      if (!now.ready()) {
        std::printf("step %zu does not hold: %s\n", next_ + 1, now.what.c_str());
        qApp->exit(1);
        return;
      }
      std::printf("step %zu holds: %s\n", next_ + 1, now.what.c_str());
      ++next_;
      waitedMs_ = 0;
      QTimer::singleShot(kPollMs, [this] { Poll(); });
    });
    return;
  }
  const bool ready = step.ready();
  if (step.kind == Step::Kind::Until) {
    if (ready) {
      std::printf("step %zu: %s\n", next_ + 1, step.what.c_str());
      ++next_;
      waitedMs_ = sinceNudgeMs_ = 0;
    } else if ((sinceNudgeMs_ += kPollMs) >= kSettleMs) {
      sinceNudgeMs_ = 0;
      step.act();
    }
    waitedMs_ += kPollMs;
    QTimer::singleShot(kPollMs, [this] { Poll(); });
    return;
  }
  if (!ready) {
    waitedMs_ += kPollMs;
    QTimer::singleShot(kPollMs, [this] { Poll(); });
    return;
  }
  // Ready: the window manager gets a moment to settle before the step acts.
  QTimer::singleShot(kSettleMs, [this] {
    Step& now = steps_[next_];
    std::printf("step %zu: %s\n", next_ + 1, now.what.c_str());
    // The condition is not checked again after the pause; the step acts before next_ moves on.
    now.act();
    ++next_;
    waitedMs_ = 0;
    // The next step's first poll comes 50 ms after this act.
    QTimer::singleShot(kPollMs, [this] { Poll(); });
  });
}

} // namespace pellix::xtest
