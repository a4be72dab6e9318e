/*
 * Builds a calendar preset to today with a default "rendben" button, and BitBtn1Click emits
 * DateText as dateChosen. The button emits and then accepts, while a double-click only emits.
 * Enter in the calendar's day table is turned into a button click, so it emits and accepts too.
 */
#include "workstation/forms/kalend.h"

#include "platform/ui/error_box.h"

#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TKalendForm::TKalendForm(pellix::Session&, QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("KalendForm"));
  setWindowTitle(QStringLiteral("Pellix vizsgálat időpontja"));
  SetCloseBox(false);
  SetEscCloses(false);

  MonthCalendar1 = new QCalendarWidget(this);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  // Today is preselected, so "rendben" without a pick yields today's date.
  MonthCalendar1->setSelectedDate(QDate::currentDate());
  BitBtn1 = new QPushButton(QStringLiteral("rendben"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MonthCalendar1);
  layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);

  connect(BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] {
            BitBtn1Click();
            // Emitting before accept lets the date's receiver act while the picker is still open.
            accept();
          }));
  // A double-click sets the date and leaves the picker open.
  connect(MonthCalendar1, &QCalendarWidget::activated, this, pellix::ui::Guard([this] { BitBtn1Click(); }));
  // Enter in the calendar presses "rendben", the picker's default button.
  if (auto* view = MonthCalendar1->findChild<QTableView*>())
    view->installEventFilter(this);
}

QString TKalendForm::DateText() const {
  return MonthCalendar1->selectedDate().toString(QStringLiteral("yyyy.MM.dd."));
}

void TKalendForm::BitBtn1Click() { emit dateChosen(DateText()); }

bool TKalendForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // click() runs the clicked connection above, and returning true keeps the calendar from
      // handling the key itself.
      BitBtn1->click();
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}
