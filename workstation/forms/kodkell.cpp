#include "workstation/forms/kodkell.h"

#include "platform/ui/error_box.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/szemadat.h"
#include "workstation/forms/warning_memo.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TKodKellForm::TKodKellForm(pellix::Session&, QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("KodKellForm"));
  setWindowTitle(QStringLiteral("fontos figyelmeztetés!!!"));
  SetEscCloses(false);
  Memo1 = AddWarningMemo(*this, QStringLiteral("A \"Kód\" mezőbe kötelező beírni egy egyedi \n"
                                               "azonosítót, amelyet eddig még egyetlen más VSZ. \n"
                                               "sem kapott meg. Vigyázat! A \"Kód\" adatmező \n"
                                               "tartalmából fájlnév lesz, tehát az azonos nevű \n"
                                               "felülírásra kerül az automatizált mentési eljárás \n"
                                               "során!!!"));
  Memo1->setMinimumSize(360, 120);
  BitBtn1 = new QPushButton(QStringLiteral("rendben"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  connect(BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] { BitBtn1Click(); }));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
}

void TKodKellForm::SetWarningShown(bool shown) {
  if (TSzemAd* dialog = pellix::AppForms().SzemAd)
    dialog->Flags().CodeWarningShown = shown;
}

void TKodKellForm::FormShow() {
  // Left of the personal-data dialog and a little lower.
  if (TSzemAd* dialog = pellix::AppForms().SzemAd)
    move(dialog->x() - 70, dialog->y() + 30);
  SetWarningShown(true);
}

void TKodKellForm::BitBtn1Click() {
  SetWarningShown(false);
  accept();
}

void TKodKellForm::FormClose() { SetWarningShown(false); }
