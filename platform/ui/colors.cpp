/*
 * Unpacks a Windows colour value's low three bytes as red, green and blue.
 */
#include "platform/ui/colors.h"

namespace pellix::ui {

QColor WindowsColor(std::uint32_t value) {
  return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                static_cast<int>((value >> 16) & 0xFFu));
}

} // namespace pellix::ui
