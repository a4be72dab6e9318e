#include "workstation/forms/jelszo.h"

#include "platform/ui/error_box.h"
#include "ui_jelszo.h"
#include "workstation/model/session.h"

#include <QKeyEvent>

TJelszoForm::TJelszoForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TJelszoForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("JelszoForm"));
  // No border icons and no Esc: only the OK button closes the prompt.
  SetCloseBox(false);
  SetEscCloses(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The window previews the keyboard.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
  connect(ui_->BitBtn1, &QPushButton::clicked, this, pellix::ui::Guard([this] { BitBtn1Click(); }));
}

TJelszoForm::~TJelszoForm() = default;

bool TJelszoForm::Ask() {
  ShowModal();
  return accepted_;
}

void TJelszoForm::FormShow() {
  // Only an answer given in this showing counts.
  accepted_ = false;
}

void TJelszoForm::FormActivate() {
  ui_->MaskEdit1->clear();
  ui_->MaskEdit1->setFocus();
}

bool TJelszoForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ui_->BitBtn1->click(); // acts as the OK button
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void TJelszoForm::BitBtn1Click() {
  if (!isVisible())
    return;
  accepted_ = session_.ProgramPassword.Matches(ui_->MaskEdit1->text().toStdString());
  ui_->MaskEdit1->clear();
  if (accepted_)
    accept();
  else
    reject();
}
