/*
 * Moves list-box rows to and from std::string vectors. SetListRows clears the list and then reuses
 * AppendListRows, both under one signal blocker.
 */
#include "workstation/forms/list_rows.h"

#include "platform/ui/qstring_conversion.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace pellix {

std::vector<std::string> ListRows(const QListWidget& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i)
    rows.push_back(list.item(i)->text().toStdString());
  return rows;
}

void SetListRows(QListWidget& list, const std::vector<std::string>& rows) {
  // The blocker lasts to the end of the function, so it covers the append as well as the clear.
  const QSignalBlocker quiet(&list);
  list.clear();
  AppendListRows(list, rows);
}

void AppendListRows(QListWidget& list, const std::vector<std::string>& rows) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(rows.size()));
  for (const std::string& row : rows)
    texts << ui::ToQString(row);
  list.addItems(texts);
}

} // namespace pellix
