#pragma once
// The lines of a multi-line text field, as a text file holds them: every line
// ends with a line break, so a text that ends with an empty line keeps it, and
// loading lines and taking them back gives the same lines.

#include <string>
#include <vector>

class QPlainTextEdit;

namespace pellix::ui {

std::vector<std::string> MemoLines(const QPlainTextEdit& memo);
// Replaces the text with the lines, each followed by a line break.
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);

} // namespace pellix::ui
