/*
 * Builds the item font, a width measure bound to that font's metrics, and the wrapped display
 * lines of an item, so wrapping and display use one font.
 */
#include "shared/item_text_view.h"

#include "shared/model/item_texts.h"

#include <QFontMetrics>

namespace pellix {

QFont ItemTextFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  return font;
}

TextWidth ItemTextMeasure() {
  // The metrics are built once and captured by value, so each call of the returned measure reuses
  // them.
  return [metrics = QFontMetrics(ItemTextFont())](std::string_view text) {
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
}

std::vector<std::string> WrapItemText(std::string_view text) {
  return WrapText(text, kItemWrapWidth, ItemTextMeasure());
}

QStringList ItemDisplayLines(int item) {
  QStringList lines;
  for (const std::string& line : WrapItemText(ItemText(item)))
    lines << QString::fromStdString(line);
  return lines;
}

QColor AnswerMarkerColor(std::uint8_t answer, AnswerCode marker, const QColor& face) {
  return answer == marker ? QColor(0, 255, 255) : face;
}

} // namespace pellix
