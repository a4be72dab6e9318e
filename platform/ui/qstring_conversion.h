#pragma once
// Text crosses into the widgets here: the model's UTF-8 std::string becomes a
// QString.

#include <QString>

#include <string>

namespace pellix::ui {

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }

} // namespace pellix::ui
