/*
 * Builds the overwrite warning: a fixed warning text, a code field and one button. ShowCode stores
 * the code before the modal show, FormShow puts it into the field, every change of the field is
 * emitted as codeChanged, and the button emits the field once more before accepting.
 */
#include "workstation/forms/overwrite.h"

#include "platform/ui/error_box.h"
#include "platform/ui/upper_case_validator.h"
#include "workstation/forms/warning_memo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TOverWriteForm::TOverWriteForm(pellix::Session&, QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("OverWriteForm"));
  setWindowTitle(QStringLiteral("fontos figyelmeztetés!!!"));
  // No close box and no Esc: the button is the only way shown here to leave the dialog, and it
  // hands the code back first.
  SetCloseBox(false);
  SetEscCloses(false);
  Memo1 = AddWarningMemo(*this, QStringLiteral("Vigyázat! A \"Kód\" adatmező tartalmából \n"
                                               "fájlnév lesz, tehát az azonos nevű \n"
                                               "felülírásra kerül az automatizált mentési \n"
                                               "eljárás során!!! \n"
                                               "Most még változtathat rajta!"));
  Memo1->setMinimumSize(320, 110);
  auto* label = new QLabel(QStringLiteral("A VSZ. kódja:"), this);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setValidator(new pellix::ui::UpperCaseValidator(Edit1));
  BitBtn1 = new QPushButton(QStringLiteral("rendben"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setAutoDefault(false);

  auto* codeRow = new QHBoxLayout;
  codeRow->addWidget(label);
  codeRow->addWidget(Edit1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addLayout(codeRow);
  layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);

  connect(Edit1, &QLineEdit::textChanged, this, pellix::ui::Guard([this] { Edit1Change(); }));
  connect(BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] { BitBtn1Click(); }));
}

int TOverWriteForm::ShowCode(const QString& code) {
  code_ = code;
  return ShowModal();
}

void TOverWriteForm::FormShow() {
  // setText emits textChanged only when the text differs from the field's current text, so this
  // may already hand the stored code back once.
  Edit1->setText(code_);
  Edit1->setFocus();
}

void TOverWriteForm::Edit1Change() { emit codeChanged(Edit1->text()); }

void TOverWriteForm::BitBtn1Click() {
  // Emits again so the code is handed back even when the field was not edited and setText emitted
  // nothing.
  Edit1Change();
  accept();
}
