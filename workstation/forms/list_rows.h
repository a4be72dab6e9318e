#pragma once
// The rows of a list box as text, read and replaced in one call.

#include <string>
#include <vector>

class QListWidget;

namespace pellix {

// The text of every row, top to bottom.
std::vector<std::string> ListRows(const QListWidget& list);
// Replaces the rows; the list sends no signal of its own meanwhile.
void SetListRows(QListWidget& list, const std::vector<std::string>& rows);
// Adds rows at the end, in one insertion however many they are.
void AppendListRows(QListWidget& list, const std::vector<std::string>& rows);

} // namespace pellix
