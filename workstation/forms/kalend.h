#pragma once
// The date picker "Pellix vizsgálat időpontja": a month calendar that hands
// its date back as "yyyy.MM.dd.", the form of the records, whatever the
// desktop's locale. It has no cancel: once opened it ends by choosing a date.

#include "platform/ui/form.h"

class QCalendarWidget;
class QPushButton;

namespace pellix {
struct Session;
}

class TKalendForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TKalendForm(pellix::Session& session, QWidget* parent = nullptr);

  // The date text of the calendar's date.
  QString DateText() const;

signals:
  // "rendben" or a double-click chose the date (the personal-data dialog's
  // date field takes it).
  void dateChosen(const QString& date);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // "rendben" and a double-click on the calendar: the date is chosen;
  // "rendben" also closes the picker.
  void BitBtn1Click();

  QCalendarWidget* MonthCalendar1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};
