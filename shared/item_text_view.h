#pragma once
// How the answer windows show an item: the font its text is wrapped and shown
// in, the display lines of the wrapping box, and the colour of the answer
// markers. Windows that show an item the way the answer window does (the
// scale-items viewer) use the same.

#include "core/examination.h"
#include "shared/model/item_layout.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// 13 pixels, in a face that every installation has (fonts-dejavu-core), so
// that the longest item texts keep to three lines of the wrapping box.
QFont ItemTextFont();

// The width of a text in pixels in that font.
TextWidth ItemTextMeasure();
// A text broken into the wrapping box's display lines.
std::vector<std::string> WrapItemText(std::string_view text);
// The text of item 1..300 so broken.
QStringList ItemDisplayLines(int item);

// The colour behind an answer marker: aqua when the recorded answer is the
// marker's own, else the window's button face.
QColor AnswerMarkerColor(std::uint8_t answer, AnswerCode marker, const QColor& face);

} // namespace pellix
