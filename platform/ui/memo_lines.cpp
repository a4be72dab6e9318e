#include "platform/ui/memo_lines.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextDocument>

namespace pellix::ui {

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  // The raw text keeps non-breaking blanks, which toPlainText turns into blanks.
  QString text = memo.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  std::vector<std::string> lines;
  if (text.isEmpty())
    return lines;
  QStringList list = text.split(QLatin1Char('\n'));
  // The break after the last line leaves an empty piece behind it.
  if (text.endsWith(QLatin1Char('\n')))
    list.removeLast();
  lines.reserve(static_cast<std::size_t>(list.size()));
  for (const QString& line : list)
    lines.push_back(line.toStdString());
  return lines;
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QString text;
  for (const auto& line : lines) {
    text += QString::fromStdString(line);
    text += QLatin1Char('\n');
  }
  memo.setPlainText(text);
}

} // namespace pellix::ui
