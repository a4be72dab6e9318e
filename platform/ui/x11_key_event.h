#pragma once
// The key events of the X server as the program's native event filters see
// them, without X's headers.

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace pellix::ui {

struct X11KeyEvent {
  bool press = false;       // a press, else a release
  std::uint8_t code = 0;    // the X key code
  std::uint16_t state = 0;  // the modifier mask
  std::uint32_t window = 0; // the window the event was reported to
  std::uint32_t root = 0;   // the root window
};

// The key press or release carried by a native event; nothing for any other
// event, and everywhere but under X.
std::optional<X11KeyEvent> X11KeyEventOf(const QByteArray& eventType, const void* message);

// Whether a native event tells that a window of the program got the keyboard.
bool IsX11FocusIn(const QByteArray& eventType, const void* message);

} // namespace pellix::ui
