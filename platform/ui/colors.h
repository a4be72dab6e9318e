#pragma once
// Colours given as Windows colour values: low byte red, then green, then
// blue; the high byte (0x02: nearest palette colour) is a hint that a
// true-colour surface does not need.

#include <QColor>

#include <cstdint>

namespace pellix::ui {

QColor WindowsColor(std::uint32_t value);

} // namespace pellix::ui
