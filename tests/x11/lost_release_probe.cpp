// On the X server of $DISPLAY, hands the held-key filter the events of a key
// whose release went astray: Enter pressed on a menu item whose window then
// went, released while no window of the program had the keyboard. The next
// window that gets the keyboard must take the next press of Enter as a press,
// not as the repeat of a key still down. Exits 0 when it does, 1 when not, 2
// when the filter is not at work (no detectable auto-repeat).

#include "platform/ui/key_repeat.h"

#include <QApplication>

#include <xcb/xcb.h>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  pellix::ui::KeyRepeatFilter filter;
  if (!filter.IsActive())
    return 2;
  const QByteArray type("xcb_generic_event_t");
  qintptr result = 0;
  xcb_key_press_event_t enter{};
  enter.response_type = XCB_KEY_PRESS;
  enter.detail = 36; // Enter on a PC keyboard; the server has it up
  xcb_focus_in_event_t focus{};
  focus.response_type = XCB_FOCUS_IN;

  const bool firstDropped = filter.nativeEventFilter(type, &enter, &result);
  const bool repeatDropped = filter.nativeEventFilter(type, &enter, &result);
  filter.nativeEventFilter(type, &focus, &result);
  const bool nextDropped = filter.nativeEventFilter(type, &enter, &result);
  std::printf("first press %s, repeat %s, press after the focus came back %s\n",
              firstDropped ? "dropped" : "kept", repeatDropped ? "dropped" : "kept",
              nextDropped ? "dropped" : "kept");
  return !firstDropped && repeatDropped && !nextDropped ? 0 : 1;
}
