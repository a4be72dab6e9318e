/*
 * Reads Qt's native xcb events: a key press or release becomes an X11KeyEvent and a focus-in
 * becomes true. Builds without X support report nothing.
 */
#include "platform/ui/x11_key_event.h"

#ifdef PELLIX_HAVE_X11
#include <xcb/xcb.h>
#endif

namespace pellix::ui {

std::optional<X11KeyEvent> X11KeyEventOf(const QByteArray& eventType, const void* message) {
#ifdef PELLIX_HAVE_X11
  // Only the xcb platform delivers this event type; every other type gives nothing.
  if (eventType != "xcb_generic_event_t")
    return std::nullopt;
  // Masking the high bit, which flags an event sent by another client, lets such events count like
  // ordinary ones.
  const int type = static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80;
  if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
    return std::nullopt;
  // Press and release events share one layout.
  const auto* key = static_cast<const xcb_key_press_event_t*>(message);
  return X11KeyEvent{type == XCB_KEY_PRESS, key->detail, key->state, key->event, key->root};
#else
  Q_UNUSED(eventType);
  Q_UNUSED(message);
  return std::nullopt;
#endif
}

bool IsX11FocusIn(const QByteArray& eventType, const void* message) {
#ifdef PELLIX_HAVE_X11
  return eventType == "xcb_generic_event_t" &&
         (static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80) == XCB_FOCUS_IN;
#else
  Q_UNUSED(eventType);
  Q_UNUSED(message);
  return false;
#endif
}

} // namespace pellix::ui
