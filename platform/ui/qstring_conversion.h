#pragma once
// Text crosses between the model and the widgets here: the model's UTF-8
// std::string becomes a QString, and the lines of a list go back as strings.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace pellix::ui {

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }

inline std::vector<std::string> ToStdStrings(const QStringList& texts) {
  std::vector<std::string> strings;
  strings.reserve(static_cast<std::size_t>(texts.size()));
  for (const QString& text : texts)
    strings.push_back(text.toStdString());
  return strings;
}

} // namespace pellix::ui
