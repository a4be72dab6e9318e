#include "shared/item_text_view.h"

#include "shared/model/item_layout.h"
#include "shared/model/item_texts.h"

#include <QFontMetrics>

namespace pellix {

QFont ItemTextFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  return font;
}

namespace {

int WidthIn(const QFontMetrics& metrics, std::string_view text) {
  return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace

int ItemTextWidth(std::string_view text) { return WidthIn(QFontMetrics(ItemTextFont()), text); }

std::vector<std::string> WrapItemText(std::string_view text) {
  const QFontMetrics metrics(ItemTextFont());
  return WrapText(text, kItemWrapWidth, [&metrics](std::string_view line) { return WidthIn(metrics, line); });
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
