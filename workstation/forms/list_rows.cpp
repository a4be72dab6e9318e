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
  const QSignalBlocker quiet(&list);
  list.clear();
  for (const std::string& row : rows)
    list.addItem(ui::ToQString(row));
}

} // namespace pellix
