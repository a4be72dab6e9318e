/*
 * Shows a fixed warning text with a "rendben" button that accepts. ShowBeside keeps its window in
 * beside_ only while ShowModal runs. FormShow uses that window to place the warning, and leaves
 * the position alone when beside_ is null.
 */
#include "workstation/forms/kodkell.h"

#include "platform/ui/error_box.h"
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

int TKodKellForm::ShowBeside(const QWidget& window) {
  beside_ = &window;
  const int result = ShowModal();
  // Cleared afterwards, so a later show does not place the form by a window that may be gone.
  beside_ = nullptr;
  return result;
}

void TKodKellForm::FormShow() {
  // For a window at (500, 200) the warning goes to (430, 230): 70 left and 30 down.
  if (beside_)
    move(beside_->x() - 70, beside_->y() + 30);
}

void TKodKellForm::BitBtn1Click() { accept(); }
